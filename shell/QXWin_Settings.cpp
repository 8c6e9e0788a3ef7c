// The settings file "kvrt shell.ini": loading (with creation from the
// built-in copy and rebuilding of a broken file), saving, the default paths,
// the two registrations and the options command.
//
// The file is always read and written in the program folder: the compile
// run changes the current folder, so a bare name could land elsewhere.
#include <exception>

#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_GeneralFields.h"
#include "common/qx_ListProc.h"
#include "common/qx_SettingsKeys.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_registry.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"
#include "shell/QXWin.h"
#include "shell/paths/GeneralFieldControls.h"
#include "shell/presets/BuiltInPreset.h"
#include "shell/windows/OptionLists.h"
#include "shell/windows/PrefWin.h"

#ifndef QX_DEVELOPER_CONTACT
#define QX_DEVELOPER_CONTACT "qxpro-dev@example.org"
#endif

const char* const SettingsFileName = "kvrt shell.ini";
const char* const SettingsBackupName = "kvrt shell.ini.bak";

namespace {

// Item i of the list is checked when character i of the option string,
// read as a whole number, is not 0. A character that is no digit, or one
// beyond the list's items, fails the load.
void SetOptionChecks(TCheckListBox* list, const std::string& options) {
  for (std::size_t i = 0; i < options.size(); ++i)
    list->SetChecked(static_cast<int>(i), StrToInt(std::string(1, options[i])) != 0);
}

// The built-in copy written to path; a failure ends the program.
bool WriteBuiltInSettings(const std::string& path) {
  try {
    ExtractResourceToFile("EXEFILE", "INI", path);
    // The preset these settings register comes with them.
    InstallBuiltInPreset(ProgramDir);
    return true;
  } catch (const std::exception&) {
    ErrorBox("Ошибка создания файла \""_cp + path + "\"");
    QuitProgram();
    return false;
  }
}

}  // namespace

std::string TQXWin::SettingsPath() const { return ProgramDir + SettingsFileName; }

bool TQXWin::WriteSettingsFile() {
  if (!settingsLoaded_) return false;
  return SaveListBoxToFile(Ini->Items(), SettingsPath(), false);
}

void TQXWin::CheckGeneralSettings() {
  const TStringList& ini = Ini->Items();
  for (const TGeneralFieldSpec& spec : GeneralFields) {
    const bool required =
        spec.Kind == TGeneralFieldKind::Path || spec.Kind == TGeneralFieldKind::ToolFile;
    if (required && ini.Values(spec.Key).empty())
      throw EConvertError("'' is not a valid integer value");
  }
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (spec.Kind == TGeneralFieldKind::Choice) StrToInt(ini.Values(spec.Key));
}

