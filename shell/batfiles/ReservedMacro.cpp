/*
 * Upper-cases the line once and looks for each stage's marker as a substring, so "echo %csg% x"
 * counts as reserved.
 */
#include "shell/batfiles/ReservedMacro.h"

#include "common/qx_StrCase.h"
#include "common/qx_stages.h"
#include "shell/batfiles/BatMarkers.h"

bool HasReservedMacro(std::string_view Line) {
  const std::string upper = OemUpperCase(Line);
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    if (upper.find(BatMarker(stage)) != std::string::npos) return true;
  }
  return false;
}
