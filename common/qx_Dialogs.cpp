/*
 * Shows each box through the platform's dialog service, holding MsgBoxShown true while it is open;
 * error and warning boxes take ProgramTitle as caption and return nothing.
 */
#include "common/qx_Dialogs.h"

QX_DIALOGS_GLOBALS(QX_DEFINE_GLOBAL)

namespace {

int ShowBox(const std::string& text, const std::string& caption, int flags) {
  // The guard clears the flag on return and also when MessageBox throws.
  struct Guard {
    Guard() { MsgBoxShown = true; }
    ~Guard() { MsgBoxShown = false; }
  } guard;
  return Dialogs().MessageBox(text, caption, flags);
}

}  // namespace

void ErrorBox(const std::string& text) { ShowBox(text, ProgramTitle, MB_OK | MB_ICONERROR); }

void WarningBox(const std::string& text) { ShowBox(text, ProgramTitle, MB_OK | MB_ICONWARNING); }

int AskBox(const std::string& text, const std::string& caption, int flags) {
  return ShowBox(text, caption, flags);
}
