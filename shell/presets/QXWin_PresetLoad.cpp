// Loading a preset file into the main window: the header and version
// checks, the tool blocks its kind calls for, the texture include list, the
// batch template and, for a full preset, the paths and game values.
#include <exception>

#include "common/qx_CfgBlocks.h"
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_GeneralFields.h"
#include "common/qx_ListProc.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_StrCase.h"
#include "common/qx_ValTypesProc.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/NumEdit.h"
#include "shell/QXWin.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batchimport/BatImport.h"
#include "shell/batfiles/BatTemplateMarkers.h"
#include "shell/batfiles/BatTemplateOrder.h"
#include "shell/paths/GeneralFieldControls.h"
#include "shell/presets/PresetFileName.h"
#include "shell/presets/PresetKinds.h"
#include "shell/presets/PresetLines.h"
#include "shell/toolpages/ToolSheetSearch.h"
#include "shell/toolpages/ToolTags.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/SelBatLinesWin.h"

namespace {

// A preset that cannot be applied as it stands.
class EPresetFormatError : public Exception {
 public:
  using Exception::Exception;
};

template <class T>
T* As(TControl* control, const std::string& line) {
  auto* typed = dynamic_cast<T*>(control);
  if (!typed)
    throw EPresetFormatError("Control " + control->Name() + " does not take the line \"" + line +
                             "\"");
  return typed;
}

bool EndsWithBat(const std::string& name) {
  return name.size() >= 4 && SameTextOem(name.substr(name.size() - 4), ".BAT");
}

// "Formatver" with a point or a comma as the decimal separator.
bool ReadFormatVersion(const std::string& text, Extended& value) {
  if (text.empty()) return false;
  return TryStrToFloat(ReplaceChar(text, '.', ','), value);
}

int StageOfBlockStart(const std::string& line) {
  const std::string upper = OemUpperCase(line);
  const std::string name = upper.size() >= 4 ? upper.substr(1, 3) : std::string();
  if (name == "CSG") return STAGE_CSG;
  if (name == "BSP") return STAGE_BSP;
  if (name == "VIS" && line[3] == 'S') return STAGE_VIS;
  if (name == "NET") return STAGE_NETVIS;
  if (name == "RAD") return STAGE_RAD;
  return STAGE_NONE;
}

// Where a batch interpreter started from the file's folder would be: the
// folder as a full path, the current one (the program folder) in front of
// a relative one.
std::string BatFileFolder(const std::string& path) {
  const std::string folder = ExtractFileDir(path);
  if (IsAbsolutePath(folder)) return folder;
  try {
    return GetCurrentDir() + folder;
  } catch (const Exception&) {
    return {};  // the relative map paths stay as written
  }
}

bool HoldsToolBlock(const TStringList& lines) {
  for (int tool = 1; tool <= 5; ++tool)
    if (lines.IndexOf("[" + CompilerNames[tool] + "]") >= 0) return true;
  return false;
}

void SetActive(TControl* control, bool on) { SetTagBit(control, TagActive, on); }

// The state rule of edits and numeric edits: a saved "+" is active and
// follows the use box, a saved "-" only switches off on a page out of use.
// An active edit on a page out of use stays active, so that turning the
// page on brings it back as it was saved.
void ApplyEditState(TControl* control, char state, bool inUse) {
  if (state == '+') {
    control->SetEnabled(inUse);
    SetActive(control, true);
  } else if (state == '-' && !inUse) {
    control->SetEnabled(false);
    SetActive(control, false);
  }
}

void ApplyOnOffState(TControl* control, bool on, bool inUse) {
  control->SetEnabled(on && inUse);
  SetActive(control, on);
}

}  // namespace

