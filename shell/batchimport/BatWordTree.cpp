#include "shell/batchimport/BatWordTree.h"

#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/qx_BatExtProc.h"

namespace {

std::string Unprotected(std::string_view s) {
  return ReplaceNameSimbol(s, '"', ProtectedBlank, ' ');
}

}  // namespace

void MakingBatLineComTree(TBatLineList& Lines, TBatWordTree& Tree) {
  Tree.clear();
  for (TBatLine& line : Lines) {
    line.Text = TrimRightChar(line.Text, ' ');
    if (!line.Checked) continue;
    TBatWordNode node;
    node.Text = Unprotected(line.Text);
    node.Stage = ToolKindOfBatLine(line.Text);
    // The line as if it ended in one blank: that blank closes the last word.
    std::size_t from = 0;
    for (;;) {
      const std::size_t blank = line.Text.find(' ', from);
      std::string word = Unprotected(line.Text.substr(from, blank - from));
      if (node.Stage != STAGE_HL) word = RemoveChar(word, '"');
      node.Words.push_back(std::move(word));
      if (blank == std::string::npos) break;
      from = blank + 1;
    }
    Tree.push_back(std::move(node));
  }
}
