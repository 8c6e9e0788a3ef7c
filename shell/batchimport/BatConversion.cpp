/*
 * Shared helpers of the conversion steps: error lines tagged with the context, and where a line's
 * arguments begin.
 */
#include "shell/batchimport/BatConversion.h"

#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"

void TBatConversion::ErrorLine(const std::string& Text) const {
  AddErrorMessage("(" + Context + ")" + Text, true);
}

// Example: "REM csg.exe map" gives 2, "csg.exe map" gives 1.
int FirstArgument(const std::vector<std::string>& Words) {
  return !Words.empty() && SameTextOem(Words[0], "REM") ? 2 : 1;
}
