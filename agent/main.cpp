// The tray agent: one window behind a tray icon, started once per user.
#include "agent/TQXAgentWin.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EnvScriptedDialogs.h"

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  Application->SetTitle("KVRT SHELL Agent");
  InstallDialogServiceFromEnvironment();
  QXAgentWin = Application->CreateForm<TQXAgentWin>();
  Application->Run();
  Application->Finalize();
  return 0;
}
