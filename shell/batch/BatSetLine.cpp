/*
 * Classifies a line as a SET line from its first two blank-separated words and splits the second
 * at its single "=" into name and value.
 */
#include "shell/batch/BatSetLine.h"

#include "common/qx_SpecStr.h"

TBatSetLine ReadBatSetLine(const std::string& Line) {
  TBatSetLine set;
  if (FieldCount(Line, ' ') < 2 || !SameTextOem(GetField(Line, 1, ' '), "SET")) return set;
  set.Word = GetField(Line, 2, ' ');
  // Example: "SET A=B=C" and "SET A" do not hold exactly one "=", so both are Malformed.
  if (CountChar(set.Word, '=') != 1) {
    set.Kind = TBatSetKind::Malformed;
    return set;
  }
  set.Name = CopyBeforeChar(set.Word, '=');
  set.Value = CopyAfterChar(set.Word, "=");
  // Example: "set wadroot=x" is NoVariable, since the names are compared in any letter case.
  const bool none = SameTextOem(set.Name, "PATH") || SameTextOem(set.Name, "WADROOT");
  set.Kind = none ? TBatSetKind::NoVariable : TBatSetKind::Variable;
  return set;
}
