#pragma once
// Marking the launch lines of a batch line list and counting them per stage
// in BatLineCounts (common/qx_defines.h).
#include "shell/batch/BatLineList.h"

// BatLineCounts[1..6] := 0.
void ClearBatLineCounts();

// Launch lines become enabled and checked and are counted; every other
// line becomes disabled and unchecked.
void MarkCompilerLines(TBatLineList& List);
