#include "support/ProgramState.h"

#include "common/qx_MessageTarget.h"
#include "common/qx_ProgramGlobals.h"
#include "common/qx_SpecSysProc.h"
#include "platform/vcl/TrayIcon.h"

void ResetProgramState() {
  QX_PROGRAM_GLOBALS(QX_RESET_GLOBAL)
  // State kept inside the units rather than in their variables.
  StartupMessageRecorder().Lines.clear();
  ResetQuitProgramCalled();
  TTrayIcon::SetTrayAvailableForTests(-1);
}
