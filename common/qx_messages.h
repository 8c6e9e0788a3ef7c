#pragma once
// The shell's partner handles and the routines that carry its messages to
// the agent and to itself: WM_USER with the command code in wParam and its
// argument in lParam (codes in qx_msgcodes.h).
#include "common/qx_GlobalList.h"
#include "platform/os/WindowMessages.h"

// AgentWnd: the agent's main window, 0 while the shell knows of no agent.
// MainWnd: the shell's own main window, set at every activation of it.
#define QX_MESSAGES_GLOBALS(X) \
  X(AgentWnd, 0, HWND)         \
  X(MainWnd, 0, HWND)
QX_MESSAGES_GLOBALS(QX_DECLARE_GLOBAL)

// Waits until the agent has handled the message; the answer is not used.
// Nothing happens while AgentWnd is 0 or when the agent has gone.
void SendToAgent(int Code, int Value);
// Queues the message for the agent and returns at once.
void PostToAgent(int Code, int Value);
// Runs the shell's own handler at once, re-entrantly; nothing while
// MainWnd is 0.
void SendToSelf(int Code, int Value);
