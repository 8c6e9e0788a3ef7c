#include "shell/batch/BatLineNormalize.h"

#include "common/qx_SpecStr.h"

namespace {

std::string FixBlanksAroundEquals(const std::string& line) {
  if (CountChar(line, '=') != 1) return line;
  std::string r = line;
  for (int pass = 0; pass < 2; ++pass) r = UnpadAround(UnpadAround(r, '=', ' '), ';', ' ');
  return r;
}

}  // namespace

void NormalizeBatLines(TBatLineList& List, bool DropEmpty, bool CollapseBlanks, bool FixEquals) {
  // Kept lines move down over the dropped ones, so a long list is walked once.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < List.size(); ++i) {
    TBatLine& line = List[i];
    if (line.Text.empty()) {
      if (DropEmpty) continue;
    } else {
      // Most lines of a long file have no run of blanks to collapse.
      if (CollapseBlanks && (line.Text[0] == ' ' || line.Text.find("  ") != std::string::npos))
        line.Text = CollapseRepeatedChar(line.Text, ' ');
      if (FixEquals) line.Text = FixBlanksAroundEquals(line.Text);
    }
    if (kept != i) List[kept] = std::move(line);
    ++kept;
  }
  List.resize(kept);
}

void ProtectQuotedSpaces(TBatLineList& List, bool Protect) {
  const char from = Protect ? ' ' : ProtectedBlank;
  const char to = Protect ? ProtectedBlank : ' ';
  // ReplaceNameSimbol in place: a long file's lines are not copied.
  for (TBatLine& line : List) {
    bool inside = false;
    for (char& c : line.Text) {
      if (c == '"')
        inside = !inside;
      else if (inside && c == from)
        c = to;
    }
  }
}

void NormalizeBatLinesForWords(TBatLineList& List) {
  NormalizeBatLines(List, true, false, true);
  ProtectQuotedSpaces(List, true);
  NormalizeBatLines(List, false, true, false);
}
