// File / Save and Save as: the configuration written as a full preset or
// as a compile batch file.
#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/filecmds/ConfigFilePath.h"
#include "shell/filecmds/RecentFiles.h"
#include "shell/paths/PathParts.h"

namespace {
const std::string kUntitled = "Безымянный"_cp;
}  // namespace

void TQXWin::MMenuSaveClick(TComponent*) {
  if (CurrentPresetName == kUntitled) {
    SaveConfigAs();
    return;
  }
  const std::string folder = ExtractFilePath(CurrentPresetName);
  const std::string name = ExtractFileName(CurrentPresetName);
  const bool saved =
      PresetIsBat ? SaveCompileBat(folder, name) : SaveFullPreset(kUntitled, folder, name, false);
  // A file that was not written leaves the changes marked as unsaved.
  if (saved) ConfigModified = false;
}

void TQXWin::MMenuSaveasClick(TComponent*) { SaveConfigAs(); }

bool TQXWin::SaveConfigAs() {
  TFileDialogOptions options;
  options.Filter =
      "Файлы конфигурации KVRT SHELL (*.qxp)|*.qxp|Исполняемые файлы DOS (*.bat)|*.bat"_cp;
  options.FilterIndex = PresetIsBat ? 2 : 1;
  options.InitialDir = LastSaveDir;
  options.FileName = CurrentPresetName;
  // The overwrite question is asked here, for the name with its extension.
  options.OverwritePrompt = false;
  std::string path;
  bool bat = false;
  for (;;) {
    TFileDialogResult result;
    if (!Dialogs().SaveDialog(options, result) || result.Files.empty()) return false;
    bat = result.FilterIndex != 1;
    path = ConfigFilePathOf(result.Files.front(), bat);
    if (!FileExists(path) || AskBox("Файл \""_cp + path + "\" уже существует. Заменить его?"_cp,
                                    ShellCaption, MB_YESNO | MB_ICONWARNING) == IDYES)
      break;
    options.FileName = path;
    options.FilterIndex = result.FilterIndex;
  }

  const std::string folder = ExtractFilePath(path);
  const std::string name = ExtractFileName(path);
  const bool saved =
      bat ? SaveCompileBat(folder, name) : SaveFullPreset(kUntitled, folder, name, false);
  // A file that was not written does not become the current one.
  if (!saved) return false;
  PresetIsBat = bat;
  ConfigModified = false;
  CurrentPresetName = path;
  StatusBar->Panels(1).SetText(name);
  LastPreset = path;
  SetCaption(ShellCaption + " [" + name + "]");
  PushRecentFile(FileItems, N17, path);
  SaveRecentFiles();
  LastSaveDir = folder;
  return true;
}
