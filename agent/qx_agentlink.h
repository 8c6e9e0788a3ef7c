#pragma once
// The agent's side of the link with the shell: the partner handle, what the
// agent knows of it, and the routines that carry the agent's messages to it
// (WM_USER with the command code in wParam and its argument in lParam;
// codes in common/qx_msgcodes.h).
#include <string>

#include "platform/os/WindowMessages.h"

// The shell's main window; 0 while none was found.
extern HWND ShellWnd;
// The shell was there at the last lookup.
extern bool ShellFound;
// The agent's own folder (system form, trailing backslash); both exchange
// files are read from it.
extern std::string AgentDir;
// The shell asked the running compile to stop.
extern bool StopRequested;

// Window classes of the two programs' main windows.
inline constexpr const char* ShellWindowClass = "TQXWin";
inline constexpr const char* AgentWindowClass = "TQXAgentWin";

// Waits until the shell has handled the message; the answer is not used.
// Nothing happens while ShellWnd is 0 or when the shell has gone.
void SendToShell(int Code, int Value);
// Queues the message for the shell and returns at once.
void PostToShell(int Code, int Value);
