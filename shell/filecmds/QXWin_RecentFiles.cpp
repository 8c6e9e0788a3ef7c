// The recent files of the File menu and their settings lines.
#include "common/qx_ListProc.h"
#include "common/qx_SettingsKeys.h"
#include "shell/QXWin.h"
#include "shell/filecmds/RecentFiles.h"

void TQXWin::file0Click(TComponent* Sender) {
  int index = 0;
  while (index < 7 && FileItems[index] != Sender) ++index;
  if (index == 7) return;
  // The path is taken before the save question: a Save as there moves the
  // list down one place.
  const std::string path = FileItems[index]->Caption();
  // Only a file that loaded goes to the top.
  if (!OpenConfigFile(path, false, false)) return;
  // Items only move down meanwhile; a file moved off the end comes back.
  while (index < 7 && FileItems[index]->Caption() != path) ++index;
  if (index < 7)
    MoveRecentToTop(FileItems, N17, index);
  else
    PushRecentFile(FileItems, N17, path);
  SaveRecentFiles();
}

void TQXWin::SaveRecentFiles() {
  for (int n = 1; n <= 7; ++n)
    Ini->Items().SetValue(SettingsKey::RecentFile(n), FileItems[n - 1]->Caption());
  WriteSettingsFile();
}
