// The user lock: a password set in one window, then a window that only the
// same password closes. The agent's command controls are off meanwhile.
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/windows/EnterPasswordWin.h"
#include "shell/windows/PasswordWin.h"

void TQXWin::LockButtonClick(TComponent*) {
  if (UserLocked || Application->EnsureForm(PasswordWin)->ShowModal() != mrOk) return;
  ExitAllowed = false;
  UserLocked = true;
  SendToAgent(QXM_DISABLEAGENT, 0);
  Application->EnsureForm(EnterPasswordWin)->ShowModal();
  UserLocked = false;
  ExitAllowed = true;
  SendToAgent(QXM_ENABLEAGENT, 0);
}
