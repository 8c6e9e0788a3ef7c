/*
 * Holds the link state the agent's files share, and sends or posts WM_USER messages to the shell's
 * window.
 */
#include "agent/qx_agentlink.h"

HWND ShellWnd = 0;
bool ShellFound = false;
std::string AgentDir;
bool StopRequested = false;

void SendToShell(int Code, int Value) {
  if (ShellWnd == 0) return;
  SendMessage(ShellWnd, WM_USER, Code, Value);
}

void PostToShell(int Code, int Value) {
  if (ShellWnd == 0) return;
  PostMessage(ShellWnd, WM_USER, Code, Value);
}
