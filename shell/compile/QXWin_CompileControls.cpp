// The commands locked while a compile runs, and the end of a run that was
// aborted.
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_messages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Menus.h"
#include "shell/AgentLink.h"
#include "shell/QXWin.h"

namespace {

// In the order they are switched. Commands that this window does not have
// yet are passed over.
const char* const kRunLockedNames[] = {"MMenuNewFile",
                                       "MMenuOpenFile",
                                       "MMenuSaveas",
                                       "RunCompile",
                                       "CompileButton",
                                       "ShowAgentButton",
                                       "NewButton",
                                       "openButton",
                                       "Preset",
                                       "SaveasButton",
                                       "file0",
                                       "file1",
                                       "file2",
                                       "file3",
                                       "file4",
                                       "file5",
                                       "file6",
                                       "BrowseFMAP",
                                       "BrowseDrovanPath",
                                       "BrowseCSG",
                                       "BrowseBSP",
                                       "BrowseVIS",
                                       "BrowseNETVIS",
                                       "BrowseRAD",
                                       "browseRIPENT",
                                       "BrowseHLdir",
                                       "Estimate",
                                       "Nolog",
                                       "Chart",
                                       "Verbose",
                                       "Noinfo",
                                       "Dev",
                                       "_dev",
                                       "Threads",
                                       "_Threads",
                                       "Texdata",
                                       "_Texdata",
                                       "Priority",
                                       "_Priority",
                                       "DrovanType"};

}  // namespace

void TQXWin::EnableControls(bool Value) {
  for (const char* name : kRunLockedNames) {
    TComponent* component = FindComponent(name);
    if (auto* control = dynamic_cast<TControl*>(component))
      control->SetEnabled(Value);
    else if (auto* item = dynamic_cast<TMenuItem*>(component))
      item->SetEnabled(Value);
  }
  // Unlocking brings back only what an agent that is really there allows.
  SetAgentConnected(Value && AgentPresent && AgentWnd != 0 && FindAgentWindow() == AgentWnd);
}

void TQXWin::CompileAborted() {
  // A late or stray abort must not unlock the controls of nothing.
  if (!CompileRunning) return;
  CompileRunning = false;
  StopCompileTimer();
  CompilerTimer->Stop();
  // An abort in the middle of a stage gets no stage end to unmark its button.
  MarkRunningToolButton(254);
  RestoreToolPagesEnabled();
  EnableControls(true);
  AddErrorMessage("Компиляция прервана!"_cp, true);
  AddTextMessage("Длительность компиляции: "_cp + CompileTimeText, false);
  if (MessageWin) MessageWin->Repaint();
}

bool TQXWin::CompileAgentLost() {
  if (!CompileRunning) return false;
  AddErrorMessage("Агент завершил работу во время компиляции!"_cp, false);
  // Unlocks with the agent's controls showing whether one runs now.
  CompileAborted();
  return true;
}
