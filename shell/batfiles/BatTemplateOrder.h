#pragma once
// The order of the stage markers in a batch template.
#include "platform/text/StringList.h"
#include "shell/batch/BatLineList.h"

// The default template: the six markers in stage order.
void ResetBatTemplate(TStringList& Template);

// The import's check list after the choice of one launch line per stage:
// each checked launch line becomes its stage's marker, written back in
// stage order at the places found. A stage without a chosen line gets its
// marker right behind the stage before it, the game's at the end, so that
// the file's other lines keep the stage they follow. The places are noted
// in BatToolLineIndex. True when the launch lines were out of stage order.
bool RestoreBatTemplateOrder(TBatLineList& Lines);
