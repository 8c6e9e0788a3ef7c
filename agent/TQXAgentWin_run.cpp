// The compile run: the plan "qx_compile.tmp" stage by stage, one process
// per line, each waited for, with every stage's start and end reported to
// the shell.
#include <utility>

#include "agent/TQXAgentWin.h"
#include "agent/qx_agentlink.h"
#include "common/qx_CfgBlocks.h"
#include "common/qx_Dialogs.h"
#include "common/qx_StageFailure.h"
#include "common/qx_StrCase.h"
#include "common/qx_defines.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/os/TerminationSignals.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/TrayIcon.h"

const std::string CompileWindowTitle = "KVRT SHELL - Компиляция..."_cp;

namespace {

bool IsSkippedBlockLine(const std::string& line) {
  const std::string head = OemUpperCase(line.substr(0, 4));
  return head == "REM " || head == "SET ";
}

// Runs its action when the run is left, however it ends.
template <class F>
struct TOnLeave {
  F Action;
  ~TOnLeave() { Action(); }
};
template <class F>
TOnLeave(F) -> TOnLeave<F>;

}  // namespace

TProcessEnd TQXAgentWin::RunAndWait(const std::string& CommandLine, int ShowMode) {
  // An extra line that cannot start counts as finished; a stage's tool does not.
  return ::RunAndWaitForEnd(CommandLine, CompileWindowTitle, ShowMode);
}

void TQXAgentWin::EndRun(const TSavedDir& savedDir) {
  RestoreCurrentDir(savedDir);
  AgentTray->SetHint(AgentCaption);
  EnableControls(true);
}

void TQXAgentWin::RunCompile(int ShowMode) {
  running_ = true;
  const TOnLeave leave{[this] {
    running_ = false;
    // Behind whatever else waits in the queue.
    for (const std::int64_t mode : std::exchange(startsAfterRun_, {}))
      PostMessage(Handle(), WM_USER, QXM_STARTCOMPILE, mode);
  }};
  // Every tool of the run shares one watcher of its process group.
  const TWaitedStarts toolStarts;
  RunPlan(ShowMode);
}

void TQXAgentWin::RunPlan(int ShowMode) {
  HideAgent();
  // Every run says it begins: a shell that did not ask for it (its start
  // came from someone else) follows it instead of taking it for its own later.
  SendToShell(QXM_RUNINPROGRESS, 0);
  EnableControls(false);
  StopRequested = false;
  TStringList block;

  const std::string planFile = AgentDir + "qx_compile.tmp";
  if (!LoadListBox(*ListBox, planFile, false)) {
    SendToShell(QXM_ABORTCOMPILE, 0);
    AgentTray->SetHint(AgentCaption);
    EnableControls(true);
    return;
  }
  // Kept by its native name: an agent started at log-in sits in the home
  // folder, whose name CP1251 may not hold.
  const TSavedDir savedDir = SaveCurrentDir();
  // A folder that cannot be entered leaves the tools to the usual search.
  SetCurrentDir(ListBox->Items().Values("ExeDir"));

  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    const std::string& name = CompilerNames[stage];
    // Closing: the tool has been ended, and the close tells the shell.
    if (TerminationRequested()) {
      EndRun(savedDir);
      return;
    }
    if (!LoadListBox(*ListBox, planFile, false)) {
      SendToShell(QXM_ABORTCOMPILE, 0);
      EndRun(savedDir);
      return;
    }
    TStringList& plan = ListBox->Items();
    if (plan.IndexOf("BEFORE" + name) >= 0) {
      AgentTray->SetHint(AgentCaption + "[Работа специальной утилиты перед "_cp + name + "...]");
      block.Clear();
      try {
        ExtractCfgBlock(block, plan, name + "MIDLINES", false, false);
      } catch (const EListError&) {
        // A block without its end line: the plan is not one the shell
        // wrote, so none of it runs.
        ErrorBox("Ошибка при загрузке файла \""_cp + planFile + "\"");
        SendToShell(QXM_ABORTCOMPILE, 0);
        EndRun(savedDir);
        return;
      }
      for (int i = 0; i < block.Count(); ++i)
        if (!IsSkippedBlockLine(block[i])) RunAndWait(block[i], ShowMode);
    }
    if (stage != STAGE_HL && plan.IndexOfName(name) >= 0) {
      // The line as read now, before the shell rewrites the plan inside 53.
      const std::string commandLine = plan.Values(name);
      SendToShell(QXM_STAGESTART, stage);
      if (StopRequested) {
        EndRun(savedDir);
        return;
      }
      AgentTray->SetHint(AgentCaption + "[Компиляция "_cp + name + "...]");
      runningStage_ = stage;
      const TProcessEnd end = RunAndWait(commandLine, ShowMode);
      runningStage_ = 0;
      if (TerminationRequested()) {
        EndRun(savedDir);
        return;
      }
      if (!end.Started || end.Failed()) {
        // The later stages would work on a broken map, or on none.
        SendToShell(
            QXM_STAGEFAILED,
            static_cast<int>(end.Started ? StageFailureArgument(stage, end.ExitCode, end.Signal)
                                         : StageNotStartedArgument(stage, end.Error)));
        EndRun(savedDir);
        HideAgent();
        return;
      }
      SendToShell(QXM_STAGEDONE, stage);
    }
  }

  RestoreCurrentDir(savedDir);
  SendToShell(QXM_STAGEDONE, STAGE_ALL);
  AgentTray->SetHint(AgentCaption);
  HideAgent();
  EnableControls(true);
}
