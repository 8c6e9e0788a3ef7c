// The tray agent: one window behind a tray icon, started once per user.
#include "agent/AgentCloseRequest.h"
#include "agent/TQXAgentWin.h"
#include "common/qx_ProgramFolderCheck.h"
#include "common/qx_defines.h"
#include "platform/os/MessageFolder.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EnvScriptedDialogs.h"

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  Application->SetTitle(AgentCaption);
  InstallDialogServiceFromEnvironment();
  if (!CheckProgramFolder(AgentCaption)) {
    Application->Finalize();
    return 1;
  }
  QXAgentWin = Application->CreateForm<TQXAgentWin>();
  InstallAgentCloseRequest(QXAgentWin);
  Application->Run();
  Application->Finalize();
  // An agent that ended on a refused message folder did not do its work.
  return MessageFolderRefusal() ? 1 : 0;
}
