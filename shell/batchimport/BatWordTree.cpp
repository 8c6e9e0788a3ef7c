/*
 * Turns each checked batch line into a node of words for the conversion. Unchecked lines are only
 * followed for folder changes, so each node knows the interpreter's folder at its line. Words are
 * split at protected blanks and then have their quoted blanks put back.
 */
#include "shell/batchimport/BatWordTree.h"

#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"
#include "shell/batch/BatCommandEnd.h"
#include "shell/batch/BatCurrentFolder.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/qx_BatExtProc.h"

namespace {

std::string Unprotected(std::string_view s) {
  return ReplaceNameSimbol(s, '"', ProtectedBlank, ' ');
}

// "call" behind the executable's place (after a "REM") is the
// interpreter's word, not the program's.
void DropCall(std::vector<std::string>& words) {
  // A "REM" first moves the executable's place to index 1; e.g. "REM call x.exe" becomes "REM
  // x.exe".
  const std::size_t at = !words.empty() && SameTextOem(words[0], "REM") ? 1 : 0;
  // A lone "call" with no word after it is kept.
  if (words.size() > at + 1 && SameTextOem(words[at], "CALL"))
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void MakingBatLineComTree(TBatLineList& Lines, TBatWordTree& Tree, const std::string& BatFolder) {
  Tree.clear();
  TBatFolderWalk folders(BatFolder);
  for (TBatLine& line : Lines) {
    while (!line.Text.empty() && line.Text.back() == ' ') line.Text.pop_back();
    // Only unchecked lines move the folder walk.
    if (!line.Checked) {
      folders.Follow(line.Text);
      continue;
    }
    TBatWordNode node;
    node.Stage = ToolKindOfBatLine(line.Text);
    node.Folder = folders.Folder();
    const std::string command = TrimRightChar(BatLineCommand(line.Text), ' ');
    node.Text = Unprotected(command);
    // The line as if it ended in one blank: that blank closes the last word.
    std::size_t from = 0;
    for (;;) {
      const std::size_t blank = command.find(' ', from);
      // With blank at npos the length still reaches the end, so the last word is taken whole; "a
      // b" gives "a", "" and "b".
      std::string word = Unprotected(command.substr(from, blank - from));
      if (node.Stage != STAGE_HL) word = RemoveChar(word, '"');
      node.Words.push_back(std::move(word));
      if (blank == std::string::npos) break;
      from = blank + 1;
    }
    DropCall(node.Words);
    Tree.push_back(std::move(node));
  }
}
