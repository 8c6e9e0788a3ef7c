// Binding a tool block of the loaded description to its sheet: each line
// names a group box by page number or a control inside it by component
// number, and sets its limits, default and marks.
#include <string>

#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "common/qx_ValTypesProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/NumEdit.h"
#include "shell/QXWin.h"
#include "shell/toolpages/ToolBindError.h"
#include "shell/toolpages/ToolSheetSearch.h"
#include "shell/toolpages/ToolTags.h"

namespace {

// Casts the control to the type the line's kind requires. A mismatch throws EToolBindError naming
// the control and the line, so one bad description line stops binding the whole sheet.
template <class T>
T* As(TControl* control, const std::string& line) {
  auto* typed = dynamic_cast<T*>(control);
  if (!typed)
    throw EToolBindError("Control " + control->Name() + " does not take the line \"" + line + "\"");
  return typed;
}

// Both bounds as described. The numeric edit refuses a minimum above its
// current maximum, so a minimum refused before the maximum moved is set
// once more after it.
void SetNumBounds(TPBNumEdit* edit, double minValue, double maxValue) {
  // Example: the current range is 0..10 and the description asks for 20..50. SetMinValue(20) is
  // refused because 20 is above the maximum 10, SetMaxValue(50) is accepted, and the retry then
  // sets the minimum to 20.
  edit->SetMinValue(minValue);
  edit->SetMaxValue(maxValue);
  if (edit->MinValue() != minValue) edit->SetMinValue(minValue);
}

// TagDescribed records that a description line bound the control. TagActive is set only when
// asked, so a value control starts inactive until its option box activates it.
void MarkBound(TControl* control, bool active) {
  SetTagBit(control, TagDescribed, true);
  if (active) SetTagBit(control, TagActive, true);
}

}  // namespace

// A zero low byte shows an error dialog but does not stop the search. The result is also kept in
// FoundControl.
TControl* TQXWin::FindComponentByNumber(TWinControl* Container, int Number, bool Recursive) {
  FoundControl = nullptr;
  if (TagLowByte(Number) == 0)
    AskBox("Component number is null", "Error during finding component", MB_OK | MB_ICONERROR);
  FoundControl = FindControlByNumber(Container, Number, Recursive);
  return FoundControl;
}

