/*
 * Reads batch lines as an interpreter does before they are cut into words: it joins
 * caret-continued lines, turns tabs outside quotes into blanks and puts in the batch file's folder
 * for "%~dp0". Quoting is tracked from the start of each line.
 */
#include "shell/batch/BatLineRead.h"

#include "common/qx_SpecStr.h"

namespace {

// Whether the line's last character is a caret that escapes the line end.
bool EndsInContinuation(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '^') {
      if (i + 1 == line.size()) return true;
      // Example: "a^^" ends in an escaped caret and gives false; "a^^^" ends in a lone one and
      // gives true.
      ++i;  // the caret escapes the next character
    } else if (c == '"') {
      quoted = true;
    }
  }
  return false;
}

}  // namespace

void JoinContinuedBatLines(TBatLineList& Lines) {
  TBatLineList joined;
  joined.reserve(Lines.size());
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    TBatLine line = std::move(Lines[i]);
    // The loop lets a chain of continued lines become one line, which keeps the first line's
    // Enabled and Checked states.
    while (EndsInContinuation(line.Text)) {
      line.Text.pop_back();
      // On the last line the caret is still removed and nothing is joined.
      if (i + 1 >= Lines.size()) break;
      line.Text += Lines[++i].Text;
    }
    joined.push_back(std::move(line));
  }
  Lines = std::move(joined);
}

void BlanksForTabs(TBatLineList& Lines) {
  for (TBatLine& line : Lines) {
    if (line.Text.find('\t') == std::string::npos) continue;
    bool quoted = false;
    for (char& c : line.Text) {
      if (c == '"') quoted = !quoted;
      if (c == '\t' && !quoted) c = ' ';
    }
  }
}

void ExpandBatFileFolder(TBatLineList& Lines, const std::string& Folder) {
  if (Folder.empty()) return;
  // Lines without "%~" are passed over, so most lines of a long file cost no replace.
  const std::string value = AddTrailingBackslash(Folder);
  for (TBatLine& line : Lines)
    if (line.Text.find("%~") != std::string::npos)
      line.Text = ReplaceText(line.Text, "%~dp0", value, false);
}
