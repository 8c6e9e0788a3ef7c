// The shell's side of the agent's presence: the controls that need an agent,
// starting the agent, showing and hiding it, the two tray icons and the
// "Окна" menu commands.
#include "common/qx_Dialogs.h"
#include "common/qx_MesWin.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_sounds.h"
#include "platform/os/Process.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ModalScope.h"
#include "shell/AgentLink.h"
#include "shell/QXWin.h"
#include "shell/windows/AboutWin.h"

HWND FindAgentWindow() { return FindWindow("TQXAgentWin"); }

std::string AgentProgramPath() { return ProgramDir + "QXAgent.exe"; }

void TQXWin::StartAgent() { StartProgram(AgentProgramPath(), "", ProgramDir, SW_MINIMIZE); }

void TQXWin::SetAgentConnected(bool Connected) {
  CompileButton->SetEnabled(Connected);
  RunCompile->SetEnabled(Connected);
  ShowAgentButton->SetEnabled(Connected);
  MmenuAgent->SetEnabled(Connected);
  for (TControl* control :
       {static_cast<TControl*>(SetStartTimeCompile), static_cast<TControl*>(RBstartCompileIn),
        static_cast<TControl*>(RBstartCompileThrough), static_cast<TControl*>(TimeOfStartCompile),
        static_cast<TControl*>(StartCompileLabelTime),
        static_cast<TControl*>(StartCompileLabelMode)})
    control->SetEnabled(Connected);
  StartCompileRemain->SetFontColor(Connected ? clWindowText : clGrayText);
  if (Connected) {
    if (OptionOn(GeneralOptions, GeneralOption::CompileTrayIcon)) TrayCompile->SetIconVisible(true);
    // Painted by the event loop: at a run's end the agent waits on this
    // handler, and a whole-window paint takes milliseconds.
    Invalidate();
    PlayEventSound("SOUND4");
  } else {
    MmenuAgent->SetChecked(false);
    ShowAgentButton->SetDown(false);
    TrayCompile->SetIconVisible(false);
    PlayEventSound("SOUND5");
  }
}

void TQXWin::RunAgentButtonClick(TComponent*) {
  if (FindExecutable(AgentProgramPath()).empty()) {
    ErrorBox("Файл \"QXAgent.exe\" не найден - запуск Агента невозможен!"_cp);
    return;
  }
  // A second agent ends itself; the one that runs stays as it is.
  StartAgent();
}

void TQXWin::ShowAgentButtonClick(TComponent*) {
  PostMessage(AgentWnd, WM_USER, ShowAgentButton->Down() ? QXM_AGENTSHOW : QXM_AGENTHIDE, 0);
  MmenuAgent->SetChecked(ShowAgentButton->Down());
}

void TQXWin::ToggleMenuItemCheck(TMenuItem* Item) { Item->SetChecked(!Item->Checked()); }

void TQXWin::MmenuAgentClick(TComponent* Sender) {
  if (auto* item = dynamic_cast<TMenuItem*>(Sender)) ToggleMenuItemCheck(item);
  PostMessage(AgentWnd, WM_USER, MmenuAgent->Checked() ? QXM_AGENTSHOW : QXM_AGENTHIDE, 0);
  ShowAgentButton->SetDown(MmenuAgent->Checked());
}

void TQXWin::MmenuMesWinClick(TComponent* Sender) {
  if (auto* item = dynamic_cast<TMenuItem*>(Sender)) ToggleMenuItemCheck(item);
  if (!MessageWin) return;
  MessageWin->SetVisible(MmenuMesWin->Checked());
  if (MessageWin->Visible()) {
    MessageWin->Show();
    MessageWin->BringToFront();
  }
  ShowMesWinButton->SetDown(MessageWin->Visible());
}

void TQXWin::ShowMesWinButtonClick(TComponent*) {
  MmenuMesWin->SetChecked(!ShowMesWinButton->Down());
  MmenuMesWinClick(MmenuMesWin);
}

void TQXWin::AppEventsMinimize(TComponent*) {
  PostToAgent(QXM_SHELLMINIMIZE, 0);
  if (OptionOn(GeneralOptions, GeneralOption::MinimizeToTray)) TrayIcon->SetIconVisible(true);
}

void TQXWin::AppEventsRestore(TComponent*) {
  PostToAgent(QXM_SHELLRESTORE, 0);
  TrayIcon->SetIconVisible(false);
}

// The first modal window of the shell opens (a box, a dialog, a window of
// the shell's own): the agent's commands would act behind it.
void TQXWin::DialogOpenShow() {
  // During a run the agent's commands are off already, and the 108 at the
  // close would bring them back in the middle of it; after 104 they stay
  // off.
  if (CompileRunning || AgentToldClosing || AgentWnd == 0) return;
  AgentHeldByWindow = true;
  SendToAgent(QXM_DISABLEAGENT, 0);
}

// The last modal window has closed.
void TQXWin::DialogOpenClose() {
  WindowRefusals.Forget();
  if (!AgentHeldByWindow) return;
  AgentHeldByWindow = false;
  // A run the window saw start ends by itself turning the agent's commands on.
  if (CompileRunning || AgentToldClosing) return;
  SendToAgent(QXM_ENABLEAGENT, 0);
}

void TQXWin::TrayMenuRestoreClick(TComponent*) {
  Application->Restore();
  TrayIcon->ShowMainForm();
}

void TQXWin::TrayMenuAboutClick(TComponent*) {
  TrayMenuRestore->SetEnabled(false);
  TrayMenuAbout->SetEnabled(false);
  EnsureAboutWin()->ShowModal();
  TrayMenuRestore->SetEnabled(true);
  TrayMenuAbout->SetEnabled(true);
}

void TQXWin::TrayMenuExitClick(TComponent*) { Close(); }

void TQXWin::TrayCompileClick(TComponent*) {
  // The tray's icon can be clicked past any window of the shell.
  if (MsgBoxShown || UserLocked || ModalDepth() > 0) return;
  CompileButtonClick(CompileButton);
}
