#pragma once
// Batch-line lists written and read as plain texts, for the tables of the
// batch-line routines' tests.
#include <string>
#include <vector>

#include "shell/batch/BatLineList.h"

// Every line enabled and checked.
inline TBatLineList Lines(const std::vector<std::string>& texts) {
  TBatLineList list;
  for (const std::string& t : texts) list.push_back({t, true, true});
  return list;
}

inline std::vector<std::string> Texts(const TBatLineList& list) {
  std::vector<std::string> texts;
  for (const TBatLine& l : list) texts.push_back(l.Text);
  return texts;
}
