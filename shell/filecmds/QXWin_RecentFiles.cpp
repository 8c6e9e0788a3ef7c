// The recent files of the File menu and their settings lines.
#include "common/qx_ListProc.h"
#include "shell/QXWin.h"
#include "shell/filecmds/RecentFiles.h"

void TQXWin::file0Click(TComponent* Sender) {
  if (!AskSaveChanges()) return;
  int index = 0;
  while (index < 7 && FileItems[index] != Sender) ++index;
  if (index == 7) return;
  // Only a file that loaded goes to the top.
  if (!OpenConfigFile(FileItems[index]->Caption(), false, false)) return;
  MoveRecentToTop(FileItems, N17, index);
  SaveRecentFiles();
}

void TQXWin::SaveRecentFiles() {
  for (int n = 1; n <= 7; ++n) Ini->Items().SetValue("Hotfile-" + std::to_string(n), FileItems[n - 1]->Caption());
  WriteSettingsFile();
}
