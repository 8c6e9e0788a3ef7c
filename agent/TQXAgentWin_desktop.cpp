// The agent's window among the shell's: it never lies over a modal window
// of the shell, and where the desktop has no tray it rests minimised
// instead of in the middle of the screen.
#include "agent/TQXAgentWin.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/TrayIcon.h"

void TQXAgentWin::Rest() {
  if (AgentTray->InTray()) return;
  if (shownToUser_)
    HideAgent();
  else
    HideToTray();
}

void TQXAgentWin::GiveWayToShell() {
  if (heldByShell_) return;
  heldByShell_ = true;
  // Off the top level, as the shell's own windows that stay on top: the
  // window manager then keeps it under the shell's active modal window.
  Application->NormalizeTopMosts();
  // In the open it would still lie where the modal window comes up.
  Rest();
}

void TQXAgentWin::ShellWindowClosed() {
  if (!heldByShell_) return;
  heldByShell_ = false;
  Application->RestoreTopMosts();
}
