#pragma once
// A batch line list: the lines of a batch file, each with the two item
// states of the check list that holds them during an import. The line
// routines work on this plain form, so they need no window.
#include <string>
#include <vector>

struct TBatLine {
  std::string Text;
  bool Enabled = true;
  bool Checked = true;
};

using TBatLineList = std::vector<TBatLine>;
