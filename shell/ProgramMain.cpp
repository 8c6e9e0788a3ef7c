#include "shell/ProgramMain.h"

#include "common/qx_MesWin.h"
#include "common/qx_ProgramFolderCheck.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EnvScriptedDialogs.h"
#include "platform/vcl/EnvScriptedInput.h"
#include "shell/CloseRequest.h"
#include "shell/QXIDWIN.h"
#include "shell/QXWin.h"
#include "shell/ShellParams.h"
#include "shell/windows/AboutWin.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/PrefWin.h"

namespace {

void TieMessageWindowToMainWindow() {
  MessageWin->MainWindow.MainLeft = [] { return QXWin->Left(); };
  MessageWin->MainWindow.SetMainLeft = [](int left) { QXWin->SetLeft(left); };
  MessageWin->MainWindow.SetMesWinMenuChecked = [](bool checked) {
    QXWin->MmenuMesWin->SetChecked(checked);
  };
  MessageWin->MainWindow.MmenuMesWinClick = [] { QXWin->MmenuMesWinClick(QXWin->MmenuMesWin); };
}

}  // namespace

int ProgramMain(int argc, char** argv) {
  Application->Initialize(argc, argv);
  InstallDialogServiceFromEnvironment();
  if (!CheckProgramFolder(ShellCaption)) {
    Application->Finalize();
    return 1;
  }
  SetShellParams(argc, argv);
  SetSplashWaitFromEnvironment();

  Application->SetTitle("KVRT SHELL 1.0");
  Application->SetHelpFile(".\\Help\\HELP.HLP");

  Application->CreateForm<TQXWin>();
  InstallCloseRequestHandler(QXWin);
  Application->CreateForm<TMessageWin>();
  SetMessageTarget(MessageWin);
  TieMessageWindowToMainWindow();
  Application->CreateForm<TPrefWin>();
  Application->CreateForm<TBatFormWin>();
  Application->CreateForm<TQXIDWIN>();
  // The choice windows of a batch import, the lock's windows, the toolset
  // explanation and the start-up tips are made when first wanted.
  Application->OnHelp = [](const std::string& keyword) { QXWin->ShowHelpKeyword(keyword); };

  SplashShown = false;
  StartupCompleted = false;
  InstallScriptedInputFromEnvironment();
  SetQuitProgramHandler([] {
    if (QXWin) QXWin->QuitProgramSteps();
  });
  Application->Run();
  Application->OnHelp = nullptr;
  // The about window (also the splash) is not one of the application's
  // forms: it is made on first use and never becomes the main form.
  FreeAboutWin();
  SetQuitProgramHandler(nullptr);
  SetMessageTarget(nullptr);
  Application->Finalize();
  return 0;
}
