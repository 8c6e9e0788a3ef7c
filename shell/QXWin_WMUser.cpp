// The agent's codes as the shell handles them. Codes without a handler here
// are ignored; the compile progress and the preset codes join this switch
// with their own work.
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "platform/vcl/Application.h"
#include "shell/AgentLink.h"
#include "shell/QXWin.h"

void TQXWin::WMUser(TMessage& Message) {
  // The lock keeps the agent from starting, opening or choosing anything.
  if (UserLocked && (Message.WParam == QXM_STARTCOMPILE || Message.WParam == QXM_OPENCONFIG ||
                     Message.WParam == QXM_SELECTPRESET))
    return;
  // Nor may they change a run under way or act behind an open window.
  if (OutsideRequestRefused(Message.WParam)) return;
  switch (Message.WParam) {
    case QXM_AGENTGONE:
      // AgentWnd stays: messages to a window that has gone are lost.
      AgentPresent = false;
      SetAgentConnected(false);
      // The run the agent took with it.
      CompileAgentLost();
      break;
    case QXM_AGENTREADY:
      AgentPresent = true;
      // A starting agent says 1 before 3 hands us its window: Compile waits
      // for that, and for the end of a run the agent is busy with.
      if (AgentWnd != 0 && FindAgentWindow() == AgentWnd && !CompileRunning)
        SetAgentConnected(true);
      break;
    case QXM_STARTCOMPILE: CompileButtonClick(CompileButton); break;
    case QXM_OPENCONFIG: MMenuOpenFileClick(nullptr); break;
    case QXM_ABORTCOMPILE: CompileAborted(); break;
    case QXM_STAGESTART: CompileStageStarted(Message.LParam); break;
    case QXM_STAGEDONE: CompileStageEnded(Message.LParam); break;
    case QXM_STAGEFAILED: CompileStageFailed(Message.LParam); break;
    case QXM_RUNINPROGRESS: CompileAdopted(static_cast<int>(Message.LParam)); break;
    case QXM_AGENTSTARTED: {
      const HWND known = AgentWnd;
      AgentWnd = FindAgentWindow();
      // A new agent: the run of the one before, if any, has gone with it.
      if (AgentWnd != known && !CompileAgentLost() && AgentPresent && AgentWnd != 0)
        SetAgentConnected(true);
      SendPresetListToAgent();
      SendMessage(AgentWnd, WM_USER, QXM_SHELLRESTORE, 0);
      break;
    }
    case QXM_SELECTPRESET: SelectPresetFromAgent(Message.LParam); break;
    case QXM_SHELLMINIMIZE: Application->Minimize(); break;
    case QXM_SHELLRESTORE: Application->Restore(); break;
    case QXM_AGENTHIDE:
      ShowAgentButton->SetDown(false);
      MmenuAgent->SetChecked(false);
      break;
    case QXM_AGENTSHOW:
      ShowAgentButton->SetDown(true);
      MmenuAgent->SetChecked(true);
      break;
    default: break;
  }
}
