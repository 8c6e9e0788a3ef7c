#pragma once
// A "SET" line of a batch file as the variable expansion reads it: "SET"
// and one word behind it, cut at blanks (a protected blank is none).
#include <string>

enum class TBatSetKind {
  None,        // no SET line
  Malformed,   // its word does not hold exactly one "=": the expansion ends
  NoVariable,  // PATH or WADROOT: the line stays and defines nothing
  Variable
};

struct TBatSetLine {
  TBatSetKind Kind = TBatSetKind::None;
  std::string Word;  // "NAME=value" as written
  std::string Name;
  std::string Value;
};

TBatSetLine ReadBatSetLine(const std::string& Line);
