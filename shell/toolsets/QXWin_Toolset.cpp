// Choosing the toolset: its description loaded and the five tool pages
// bound to it, a broken description replaced by the built-in copy on the
// user's word, and the toolset combo's handlers.
#include <exception>

#include "common/qx_Dialogs.h"
#include "common/qx_ListProc.h"
#include "common/qx_SettingsKeys.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/SetOtherKVRTwin.h"

namespace {}  // namespace

void TQXWin::SelectToolset(const std::string& Name, bool SetDefaults, bool AskSave) {
  const std::string fileName = Name + ".dvn";
  if (AskSave && !AskSaveChanges()) return;
  PrevToolsetIndex = DrovanType->ItemIndex();
  StatusBar->Panels(5).SetText(DrovanType->Text());
  ConfigModified = true;

  const std::string path = ToolsetDescriptionPath(fileName);
  for (bool restored = false;; restored = true) {
    bool broken = false;
    try {
      if (!LoadToolsetDescription(path)) return;
    } catch (const EToolsetFormatError&) {
      broken = true;
    }
    if (!broken && InstallToolset(SetDefaults)) return;

    const std::string text = "Ошибка формата файла конфигурирования дрована \""_cp + fileName +
                             "\". Дальнейшая работа с программой будет невозможна!"_cp;
    if (restored) {
      // The built-in copy itself fails: asking again would go round forever.
      ErrorBox(text);
      QuitProgram();
      return;
    }
    if (AskBox(text + " Создать новый корректный файл?"_cp, ShellCaption,
               MB_YESNO | MB_ICONERROR) != IDYES) {
      QuitProgram();
      return;
    }
    // The user's file goes; a copy of it stays beside the new one.
    CopyFile(path, path + ".bak", false);
    try {
      RestoreBuiltInDescription(path);
    } catch (const std::exception&) {
      AskBox("Ошибка создания файла \""_cp + fileName + "\"", ShellCaption,
             MB_RETRYCANCEL | MB_ICONERROR);
      QuitProgram();
      return;
    }
    // Loaded and bound once more, so no page stays half bound.
  }
}

bool TQXWin::InstallToolset(bool SetDefaults) {
  try {
    if (OptionOn(GeneralOptions, GeneralOption::ExeNamesOnToolsetChange)) LoadToolFileNames(true);
    Ini->Items().SetValue(SettingsKey::DrovanVersion, DrovanType->Text());
    for (int tool = 1; tool <= 5; ++tool) InstallToolOptions(tool, SetDefaults);
    if (auto* wads = dynamic_cast<TListBox*>(FindComponent("_CSGWadincludeList")))
      ClearListBox(wads->Items());
    ShowToolsetInfo();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TQXWin::DrovanTypeSelect(TComponent*) {
  if (SameTextOem(DrovanType->Text(), "Другая"_cp)) {
    // Nothing is loaded either way; the window's OK opens the batch-template
    // editor.
    if (Application->EnsureForm(SetOtherKVRTwin)->ShowModal() == mrOk) BatFormWin->ShowModal();
    DrovanType->SetItemIndex(PrevToolsetIndex);
    return;
  }
  const int index = DrovanType->ItemIndex();
  if (index == PrevToolsetIndex) return;
  SelectToolset(DrovanType->Text(), false, false);
  PrevToolsetIndex = index;
}

void TQXWin::DrovanTypeCloseUp(TComponent*) {
  for (int stage = 1; stage <= 5; ++stage) {
    TCheckBox* use = UseBoxes[stage];
    if (use->OnClick) use->OnClick(use);
  }
}