// Clears the described flags, then walks the block. An "@" line selects a group box on the sheet,
// and a line led by '#', '~' or '0' to '4' binds a control inside the current group. Other lines
// are ignored. Any inconsistency throws EToolBindError, and controls that no line bound are
// disabled at the end.
void TQXWin::InstallToolOptions(int Tool, bool SetDefaults) {
  if (Tool < 1 || Tool > 5) throw EToolBindError("No tool " + std::to_string(Tool));
  TTabSheet* sheet = Pages[Tool];
  TCheckBox* use = UseBoxes[Tool];
  const TStringList& block = ToolCfgLists[Tool]->Items();
  const std::string context = "Настройка опций компилятора "_cp + sheet->Name();

  // PagesInstalled is false while the use box changes, so the CSG and RAD use-box handlers skip
  // SetPageEnabled during the change.
  PagesInstalled = false;
  // With defaults set, every tool except 4 starts in use. Tool 4 is unchecked only after its
  // controls are bound.
  if (SetDefaults && Tool != 4) use->SetChecked(true);
  PagesInstalled = true;

  ResetDescribedFlags(sheet, true, SetDefaults);

  TWinControl* group = nullptr;
  for (int i = 0; i < block.Count(); ++i) {
    const std::string line = block.Get(i);
    if (line.empty()) throw EToolBindError("Empty line in the " + sheet->Name() + " block");
    const char lead = line[0];
    if (lead == '@') {
      const int page = ParseComponentNumber(line);
      TControl* found = FindComponentByNumber(sheet, page, false);
      // The null check comes after the search, so FindComponentByNumber's dialog appears before
      // the throw.
      if (TagLowByte(page) == 0) throw EToolBindError("Page number is null: \"" + line + "\"");
      group = found ? AsFilledContainer(found) : nullptr;
      if (!group) throw EToolBindError("No page " + std::to_string(page) + " on " + sheet->Name());
      MarkBound(group, true);
      continue;
    }
    if (lead != '#' && lead != '~' && (lead < '0' || lead > '4')) continue;
    const int number = ParseComponentNumber(line);
    if (!group) throw EToolBindError("Line before the first page: \"" + line + "\"");
    TControl* control = FindComponentByNumber(group, number, true);
    if (TagLowByte(number) == 0) throw EToolBindError("Component number is null: \"" + line + "\"");
    if (!control) {
      AskBox("Component pointer is null", "Error during install drovan cfg", MB_OK | MB_ICONERROR);
      throw EToolBindError("Component pointer is null: \"" + line + "\"");
    }
    // The kind is the two characters after the lead: "1CH+" gives kind "CH" and state '+' at index
    // 3. The value is the text after '='.
    const std::string kind = line.substr(1, 2);
    const std::string value = CopyAfterChar(line, "=");
    const bool digitLead = lead >= '0' && lead <= '4';
    if (kind == "CH") {
      auto* box = As<TCheckBox>(control, line);
      // A check box is enabled only while its tool's use box is checked.
      box->SetEnabled(use->Checked());
      if (SetDefaults) box->SetChecked(line.size() > 3 && line[3] == '+');
      MarkBound(box, true);
    } else if (kind == "ED") {
      auto* edit = As<TEdit>(control, line);
      MarkBound(edit, false);
      if (SetDefaults) {
        // An ED value is "length|text": "32|base" gives a maximum length of 32 and the text
        // "base". 1024 is passed as the fallback length.
        edit->SetMaxLength(GetFieldInt(value, 1, '|', 1024, context));
        edit->SetText(GetField(value, 2, '|'));
      }
    } else if (kind == "NE") {
      auto* edit = As<TPBNumEdit>(control, line);
      MarkBound(edit, false);
      // NE fields are separated by spaces: length, minimum, maximum, default. "5 0.5 10 1.5" gives
      // length 5, range 0.5 to 10 and value 1.5.
      edit->SetMaxLength(GetFieldInt(value, 1, ' ', 0, context));
      const double minValue = static_cast<double>(GetFieldFloat(value, 2, ' ', 0, context));
      const double maxValue = GetFieldInt(value, 3, ' ', 0, context);
      SetNumBounds(edit, minValue, maxValue);
      // The default falls back to the minimum just set.
      if (SetDefaults)
        edit->SetValue(
            static_cast<double>(GetFieldFloat(value, 4, ' ', edit->MinValue(), context)));
    } else if (kind == "SP") {
      auto* spin = As<TSpinEdit>(control, line);
      MarkBound(spin, false);
      spin->SetMaxLength(GetFieldInt(value, 1, ' ', 0, context));
      spin->SetMinValue(GetFieldInt(value, 2, ' ', 0, context));
      spin->SetMaxValue(GetFieldInt(value, 3, ' ', 0, context));
      if (SetDefaults) spin->SetValue(GetFieldInt(value, 4, ' ', spin->MinValue(), context));
    } else if (kind == "CO") {
      auto* combo = As<TComboBox>(control, line);
      // A combo is active unless its line is led by '#'. Only digit-led combos follow the use box.
      MarkBound(combo, lead != '#');
      if (digitLead) combo->SetEnabled(use->Checked());
      if (SetDefaults) {
        if (combo->Style() == TComboBoxStyle::csDropDownList)
          combo->SetItemIndex(GetFieldInt(value, FieldCount(value, '|'), '|', 0, context));
        else
          combo->SetText(value);
      }
    }
  }

  // Disables every control on the sheet that no line of the block bound.
  DisableUndescribedControls(sheet);
  if (SetDefaults && Tool == 4) use->SetChecked(false);
}
