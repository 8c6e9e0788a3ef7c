#include "support/shell/ShellState.h"

#include "shell/QXWin.h"
#include "shell/ShellParams.h"
#include "shell/windows/AboutWin.h"
#include "support/ProgramState.h"

void ResetShellState() {
  ResetProgramState();
  ConfigModified = false;
  PagesInstalled = true;
  SplashMode = false;
  SetShellParams(0, nullptr);
}
