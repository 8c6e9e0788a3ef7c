// The agent's requests that would change the configuration or start a run
// (codes 2, 51, 52): refused while a run is under way, which must keep its
// configuration to its end, and while a modal window of the shell is open,
// whose work (a choice half made, a file half loaded) they would cut into,
// and before the start-up has taken up the settings and the toolset.
// Another program may repeat them without end: each refusal is one line.
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_msgcodes.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/ModalScope.h"
#include "shell/QXWin.h"

namespace {

// What the request would have done, as the refusal names it.
std::string RequestText(std::int64_t Code) {
  switch (Code) {
    case QXM_STARTCOMPILE: return "запуск компиляции отклонён."_cp;
    case QXM_SELECTPRESET: return "выбор настройки отклонён."_cp;
    case QXM_OPENCONFIG: return "открытие файла конфигурации отклонено."_cp;
    default: return {};
  }
}

}  // namespace

bool TQXWin::OutsideRequestRefused(std::int64_t Code) {
  const std::string request = RequestText(Code);
  if (request.empty()) return false;
  // A compile of paths not yet read would report empty file names as
  // missing. No line: the start-up clears the message window.
  if (!StartupCompleted) return true;
  if (CompileRunning) {
    // The refusal of a second start keeps the words it has always had.
    AddRunRefusal(Code == QXM_STARTCOMPILE
                      ? "Компиляция уже выполняется: повторный запуск отклонён."_cp
                      : "Компиляция уже выполняется: "_cp + request);
    return true;
  }
  if (ModalDepth() > 0) {
    AddWindowRefusal("Открыто диалоговое окно: "_cp + request);
    return true;
  }
  return false;
}

void TQXWin::AddRunRefusal(const std::string& Text) {
  if (RunRefusals.FirstTime(Text)) AddWarningMessage(Text, false);
}

void TQXWin::AddWindowRefusal(const std::string& Text) {
  if (WindowRefusals.FirstTime(Text)) AddWarningMessage(Text, false);
}