void TQXWin::ApplyToolPresetBlock(TStringList& Block) {
  if (Block.Count() == 0) return;
  const int tool = StageOfBlockStart(Block.Get(0));
  if (tool == STAGE_NONE) throw EPresetFormatError("No tool block: \"" + Block.Get(0) + "\"");
  TTabSheet* sheet = Pages[tool];
  TCheckBox* use = UseBoxes[tool];

  const int index = DrovanType->Items().IndexOf(Block.Values("Drovan Type"));
  if (index != DrovanType->ItemIndex()) {
    if (index == -1)
      throw EPresetFormatError("Unknown toolset \"" + Block.Values("Drovan Type") + "\"");
    DrovanType->SetItemIndex(index);
    // No save question in the middle of a load: it would save or keep a
    // half-applied configuration. The callers ask before they load.
    SelectToolset(DrovanType->Text(), false, false);
  }

  PagesInstalled = false;
  use->SetChecked(StrToInt(Block.Values("Use")) != 0);
  PagesInstalled = true;

  const bool inUse = use->Checked();
  const std::string numberContext =
      "Загрузка конфигурации из \""_cp + StatusBar->Panels(1).Text() + "\"";
  const std::string comboContext =
      "Установка опции конфигурации компиляции \""_cp + Block.Values("Name") + "\"";
  TWinControl* group = nullptr;
  for (int i = 0; i < Block.Count(); ++i) {
    const std::string& line = Block.Get(i);
    if (line.empty()) continue;
    const char lead = line[0];
    if (lead == '@') {
      TControl* found = FindComponentByNumber(sheet, ParseComponentNumber(line), false);
      group = found ? AsFilledContainer(found) : nullptr;
      if (!group) throw EPresetFormatError("No page for \"" + line + "\"");
      continue;
    }
    if (!IsControlLead(lead)) continue;
    const std::string kind = PresetLineKind(line);
    if (kind.empty()) continue;
    if (!group) throw EPresetFormatError("Line before the first page: \"" + line + "\"");
    TControl* control = FindComponentByNumber(group, ParseComponentNumber(line), true);
    if (!control) throw EPresetFormatError("No control for \"" + line + "\"");
    const char state = line.size() > 3 ? line[3] : ' ';
    const std::string value = CopyAfterChar(line, "=");
    if (kind == "CH") {
      auto* box = As<TCheckBox>(control, line);
      box->SetEnabled(inUse);
      SetActive(box, true);
      box->SetChecked(state == '+');
    } else if (kind == "ED") {
      auto* edit = As<TEdit>(control, line);
      ApplyEditState(edit, state, inUse);
      edit->SetText(value);
    } else if (kind == "NE") {
      auto* edit = As<TPBNumEdit>(control, line);
      ApplyEditState(edit, state, inUse);
      // Stored with the system's comma; a point, as batch files write it, is read too.
      edit->SetValue(static_cast<double>(
          StrToFloatDotChecked(GetField(line, 2, '='), numberContext, edit->Value())));
    } else if (kind == "SP") {
      auto* spin = As<TSpinEdit>(control, line);
      const std::string before = i > 0 ? Block.Get(i - 1) : std::string();
      const bool optionOn =
          before.size() > 3 && before[0] >= '0' && before[0] <= '4' && before[3] == '+';
      ApplyOnOffState(spin, state == '+' || optionOn, inUse);
      spin->SetValue(StrToIntChecked(value, 0, numberContext));
    } else {
      auto* combo = As<TComboBox>(control, line);
      ApplyOnOffState(combo, state == '+', inUse);
      if (lead >= '0' && lead <= '4') SetActive(combo, true);
      if (combo->Style() == TComboBoxStyle::csDropDownList)
        combo->SetItemIndex(StrToIntChecked(value, 0, comboContext));
      else if (combo->Style() == TComboBoxStyle::csOwnerDrawFixed)
        combo->SetItemIndex(combo->Items().IndexOf(value));
      else
        combo->SetText(value);
    }
  }
  // The group the block chose shows its lines.
  if (tool == STAGE_CSG) CSGwadconfigpresetSelect(nullptr);
}

