/*
 * Resets common program state, then shell window globals, and clears the shell's parameters.
 */
#include "support/shell/ShellState.h"

#include "shell/QXWin.h"
#include "shell/ShellParams.h"
#include "shell/windows/AboutWin.h"
#include "support/ProgramState.h"

void ResetShellState() {
  ResetProgramState();
  QX_QXWIN_GLOBALS(QX_RESET_GLOBAL)
  QX_ABOUTWIN_GLOBALS(QX_RESET_GLOBAL)
  SetShellParams(0, nullptr);
}
