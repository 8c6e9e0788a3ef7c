/*
 * Finds whole-line stage markers in a template and either deletes them all or keeps each once in
 * stage order, reporting every line it deletes.
 */
#include "shell/batfiles/BatTemplateMarkers.h"

#include "common/qx_SpecSysProc.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/batfiles/BatMarkers.h"

void RemoveMarkerLines(TStringList& Lines, const std::string& Context) {
  int i = 0;
  while (i < Lines.Count()) {
    if (BatMarkerStage(Lines.Get(i)) == STAGE_NONE) {
      ++i;
      continue;
    }
    AddWarningMessage(
        "(" + Context + ") Строка \""_cp + Lines.Get(i) +
            "\" удалена из списка строк Bat-файла, т.к. является зарезервированной строкой шаблона!"_cp,
        true);
    // i stays put after the deletion, so the line that moved up into place i is tested next.
    Lines.Delete(i);
  }
}

void RepairTemplateMarkers(TStringList& Lines, const std::string& Context) {
  int next = STAGE_CSG;
  int i = 0;
  while (i < Lines.Count()) {
    const int stage = BatMarkerStage(Lines.Get(i));
    if (stage == STAGE_NONE) {
      ++i;
    } else if (stage < next) {
      AddErrorMessage(
          "(" + Context + ") Строка \""_cp + Lines.Get(i) +
              "\" удалена,так как не может повторятся в шаблоне Bat-файла более одного раза!"_cp,
          true);
      Lines.Delete(i);
    } else {
      // The marker is rewritten as the awaited stage's: a leading "%BSP%" becomes "%CSG%", and
      // "%BSP%" is then still awaited.
      Lines.Put(i, BatMarker(next));
      ++next;
      ++i;
    }
  }
  for (; next <= STAGE_HL; ++next) Lines.Add(BatMarker(next));
}
