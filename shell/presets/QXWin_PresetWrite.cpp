// Writing presets: a full preset (general block, the five tool blocks, the
// texture include list and the batch template) or one tool's block, each
// saved whole so a failed save leaves the old file as it was.
#include "common/qx_ListProc.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "common/qx_qxpspc.h"
#include "common/qx_stages.h"
#include "platform/os/Files.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/NumEdit.h"
#include "shell/QXWin.h"
#include "shell/paths/GeneralFieldControls.h"
#include "shell/presets/PresetFileName.h"
#include "shell/presets/PresetLines.h"
#include "shell/toolpages/ToolSheetSearch.h"
#include "shell/toolpages/ToolTags.h"
#include "shell/windows/BatFormWin.h"

namespace {

// Looks the texture include list box up on the window by its component name. It returns that box's
// items, or nullptr when the window has no such list box, so the WADS block is then written with
// no lines between its brackets.
const TStringList* WadIncludeLines(TQXWin& win) {
  auto* wads = dynamic_cast<TListBox*>(win.FindComponent("_CSGWadincludeList"));
  return wads ? &wads->Items() : nullptr;
}

// Frames the lines between "[name]" and "[END_name]". A null list still gives both bracket lines:
// AddBlock(d, "WADS", nullptr) adds "[WADS]" then "[END_WADS]".
void AddBlock(TStringList& dest, const std::string& name, const TStringList* lines) {
  dest.Add("[" + name + "]");
  if (lines)
    for (int i = 0; i < lines->Count(); ++i) dest.Add(lines->Get(i));
  dest.Add("[END_" + name + "]");
}

// Every preset file starts with these three lines: the first file-kind marker, the description
// format version and the kind, which is "FULL_PST" or a tool's compiler name plus "_PST".
void AddHeader(TStringList& dest, const std::string& kind) {
  dest.Add(QxpFileKinds[0]);
  dest.Add("Formatver=" + DescriptionFormatVer);
  dest.Add("Formattype=" + kind);
}

char StateOf(const TControl* control) { return HasTagBit(control, TagActive) ? '+' : '-'; }

// The state and value a description line records; false for a control of
// another kind than the line names, which has nothing to give.
bool ControlState(const std::string& kind, TControl* control, char& state, std::string& value) {
  // A check box records only its Checked state as '+' or '-'. It gives no value, so value keeps
  // whatever the caller passed in.
  if (kind == "CH") {
    auto* box = dynamic_cast<TCheckBox*>(control);
    if (!box) return false;
    state = box->Checked() ? '+' : '-';
    return true;
  }
  // Every other kind takes its state from the TagActive bit, which the option-box rules keep, and
  // its value from the control's content.
  state = StateOf(control);
  if (kind == "ED") {
    auto* edit = dynamic_cast<TEdit*>(control);
    if (!edit) return false;
    value = edit->Text();
  } else if (kind == "NE") {
    auto* edit = dynamic_cast<TPBNumEdit*>(control);
    if (!edit) return false;
    value = FloatToStr(edit->Value());
  } else if (kind == "SP") {
    auto* spin = dynamic_cast<TSpinEdit*>(control);
    if (!spin) return false;
    value = IntToStr(spin->Value());
  } else if (kind == "CO") {
    auto* combo = dynamic_cast<TComboBox*>(control);
    if (!combo) return false;
    // A drop-down list records its item index and an editable combo records its text.
    // InstallToolOptions reads a default back the same two ways.
    value = combo->Style() == TComboBoxStyle::csDropDownList ? IntToStr(combo->ItemIndex())
                                                             : combo->Text();
  } else {
    // A kind this function does not know has nothing to record, and the caller drops the line.
    return false;
  }
  return true;
}

// Creates the folder first, so a missing preset folder does not make the save fail. The result is
// SaveListBoxToFile's, and both callers register a preset only when it is true.
bool SavePresetLines(const TStringList& lines, const std::string& folder,
                     const std::string& fileName) {
  ForceDirectories(folder);
  return SaveListBoxToFile(lines, AddTrailingBackslash(folder) + fileName, false);
}

}  // namespace

// Copies in Src's order. With both flags true, Dest ends up holding exactly Src's old items and
// Src ends up empty.
void TQXWin::CopyListItems(TStringList& Dest, TStringList& Src, bool ClearDestFirst,
                           bool ClearSrcAfter) {
  if (ClearDestFirst) Dest.Clear();
  for (int i = 0; i < Src.Count(); ++i) Dest.Add(Src.Get(i));
  if (ClearSrcAfter) Src.Clear();
}

