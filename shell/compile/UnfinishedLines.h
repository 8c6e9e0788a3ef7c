#pragma once
// The stage lines a compile cannot start with: options whose value is
// empty, which the builder left off their lines.
#include <string>
#include <vector>

struct TUnfinishedOption {
  int Stage = 0;
  std::string Option;  // "-Hullfile", or the caption of a group without a switch
};

// The box naming each stage and option, one a line.
std::string UnfinishedLinesBoxText(const std::vector<TUnfinishedOption>& Options);