// Step 4 of the load: the file's values reach the menu, the options window
// and the tray icons. False when the file is broken.
bool TQXWin::ApplySettings() {
  try {
    CheckGeneralSettings();
    const TStringList& ini = Ini->Items();
    for (int n = 1; n <= 7; ++n) {
      const std::string file = ini.Values(SettingsKey::RecentFile(n));
      if (file.empty()) continue;
      FileItems[n - 1]->SetCaption(file);
      FileItems[n - 1]->SetVisible(true);
      (n == 1 ? N17 : FileItems[n - 2])->SetVisible(true);
    }
    for (const TOptionList& list : OptionLists()) {
      if (!list.Loaded) continue;
      *list.Loaded = ini.Values(list.Key);
      SetOptionChecks(PrefWin->*(list.List), *list.Loaded);
    }
    PrefWin->SoundsEnabled->SetChecked(StrToInt(ini.Values(SettingsKey::UseSounds)) != 0);
    TrayCompile->SetIconVisible(OptionOn(GeneralOptions, GeneralOption::CompileTrayIcon) &&
                                AgentWnd != 0);
    TrayIcon->SetMinimizeToTray(OptionOn(GeneralOptions, GeneralOption::MinimizeToTray));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Steps 1 to 5 of the load. rebuilt: the file has been replaced by the
// built-in copy in this load already, so a second failure cannot loop.
bool TQXWin::LoadSettingsOnce(bool& rebuilt) {
  const std::string path = SettingsPath();
  if (!FileExists(path)) {
    if (AskBox(
            "Файл инициализации оболочки \""_cp + path +
                "\" не найден. Дальнейшая работа с программой будет невозможна! Создать файл автоматически?"_cp,
            ShellCaption, MB_YESNO | MB_ICONERROR) != IDYES) {
      QuitProgram();
      return false;
    }
    if (!WriteBuiltInSettings(path)) return false;
  }
  if (!LoadListBoxFromFile(Ini->Items(), path, true)) return false;
  if (ApplySettings()) {
    settingsLoaded_ = true;
    return true;
  }

  const std::string broken = "Ошибка формата файла инициализации оболочки \""_cp + path +
                             "\". Дальнейшая работа с программой будет невозможна!"_cp;
  if (rebuilt) {
    // The built-in copy itself fails: asking again would go round forever.
    ErrorBox(broken);
    QuitProgram();
    return false;
  }
  if (AskBox(broken + " Создать новый корректный файл?"_cp, ShellCaption,
             MB_YESNO | MB_ICONERROR) != IDYES) {
    QuitProgram();
    return false;
  }
  // The user's file goes; a copy of it stays beside the new one.
  CopyFile(path, ProgramDir + SettingsBackupName, false);
  if (!WriteBuiltInSettings(path)) return false;
  rebuilt = true;
  return LoadSettingsOnce(rebuilt);
}

void TQXWin::LoadSettings() {
  if (QuitProgramCalled()) return;
  bool rebuilt = false;
  if (!LoadSettingsOnce(rebuilt)) return;
  RegisterQxpFileType();
  RegisterAgentAutostart();
}

void TQXWin::RegisterQxpFileType() {
  if (!OptionOn(GeneralOptions, GeneralOption::RegisterPresetType)) return;
  try {
    RegisterFileType(ProgramDir + "QXpro.exe", QxpFileKinds[0]);
  } catch (const std::exception&) {
    AddErrorMessage("Регистрация формата qxp завершилась неудачей!"_cp, true);
  }
}

void TQXWin::RegisterAgentAutostart() {
  try {
    SetAutoRun("QXAgent", ProgramDir + "QXAgent.exe", false,
               !OptionOn(GeneralOptions, GeneralOption::AgentAutostart));
  } catch (const std::exception&) {
    AddErrorMessage("Регистрация автозагрузки агента при запуске Windows завершилась неудачей!"_cp,
                    true);
  }
}

bool TQXWin::SaveSettings() {
  TStringList& ini = Ini->Items();
  for (int n = 1; n <= 7; ++n)
    ini.SetValue(SettingsKey::RecentFile(n), FileItems[n - 1]->Caption());
  WriteOptionStrings(ini, *PrefWin);
  ini.SetValue(SettingsKey::UseSounds, PrefWin->SoundsEnabled->Checked() ? "1" : "0");
  return WriteSettingsFile();
}

void TQXWin::LoadToolFileNames(bool fromDescription) {
  const TStringList& source = fromDescription ? CONFIG->Items() : Ini->Items();
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (spec.Kind == TGeneralFieldKind::ToolFile)
      GeneralFieldEdit(*this, spec.Field)->SetText(source.Values(spec.Key));
}

void TQXWin::DefaultCompilePathes() {
  ConfigModified = false;
  try {
    LoadToolFileNames(OptionOn(GeneralOptions, GeneralOption::ExeNamesFromDescription));
    const TStringList& ini = Ini->Items();
    for (const TGeneralFieldSpec& spec : GeneralFields)
      if (spec.Kind != TGeneralFieldKind::ToolFile)
        if (TEdit* edit = GeneralFieldEdit(*this, spec.Field)) edit->SetText(ini.Values(spec.Key));
    // Last: a choice that is no number stops here, the texts all set.
    for (const TGeneralFieldSpec& spec : GeneralFields)
      if (TComboBox* choice = GeneralFieldChoice(*this, spec.Field))
        choice->SetItemIndex(StrToInt(ini.Values(spec.Key)));
  } catch (const std::exception&) {
    ErrorBox("Ошибка в TQXWin.DefaultCompilePathes!Срочно сообщите разработчику на "_cp +
             QX_DEVELOPER_CONTACT);
  }
}

void TQXWin::N16Click(TComponent*) {
  // Lines changed in memory since the last save would be lost by a reload:
  // the settings are reloaded only while the file holds them.
  bool onDisk = WriteSettingsFile();
  if (onDisk) {
    LoadSettings();
    if (QuitProgramCalled()) return;
  }
  if (PrefWin->ShowModal() == mrOk) onDisk = SaveSettings();
  if (onDisk) LoadSettings();
}
