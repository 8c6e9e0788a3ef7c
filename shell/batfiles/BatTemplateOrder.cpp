#include "shell/batfiles/BatTemplateOrder.h"

#include <algorithm>
#include <vector>

#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "shell/batch/qx_BatExtProc.h"
#include "shell/batfiles/BatMarkers.h"

void ResetBatTemplate(TStringList& Template) {
  Template.Clear();
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) Template.Add(BatMarker(stage));
}

bool RestoreBatTemplateOrder(TBatLineList& Lines) {
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) BatToolLineIndex[stage] = -1;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    if (!Lines[i].Checked) continue;
    const int stage = ToolKindOfBatLine(Lines[i].Text);
    // A line no stage claims keeps its text and takes no marker place.
    if (stage < STAGE_CSG || stage > STAGE_HL) continue;
    Lines[i].Text = BatMarker(stage);
    BatToolLineIndex[stage] = static_cast<int>(i);
  }

  bool outOfOrder = false;
  int latest = -1;
  std::vector<int> places;
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    const int index = BatToolLineIndex[stage];
    if (index == -1) continue;
    places.push_back(index);
    if (index < latest)
      outOfOrder = true;
    else
      latest = index;
  }

  // The places stay where the launch lines were; the markers on them go in
  // stage order.
  std::sort(places.begin(), places.end());
  std::size_t next = 0;
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    if (BatToolLineIndex[stage] == -1) continue;
    BatToolLineIndex[stage] = places[next++];
    Lines[static_cast<std::size_t>(BatToolLineIndex[stage])].Text = BatMarker(stage);
  }

  // A stage the file does not launch gets its marker right behind the stage
  // before it (the first at the top), so it takes none of the file's lines:
  // each line still runs after the launch line it followed. The game's
  // marker goes last, so the lines after the last tool run after it.
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    if (BatToolLineIndex[stage] != -1) continue;
    const int at = stage == STAGE_HL    ? static_cast<int>(Lines.size())
                   : stage == STAGE_CSG ? 0
                                        : BatToolLineIndex[stage - 1] + 1;
    Lines.insert(Lines.begin() + at, {BatMarker(stage), true, true});
    for (int other = STAGE_CSG; other <= STAGE_HL; ++other)
      if (BatToolLineIndex[other] >= at) ++BatToolLineIndex[other];
    BatToolLineIndex[stage] = at;
  }
  return outOfOrder;
}
