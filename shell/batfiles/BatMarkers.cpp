#include "shell/batfiles/BatMarkers.h"

#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"

std::string BatMarker(int Stage) { return PercentWrap(CompilerNames[Stage]); }

int BatMarkerStage(std::string_view Line) {
  // Every marker is a name between two "%", "%NETVIS%" the longest: most
  // lines of a long file are told apart without folding them six times.
  if (Line.size() < 4 || Line.size() > 8 || Line.front() != '%' || Line.back() != '%')
    return STAGE_NONE;
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    if (SameTextOem(Line, BatMarker(stage))) return stage;
  }
  return STAGE_NONE;
}