// ProgramVer gets the block's fixed version. Version-kind fields are skipped, so the version never
// comes from the form.
void TQXWin::WriteGeneralBlock(TStringList& Dest) {
  // The fields as they stand, empty ones too.
  TQXPgeneralBlock block;
  block.ProgramVer = GeneralBlockVersion;
  for (const TGeneralFieldSpec& spec : GeneralFields)
    if (spec.Kind != TGeneralFieldKind::Version)
      block.SetValue(spec.Field, GeneralFieldText(*this, spec.Field));
  block.WriteTo(Dest);
}

// Writes the header lines, then walks the tool's description. Each "@" line is copied as it stands
// and selects the group box it names. Each later control line is rewritten with its control's
// current state and value. Lines that come before any group, or whose lead IsControlLead rejects,
// are skipped. With Append false, Dest is cleared first.
void TQXWin::WriteToolPresetBlock(TStringList& Dest, int Tool, const std::string& Name,
                                  bool Append) {
  if (!Append) Dest.Clear();
  const std::string& block = CompilerNames[Tool];
  const TStringList& description = ToolCfgLists[Tool]->Items();
  Dest.Add("[" + block + "]");
  Dest.Add("Name=" + Name);
  Dest.Add("Drovan Type=" + DrovanType->Text());
  Dest.Add(std::string("Use=") + (UseBoxes[Tool]->Checked() ? "1" : "0"));
  TWinControl* group = nullptr;
  for (int i = 0; i < description.Count(); ++i) {
    const std::string& line = description.Get(i);
    if (line.empty()) continue;
    if (line[0] == '@') {
      Dest.Add(line);
      // A group box is looked for only among the page's direct children, while a control is looked
      // for anywhere inside its group (the recursive search below).
      group =
          AsFilledContainer(FindControlByNumber(Pages[Tool], ParseComponentNumber(line), false));
      continue;
    }
    if (!IsControlLead(line[0]) || !group) continue;
    // The binding has refused a line naming no control; such a line has no
    // state to keep and is left out.
    TControl* control = FindControlByNumber(group, ParseComponentNumber(line), true);
    char state = '-';
    std::string value;
    if (!control || !ControlState(PresetLineKind(line), control, state, value)) continue;
    Dest.Add(PresetOptionLine(line, state, value));
  }
  Dest.Add("[END_" + block + "]");
}

// An empty FileName asks NewPresetFileName for a new name in FullPresetNameRange inside Folder. A
// given name goes through PresetFileNameOf instead.
bool TQXWin::SaveFullPreset(const std::string& Name, const std::string& Folder,
                            const std::string& FileName, bool Register) {
  const std::string file = FileName.empty() ? NewPresetFileName(Folder, FullPresetNameRange)
                                            : PresetFileNameOf(FileName);
  TStringList lines;
  AddHeader(lines, "FULL_PST");
  WriteGeneralBlock(lines);
  // Tools 1 to 5 in turn. Append is true so each block follows the previous one instead of
  // clearing the list.
  for (int tool = 1; tool <= 5; ++tool) WriteToolPresetBlock(lines, tool, Name, true);
  AddBlock(lines, "WADS", WadIncludeLines(*this));
  AddBlock(lines, "BATTMPL", &BatFormWin->BatList->Items());
  const bool saved = SavePresetLines(lines, Folder, file);
  // A preset that did not reach its file is neither shown nor registered.
  if (!saved) return false;
  // The status bar's second panel shows the file just written.
  StatusBar->Panels(1).SetText(file);
  if (Register) RegisterPreset("FULL_PST", Name, file);
  return true;
}

// Works like SaveFullPreset with a single tool block and no general or batch blocks. Only a CSG
// tool preset also carries the WADS list. The status bar is left as it was.
bool TQXWin::SaveToolPreset(int Tool, const std::string& Name, const std::string& Folder,
                            const std::string& FileName, bool Register) {
  const std::string file = FileName.empty() ? NewPresetFileName(Folder, ToolPresetNameRange)
                                            : PresetFileNameOf(FileName);
  const std::string kind = CompilerNames[Tool] + "_PST";
  TStringList lines;
  AddHeader(lines, kind);
  WriteToolPresetBlock(lines, Tool, Name, true);
  if (Tool == STAGE_CSG) AddBlock(lines, "WADS", WadIncludeLines(*this));
  if (!SavePresetLines(lines, Folder, file)) return false;
  if (Register) RegisterPreset(kind, Name, file);
  return true;
}
