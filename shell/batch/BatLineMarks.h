#pragma once
// Marking the launch lines of a batch line list and counting them per stage
// in BatLineCounts (common/qx_defines.h).
#include "shell/batch/BatLineList.h"

// BatLineCounts[1..6] := 0.
void ClearBatLineCounts();

// Launch lines become enabled and checked and are counted; every other
// line becomes disabled and unchecked.
void MarkCompilerLines(TBatLineList& List);

// After the marking: a stage that has a launch line in force keeps those
// alone. Its remarked-out launch lines ("REM hlvis.exe ...", as the
// line-choice window leaves the lines it excluded) are remarks then, left
// unmarked and uncounted, so that they are not offered for a choice again.
void UnmarkRemarkedAlternatives(TBatLineList& List);
