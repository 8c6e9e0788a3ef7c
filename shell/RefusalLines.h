#pragma once
// The refusal lines already written: a request that another program
// repeats without end is refused in one line, not one line each time.
#include <set>
#include <string>

class TRefusalLines {
 public:
  // True the first time Text comes since the last Forget.
  bool FirstTime(const std::string& Text) { return written_.insert(Text).second; }
  void Forget() { written_.clear(); }

 private:
  std::set<std::string> written_;
};
