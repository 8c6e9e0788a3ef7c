// The close path: the three close checks, the settings and the message log
// written, the agent told. QuitProgram ends the shell without them.
#include "common/qx_Dialogs.h"
#include "common/qx_ListProc.h"
#include "common/qx_MesWin.h"
#include "common/qx_SettingsKeys.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"

void TQXWin::N9Click(TComponent*) { Close(); }

void TQXWin::FormCloseQuery(TComponent*, bool& CanClose) {
  // A close request while a start-up question is open answers nothing:
  // the program ends as it is, writing nothing and starting nothing.
  if (StartupInProgress()) {
    CanClose = false;
    if (!QuitProgramCalled()) QuitProgram();
    return;
  }
  // Each check runs whatever the earlier ones decided.
  if (!AskSaveChanges()) CanClose = false;
  if (OptionOn(ConfirmOptions, ConfirmOption::AskOnExit) &&
      AskBox("Хотите выйти из программы?"_cp, ShellCaption, MB_YESNO | MB_ICONQUESTION) == IDNO)
    CanClose = false;
  if (!ExitAllowed) {
    ErrorBox("Невозможно завершить программу. Отказано в доступе!"_cp);
    CanClose = false;
  }
}

void TQXWin::FormClose(TComponent*, TCloseAction&) {
  // Written once, with the page side, in ShutdownShell: a folder that
  // cannot be written gives one box, not two.
  Ini->Items().SetValue(SettingsKey::LastPreset, LastPreset);
  ShutdownShell(ProgramDir + "qx_messages");
}

void TQXWin::ShutdownShell(const std::string& baseName) {
  SaveTabAlign();
  if (OptionOn(GeneralOptions, GeneralOption::CloseAgentOnExit)) {
    AddTextMessage("Завершение работы с KVRT SHELL Agent..."_cp, false);
    SendToAgent(QXM_AGENTCLOSE, 0);
  }
  SendToAgent(QXM_SHELLCLOSING, 0);
  AgentToldClosing = true;
  AddTextMessage("Завершение работы с KVRT SHELL..."_cp, false);
  try {
    MessageWin->SaveMessages(baseName + ".log");
  } catch (const std::exception&) {
    // The folder that refused it has had its box with the settings.
  }
}

void TQXWin::QuitProgramSteps() {
  SetLeft(OffScreenLeft);
  Application->Terminate();
}
