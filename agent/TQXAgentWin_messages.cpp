// The shell's messages to the agent (the compile run itself is in
// TQXAgentWin_run.cpp).
#include <limits>

#include "agent/TQXAgentWin.h"
#include "agent/qx_agentlink.h"
#include "common/qx_msgcodes.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/SpeedButton.h"

void TQXAgentWin::WMUser(TMessage& Message) {
  switch (Message.WParam) {
    case QXM_STARTCOMPILE:
      if (running_) {
        // A send, or a post taken inside a box of the run: runs never
        // overlap. Posting it back now would have the box's loop take it
        // again at once, for ever.
        StartAfterRun(Message.LParam);
        return;
      }
      RunCompile(static_cast<int>(Message.LParam));
      break;
    case QXM_SHELLSTARTED:
      ShellWnd = FindShellWindow();
      if (ShellWnd != 0) {
        // A shell started again in the middle of a run: it must know before
        // it offers Compile, and it takes the run's reports from here on.
        if (running_) PostToShell(QXM_RUNINPROGRESS, runningStage_);
        PostToShell(QXM_AGENTREADY, 0);
        // A new shell has no modal window open yet.
        ShellWindowClosed();
        // The run keeps its controls off until its end.
        EnableControls(!running_);
        // The tray icon always minimises to the tray.
        PostToShell(QXM_AGENTHIDE, 0);
      }
      break;
    case QXM_ABORTCOMPILE: StopRequested = true; break;
    case QXM_PRESETLIST: LoadComboBox(*Presets, AgentDir + "qx_presets.tmp", true); break;
    case QXM_SELECTPRESET: {
      const std::int64_t index = Message.LParam;
      const bool fits = index >= 0 && index < std::numeric_limits<int>::max();
      Presets->SetItemIndex(fits ? static_cast<int>(index) : -1);
      break;
    }
    case QXM_SHELLMINIMIZE: QXshow->SetDown(false); break;
    case QXM_SHELLRESTORE: QXshow->SetDown(true); break;
    case QXM_AGENTHIDE: HideToTray(); break;
    case QXM_AGENTSHOW: ShowAgent(); break;
    case QXM_SHELLCLOSING:
      EnableControls(false);
      // No modal window of a shell that has gone holds the window down.
      ShellWindowClosed();
      break;
    case QXM_DISABLEAGENT:
      EnableControls(false);
      GiveWayToShell();
      break;
    case QXM_AGENTCLOSE: Close(); break;
    case QXM_ENABLEAGENT:
      EnableControls(true);
      ShellWindowClosed();
      break;
    case QXM_AGENTQUIT:
      // Ends once the handler (and a run it came in) has returned.
      Application->Terminate();
      break;
    default: break;
  }
}
