/*
 * Sorts controls by class-name prefix into the kinds the sheet rules switch on and off.
 */
#include "shell/toolpages/ControlKinds.h"

#include "shell/toolpages/ToolSheetSearch.h"

// True when ClassNameStarts matches any listed prefix. Check boxes ("Ch") are not among them.
bool IsDependentSwitchedKind(const std::string& ClassName) {
  for (const char* prefix : {"Ma", "Sp", "Co", "Li", "PBNu", "Bu", "Bi"})
    if (ClassNameStarts(ClassName, prefix)) return true;
  return false;
}

bool IsPageSwitchedKind(const std::string& ClassName) {
  return ClassNameStarts(ClassName, "Ch") || IsDependentSwitchedKind(ClassName);
}
