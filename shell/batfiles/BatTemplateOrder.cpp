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
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    const int index = BatToolLineIndex[stage];
    if (index != -1) {
      if (index < latest) {
        outOfOrder = true;
      } else {
        latest = index;
      }
    }
    if (BatLineCounts[stage] < 1) {
      Lines.push_back({BatMarker(stage), true, true});
      BatToolLineIndex[stage] = static_cast<int>(Lines.size()) - 1;
    }
  }

  // The places stay where the launch lines were; the markers on them go in
  // stage order, and each stage's index follows its marker. A stage left
  // without a place gets no marker written anywhere.
  std::vector<int> places;
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    if (BatToolLineIndex[stage] != -1) places.push_back(BatToolLineIndex[stage]);
  }
  std::sort(places.begin(), places.end());
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    const std::size_t k = static_cast<std::size_t>(stage - STAGE_CSG);
    BatToolLineIndex[stage] = k < places.size() ? places[k] : -1;
    if (k < places.size()) Lines[static_cast<std::size_t>(places[k])].Text = BatMarker(stage);
  }
  return outOfOrder;
}