bool TQXWin::ReadBatPreset(const std::string& Path, TStringList& Lines, TStringList& Template) {
  const std::string quotedPath = "\"" + Path + "\"";
  const std::string loadContext = "(Загрузка файла "_cp + quotedPath + ") ";
  TStringList file;
  LoadListBoxFromFile(file, Path, false);
  if (file.Count() == 0) return false;
  RemoveMarkerLines(file, "Загрузка файла "_cp + quotedPath);
  // The import works on the lines apart and puts them into the line-choice
  // window's list once at the end: each pass through the list box costs
  // the whole list's display.
  TBatLineList lines;
  lines.reserve(static_cast<std::size_t>(file.Count()));
  for (const std::string& line : file.Lines()) lines.push_back({line});
  TCheckListBox* batLines = Application->EnsureForm(SelBatLinesWin)->BatLines;
  if (!ImportBatLines(lines, Lines, "Преобразование файла "_cp + quotedPath + " в QXP-формат"_cp,
                      DrovanType->Text(), BatFileFolder(Path))) {
    WriteBatLines(*batLines, lines);
    NewConfigAfterFailedImport();
    PresetLoadRenewed = true;
    return false;
  }
  const bool outOfOrder = RestoreBatTemplateOrder(lines);
  WriteBatLines(*batLines, lines);
  if (outOfOrder) {
    AddErrorMessage(loadContext + "Неверный порядок запуска компиляторов!"_cp, true);
    AddWarningMessage(loadContext + "Порядок запуска компиляторов исправлен"_cp, false);
  }
  // The file's own lines make the template, markers where its chosen
  // launch lines stood; it replaces the one on screen only once the
  // converted preset has passed the loader's checks.
  std::vector<std::string> kept;
  kept.reserve(lines.size());
  for (TBatLine& line : lines) kept.push_back(std::move(line.Text));
  Template.AssignLines(std::move(kept));
  RepairTemplateMarkers(Template, "Загрузка файла "_cp + quotedPath);
  return true;
}

bool TQXWin::ReadQxpPreset(const std::string& Path, const std::string& File, TStringList& Lines,
                           const std::function<void(bool, const std::string&)>& FormatError) {
  const std::string loadContext = "(Загрузка файла \""_cp + Path + "\") ";
  LoadListBoxFromFile(Lines, Path, false);
  const std::string version = Lines.Values("Formatver");
  Extended versionValue = 0;
  if (!ReadFormatVersion(version, versionValue)) {
    FormatError(true, "Ошибка формата qxp"_cp);
    return false;
  }
  if (versionValue > 1.0L) {
    const std::string quotedFile = "\"" + File + "\"";
    ErrorBox("Формат файла имеет более позднюю версию! (Версия формата файла "_cp + quotedFile +
             " - " + version + ", максимальная версия, поддерживаемая программой - "_cp + "1.0" +
             ").");
    AddErrorMessage(loadContext +
                        "Формат файла имеет более позднюю версию! Версия формата файла "_cp +
                        quotedFile + " - " + version +
                        ", максимальная версия, поддерживаемая программой - "_cp + "1.0" + ".",
                    false);
    return false;
  }
  return true;
}

void TQXWin::ReportPresetFormatError(const std::string& Kind, const std::string& Name,
                                     const std::string& Path, bool Registered, bool WithLine,
                                     const std::string& Line) {
  const std::string quotedPath = "\"" + Path + "\"";
  if (Registered) {
    const std::string question = "Файл "_cp + quotedPath +
                                 " быстрого сохранения конфигурации компиляции \""_cp + Name +
                                 "\" имеет неверный формат. Удалить настройку?"_cp;
    if (AskBox(question, ShellCaption, MB_YESNO | MB_ICONERROR) == IDYES) {
      DeletePreset(Kind, Name);
      SendPresetListToAgent();
    }
  } else {
    ErrorBox("Неверный формат файла "_cp + quotedPath);
  }
  if (WithLine) AddErrorMessage("(Загрузка файла "_cp + quotedPath + ") " + Line, false);
}

void TQXWin::ApplyPresetLines(TStringList& Lines, int KindIndex, const std::string& File,
                              const std::string& Path) {
  const bool full = KindIndex == 0;
  TStringList block;
  for (int tool = 1; tool <= 5; ++tool) {
    if (!full && KindIndex != tool) continue;
    block.Clear();
    ExtractCfgBlock(block, Lines, CompilerNames[tool], true, true);
    if (block.Count() == 0) {
      InstallToolOptions(tool, true);
      // A batch file runs the stages it launches, and no other.
      if (full && PresetIsBat) UseBoxes[tool]->SetChecked(false);
    } else {
      ApplyToolPresetBlock(block);
    }
  }
  // The file's list stands for the whole include list, so a preset loaded
  // twice does not list its wads twice.
  block.Clear();
  if (ExtractCfgBlock(block, Lines, "WADS", false, true) >= 0) {
    if (auto* wads = dynamic_cast<TListBox*>(FindComponent("_CSGWadincludeList")))
      wads->Items().Assign(block);
  }
  // Only a file with its own template replaces the one on screen.
  block.Clear();
  if (ExtractCfgBlock(block, Lines, "BATTMPL", false, true) >= 0) {
    BatFormWin->BatList->Items().Assign(block);
    CheckBatTemplatePlaceholders(BatFormWin->BatList, "Загрузка файла \""_cp + Path + "\"");
  }
  if (!full) return;
  // Tested for "0": a position the settings string does not reach counts
  // as on and keeps the paths.
  const bool keep = !OptionOff(GeneralOptions, GeneralOption::KeepPathsOnPresetLoad);
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (spec.KeptOnPresetLoad && !keep)
      if (TEdit* edit = GeneralFieldEdit(*this, spec.Field)) edit->SetText(Lines.Values(spec.Key));
  // Those the preset always gives: the texts, then the choices.
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (!spec.KeptOnPresetLoad)
      if (TEdit* edit = GeneralFieldEdit(*this, spec.Field)) edit->SetText(Lines.Values(spec.Key));
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (TComboBox* choice = GeneralFieldChoice(*this, spec.Field))
      if (!spec.KeptOnPresetLoad || !keep)
        choice->SetItemIndex(StrToIntChecked(Lines.Values(spec.Key), 0, "Загрузка "_cp + File));
}

