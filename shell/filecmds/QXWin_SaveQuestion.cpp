// The question asked before a modified configuration is dropped.
#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"

bool TQXWin::AskSaveChanges(bool* Dropped) {
  if (Dropped) *Dropped = false;
  if (!ConfigModified) return true;
  const int answer = AskBox("Конфигурация компиляции не была сохранена! Сохранить?"_cp,
                            ShellCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  // Yes keeps the changes only through a file: a cancelled or failed save
  // cancels the command, so nothing is dropped unsaved.
  if (answer == IDYES && !SaveConfigAs()) return false;
  if (answer == IDNO && Dropped) *Dropped = true;
  ConfigModified = false;
  return true;
}
