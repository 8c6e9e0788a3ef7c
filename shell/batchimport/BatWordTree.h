#pragma once
// The word tree of the batch import: one node per chosen launch line, in
// line order, holding the line's words. Converting a line consumes words:
// a consumed word becomes the empty text, so later steps skip it.
#include <string>
#include <vector>

#include "shell/batch/BatLineList.h"

struct TBatWordNode {
  std::string Text;  // the line, its quoted blanks put back
  int Stage = 0;     // the stage it launches (qx_BatExtProc)
  std::vector<std::string> Words;
  // The folder a batch interpreter is in at this line (BatCurrentFolder);
  // empty when not known.
  std::string Folder;
};

using TBatWordTree = std::vector<TBatWordNode>;

// Tree is emptied. Every line loses its trailing blanks. Each checked line
// gives a node, its words cut at blanks (two blanks in a row give an empty
// word) with their quoted blanks put back; the tools' words also lose their
// double quotes, the game's keep theirs. A node's words end where the
// line's command ends (BatCommandEnd), and a "call" in front of the
// program is no word of it. BatFolder: the batch file's own folder, where
// the walk of the folder lines starts (empty: not known).
void MakingBatLineComTree(TBatLineList& Lines, TBatWordTree& Tree,
                          const std::string& BatFolder = {});