bool TQXWin::LoadPresetFile(const std::string& Kind, const std::string& Name,
                            const std::string& Folder, const std::string& FileName,
                            bool ResetGeneral) {
  PresetLoadRenewed = false;
  // The kind of the current file, back when this one is refused: Save
  // writes the current file in its own kind.
  const bool wasBat = PresetIsBat;
  PresetIsBat = EndsWithBat(FileName);
  const bool registered = FileName.empty();
  const std::string file = registered ? GetPresetFileName(Kind, Name) : PresetFileNameOf(FileName);
  TempList->Items().Clear();
  const std::string path = AddTrailingBackslash(Folder) + file;

  if (file.empty() || !FileExists(path)) {
    const std::string text = "Файл \""_cp + path + "\" не найден!"_cp;
    AskBox(text, ShellCaption, MB_OK | MB_ICONERROR);
    AddErrorMessage("(Загрузка файла \""_cp + file + "\") " + text, false);
    PresetIsBat = wasBat;
    return false;
  }

  // A file that fails to load leaves the caption and the status bar as
  // they were: it does not become the current file.
  const std::string oldCaption = Caption();
  const std::string oldPanel = StatusBar->Panels(1).Text();
  SetCaption(ShellCaption + " [" + file + "]");
  auto fail = [&]() {
    SetCaption(oldCaption);
    StatusBar->Panels(1).SetText(oldPanel);
    PresetIsBat = wasBat;
    return false;
  };
  auto formatError = [&](bool withLine, const std::string& line) {
    ReportPresetFormatError(Kind, Name, path, registered, withLine, line);
  };

  TStringList lines;
  TStringList batTemplate;
  if (PresetIsBat) {
    if (!ReadBatPreset(path, lines, batTemplate)) return PresetLoadRenewed ? false : fail();
  } else if (!ReadQxpPreset(path, file, lines, formatError)) {
    return fail();
  }

  const std::string type = lines.Values("Formattype");
  const int kindIndex = PresetKindIndex(type);
  if (lines.Count() == 0 || !SameTextOem(lines.Get(0), QxpFileKinds[0]) || kindIndex < 0) {
    formatError(!registered, "Ошибка формата qxp"_cp);
    return fail();
  }
  const bool full = kindIndex == 0;
  // A full preset holds the pages: one without any of their blocks (cut
  // short, or garbage behind its header) would only put defaults there.
  if (full && !HoldsToolBlock(lines)) {
    formatError(!registered, "Ошибка формата qxp!"_cp);
    return fail();
  }
  // Only a file that has passed its checks changes what is on screen.
  if (ResetGeneral) ResetGeneralPage();
  if (full) StatusBar->Panels(1).SetText(file);
  if (PresetIsBat) BatTemplateList->Assign(batTemplate);

  try {
    ApplyPresetLines(lines, kindIndex, file, path);
  } catch (const Exception&) {
    // A broken block; other failures are faults of the program, not of the
    // file, and reach the application's error box.
    formatError(!registered, "Ошибка формата qxp!"_cp);
    fail();
    // The pages hold part of the file: a fresh untitled configuration
    // instead of a mixture.
    ConfigModified = false;
    MMenuNewFileClick(nullptr);
    PresetLoadRenewed = true;
    return false;
  }
  return true;
}
