// Reading and writing wad.cfg, its location and the folder choice. An edit
// is written only over the file the editor last read well, so a broken or
// moved file is never replaced by what the editor happens to hold.
#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_wadcfg.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/EventBoundary.h"
#include "shell/QXWin.h"
#include "shell/wads/WadCfgLocation.h"
#include "shell/wads/WadControls.h"

namespace {

// A missing file is created empty, its folders on the user's word. False
// when it could not be created (reported).
bool CreateMissingWadCfg(const std::string& path) {
  const std::string quoted = "\"" + path + "\"";
  if (AskBox("Файл "_cp + quoted +
                 " не найден и будет создан автоматически! Создавать все несуществующие каталоги "
                 "(если таковые "
                 "будут обнаружены)?"_cp,
             ShellCaption, MB_YESNO | MB_ICONSTOP) == IDYES)
    ForceDirectories(ExtractFileDir(path));
  AddErrorMessage(
      "(Загрузка файла "_cp + quoted + ") Файл не найден и будет создан автоматически!"_cp, false);
  try {
    WriteFileAtomic(path, "");
  } catch (const std::exception&) {
    AskBox("Ошибка создания файла "_cp + quoted, ShellCaption, MB_OK | MB_ICONERROR);
    AddErrorMessage("(Создание файла "_cp + quoted + ") Ошибка создания файла!"_cp, false);
    return false;
  }
  AddWarningMessage("Файл "_cp + quoted + " создан!"_cp, false);
  return true;
}

}  // namespace

std::string TQXWin::WadCfgPath() const {
  auto* option = WadControl<TCheckBox>(*this, "CSGwadcfgfile");
  auto* folder = WadControl<TEdit>(*this, "_CSGwadcfgfile");
  return WadCfgFileName(option && option->Checked(), folder ? folder->Text() : std::string(),
                        ProgramDir);
}

void TQXWin::SaveWadCfg() {
  WriteWadCfg(WadCfgPath(), WadGroupCombo(*this)->Items(), WadCfgGroups);
}

void TQXWin::ClearWadCfgEditor() {
  TComboBox* combo = WadGroupCombo(*this);
  WadGroupLines(*this)->Items().Clear();
  ClearPathLines(combo->Items().Count());
  combo->Items().Clear();
  WadCfgGroups.clear();
  // What is on disk is no longer on screen.
  WadCfgShownPath.clear();
}

bool TQXWin::WadCfgEditable() {
  if (!WadCfgShownPath.empty() && WadCfgShownPath == WadCfgPath()) return true;
  CSGwadconfigOPENWADCFGClick(nullptr);
  return false;
}

void TQXWin::CSGwadconfigOPENWADCFGClick(TComponent*) {
  TComboBox* combo = WadGroupCombo(*this);
  ClearPathLines(combo->Items().Count());
  WadCfgShownPath.clear();
  const std::string path = WadCfgPath();
  if (!FileExists(path) && !CreateMissingWadCfg(path)) {
    ClearWadCfgEditor();
    return;
  }
  try {
    ReadWadCfg(path, combo->Items(), WadCfgGroups);
  } catch (const EWadCfgNoData& e) {
    // An empty file is a good start: the user builds its groups.
    WadCfgShownPath = path;
    combo->SetItemIndex(-1);
    UpdateWadConfigButtons();
    ShowException(e);
    return;
  } catch (const std::exception& e) {
    combo->SetItemIndex(-1);
    UpdateWadConfigButtons();
    ShowException(e);
    return;
  }
  WadCfgShownPath = path;
  combo->SetItemIndex(0);
  CSGwadconfigpresetSelect(combo);
}

void TQXWin::CSGwadconfigSAVEWADCFGClick(TComponent*) {
  if (WadCfgEditable()) SaveWadCfg();
}

void TQXWin::BitBtn1Click(TComponent*) {
  std::string folder;
  if (!Dialogs().BrowseForFolder("Укажите каталог,где находиться файл wad.cfg"_cp, folder)) return;
  if (auto* field = WadControl<TEdit>(*this, "_CSGwadcfgfile")) field->SetText(QuoteString(folder));
}
