#include "shell/batfiles/BatMarkers.h"

#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"

std::string BatMarker(int Stage) { return PercentWrap(CompilerNames[Stage]); }

int BatMarkerStage(std::string_view Line) {
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    if (SameTextOem(Line, BatMarker(stage))) return stage;
  }
  return STAGE_NONE;
}
