#include "shell/ProgramMain.h"

#include <cstdlib>
#include <fstream>

#include "common/qx_MesWin.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/Sound.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EnvScriptedDialogs.h"
#include "shell/CloseRequest.h"
#include "shell/QXIDWIN.h"
#include "shell/QXWin.h"
#include "shell/ShellParams.h"
#include "shell/windows/PrefWin.h"

namespace {

// QX_SOUND_LOG=<file>: sounds are written to the file (one line each: the
// file that would have played, empty for the default sound) instead of
// reaching the speaker, so that whole-program tests can see them.
void InstallSoundLogFromEnvironment() {
  const char* log = std::getenv("QX_SOUND_LOG");
  if (!log || !*log) return;
  const std::string file = log;
  SetSoundOutput([file](const std::string& sourceFile, const TWave&) {
    std::ofstream out(file, std::ios::app);
    out << sourceFile << '\n';
    return static_cast<bool>(out);
  });
}

void TieMessageWindowToMainWindow() {
  MessageWin->MainWindow.MainLeft = [] { return QXWin->Left(); };
  MessageWin->MainWindow.SetMainLeft = [](int left) { QXWin->SetLeft(left); };
  MessageWin->MainWindow.SetMesWinMenuChecked = [](bool checked) { QXWin->MmenuMesWin->SetChecked(checked); };
  MessageWin->MainWindow.MmenuMesWinClick = [] { QXWin->MmenuMesWinClick(QXWin->MmenuMesWin); };
}

}  // namespace

int ProgramMain(int argc, char** argv) {
  Application->Initialize(argc, argv);
  InstallDialogServiceFromEnvironment();
  InstallSoundLogFromEnvironment();
  SetShellParams(argc, argv);

  // The about window (also the splash) is made here, owned by the
  // application but not one of its forms, so it never becomes the main form.
  Application->SetTitle("KVRT SHELL 1.0");
  Application->SetHelpFile(".\\Help\\HELP.HLP");

  Application->CreateForm<TQXWin>();
  InstallCloseRequestHandler(QXWin);
  Application->CreateForm<TMessageWin>();
  SetMessageTarget(MessageWin);
  TieMessageWindowToMainWindow();
  Application->CreateForm<TPrefWin>();
  // Here follow, hidden and in this order, the batch-template editor, the
  // batch-line and map-name choices, the toolset explanation, the password
  // and unlock windows.
  Application->CreateForm<TQXIDWIN>();
  // And last the start-up tips window.

  SplashShown = false;
  StartupCompleted = false;
  SetQuitProgramHandler([] {
    if (QXWin) QXWin->QuitProgramSteps();
  });
  Application->Run();
  SetQuitProgramHandler(nullptr);
  SetMessageTarget(nullptr);
  Application->Finalize();
  return 0;
}
