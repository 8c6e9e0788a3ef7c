// The user lock: a password set in one window, then a window that only the
// same password closes. The agent's command controls are off meanwhile.
#include "common/qx_stages.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/windows/EnterPasswordWin.h"
#include "shell/windows/PasswordWin.h"

void TQXWin::LockButtonClick(TComponent*) {
  if (UserLocked || Application->EnsureForm(PasswordWin)->ShowModal() != mrOk) return;
  ExitAllowed = false;
  UserLocked = true;
  // The window, modal as every other, holds the agent's commands while it is open.
  Application->EnsureForm(EnterPasswordWin)->ShowModal();
  UserLocked = false;
  ExitAllowed = true;
}
