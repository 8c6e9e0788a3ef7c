// File / Open and the agent's open request: a preset or a batch file made
// the current configuration.
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/text/AnsiCase.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/filecmds/RecentFiles.h"
#include "shell/paths/PathParts.h"

namespace {

std::string LowerExt(const std::string& kind) {
  std::string ext;
  for (char c : kind) ext += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ext;
}

}  // namespace

void TQXWin::MMenuOpenFileClick(TComponent*) { OpenConfigFile("", true, true); }

bool TQXWin::OpenConfigFile(const std::string& FileName, bool ShowDialog, bool AddToRecent) {
  // The disabled button keeps a second request (the agent's) out meanwhile.
  if (!openButton->Enabled()) return false;
  openButton->SetEnabled(false);
  const TFileDialogOptions kept = DialogOpen;
  auto done = [&](bool opened) {
    const std::string chosen = DialogOpen.FileName;
    DialogOpen = kept;
    DialogOpen.FileName = chosen;
    DialogOpen.InitialDir = LastOpenDir;
    openButton->SetEnabled(true);
    return opened;
  };
  bool dropped = false;
  if (!AskSaveChanges(&dropped)) return done(false);

  const std::string qxp = LowerExt(QxpFileKinds[0]);
  const std::string bat = LowerExt(QxpFileKinds[1]);
  DialogOpen.Filter = "Файлы конфигурации KVRT SHELL (*."_cp + qxp + ")|*." + qxp +
                      "|Исполняемые файлы DOS  (*."_cp + bat + ")|*." + bat;
  DialogOpen.FilterIndex = 1;
  DialogOpen.InitialDir = LastOpenDir;
  if (ShowDialog) {
    TFileDialogResult result;
    const bool chosen = Dialogs().OpenDialog(DialogOpen, result) && !result.Files.empty();
    if (!chosen) return done(false);
    DialogOpen.FileName = result.Files.front();
  } else {
    DialogOpen.FileName = FileName;
  }
  const std::string path = DialogOpen.FileName;
  const std::string folder = ExtractFilePath(path);

  const std::string oldName = CurrentPresetName;
  const std::string oldPanel = StatusBar->Panels(1).Text();
  StatusBar->Panels(1).SetText(ExtractFileName(path));
  CurrentPresetName = path;
  const bool loaded = LoadPresetFile("", Preset->Text(), folder, ExtractFileName(path), true);
  LastOpenDir = folder;
  if (!loaded) {
    // A file that did not load is not the current one; a load that ended
    // in File / New has made the configuration untitled already.
    if (!PresetLoadRenewed) {
      CurrentPresetName = oldName;
      StatusBar->Panels(1).SetText(oldPanel);
      // The changes let go at the question are still on screen.
      if (dropped) ConfigModified = true;
    }
    return done(false);
  }
  LastPreset = path;
  ConfigModified = false;
  if (AddToRecent) {
    AddToRecentDocs(CurrentPresetName);
    if (!SameTextOem(CurrentPresetName, FileItems[0]->Caption())) {
      PushRecentFile(FileItems, N17, CurrentPresetName);
      SaveRecentFiles();
    }
  }
  return done(true);
}
