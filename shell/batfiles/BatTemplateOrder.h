#pragma once
// The order of the stage markers in a batch template.
#include "platform/text/StringList.h"
#include "shell/batch/BatLineList.h"

// The default template: the six markers in stage order.
void ResetBatTemplate(TStringList& Template);

// The import's check list after the choice of one launch line per stage:
// each checked launch line becomes its stage's marker, stages the batch file
// never launches (BatLineCounts below 1) get theirs appended, and the
// markers are then written back in stage order at the places found, noted
// in BatToolLineIndex. True when the launch lines were out of stage order.
bool RestoreBatTemplateOrder(TBatLineList& Lines);
