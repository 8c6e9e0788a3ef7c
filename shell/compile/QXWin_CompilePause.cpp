// The pause request: the tool-bar toggle and the Compile menu's item mirror
// each other; the request is asked about at the next stage start after the
// first, and a run cancelled there ends before that stage.
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"

void TQXWin::CompilePauseButtonClick(TComponent*) {
  MakeCompilePause->SetChecked(CompilePauseButton->Down());
}

// The item has already switched its own check mark.
void TQXWin::MakeCompilePauseClick(TComponent*) {
  CompilePauseButton->SetDown(MakeCompilePause->Checked());
}

bool TQXWin::AskCompilePause(int Stage) {
  if (!CompilePauseButton->Down() || Stage == STAGE_CSG) return true;
  CompilePauseButton->SetDown(false);
  MakeCompilePause->SetChecked(false);
  const int answer =
      AskBox("Пауза перед "_cp + CompilerNames[Stage] + "!\r\n" + "Продолжить компиляцию?"_cp,
             ShellCaption, MB_YESNO | MB_ICONQUESTION);
  if (answer == IDYES) return true;
  CompileRunning = false;
  EnableControls(true);
  RestoreToolPagesEnabled();
  // The agent waits in its stage start and stops before the stage's tool.
  SendMessage(AgentWnd, WM_USER, QXM_ABORTCOMPILE, 0);
  StopCompileTimer();
  AddTextMessage("Общая длительность процесса компиляции: "_cp + CompileTimeText, false);
  AddWarningMessage("Компиляция была отменена пользователем!"_cp, false);
  return false;
}
