#include "shell/cmdline/ToolCommandLine.h"

#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/SpinEdit.h"
#include "shell/cmdline/MapName.h"
#include "shell/toolpages/ToolSheetSearch.h"
#include "shell/toolpages/ToolTags.h"

namespace {

// A switch made of blanks only is no switch: it must not leave a lone "-".
bool IsBlankSwitch(const std::string& name) {
  return name.find_first_not_of(' ') == std::string::npos;
}

std::string LongHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

std::string ComboChoice(const TComboBox& combo, const std::string& value) {
  if (combo.Style() == TComboBoxStyle::csDropDownList)
    return GetField(value, combo.ItemIndex() + 1, '|');
  return combo.Text();
}

void ReportEmptyParameter(int stage, const std::string& line) {
  const std::string head = "(Создание строки bat-файла для компилятора "_cp + CompilerNames[stage] +
                           ": " + line + " <?>) ";
  AddErrorMessage(head + "Не задан параметр опции!"_cp, true);
  AddErrorMessage(head + "Формирование строки для данного компилятора не завершено!"_cp, false);
}

// What one option or parameter line adds for its control.
void AppendPiece(std::string& out, int stage, const std::string& line, TControl* control) {
  const std::string kind = line.substr(1, 2);
  const std::string value = CopyAfterChar(line, "=");
  const bool active = HasTagBit(control, TagActive);
  if (!active) return;
  if (kind == "CH") {
    auto* box = dynamic_cast<TCheckBox*>(control);
    if (box && box->Checked() && !IsBlankSwitch(value)) out += " -" + value;
  } else if (kind == "ED") {
    auto* edit = dynamic_cast<TEdit*>(control);
    if (!edit) return;
    if (!edit->Text().empty()) {
      out += " " + edit->Text();
    } else if (LongHint(edit->Hint()) == "0") {
      out += " ";
    } else {
      ReportEmptyParameter(stage, out);
    }
  } else if (kind == "NE") {
    if (auto* edit = dynamic_cast<TPBNumEdit*>(control)) out += " " + edit->Text();
  } else if (kind == "SP") {
    if (auto* spin = dynamic_cast<TSpinEdit*>(control)) out += " " + std::to_string(spin->Value());
  } else if (kind == "CO") {
    auto* combo = dynamic_cast<TComboBox*>(control);
    if (!combo) return;
    const std::string choice = ComboChoice(*combo, value);
    if (line[0] == '#') {
      out += " " + choice;
    } else if (!IsBlankSwitch(choice)) {
      out += " -" + choice;
    }
  }
}

}  // namespace

std::string BuildToolLine(const TToolLineSource& Source) {
  std::string out = Source.Use ? std::string() : std::string("REM ");
  out += Source.Executable;
  TWinControl* group = nullptr;
  for (const std::string& line : Source.Block->Lines()) {
    if (line.empty()) continue;
    const char lead = line[0];
    if (lead == '@') {
      group =
          AsFilledContainer(FindControlByNumber(Source.Sheet, ParseComponentNumber(line), false));
      continue;
    }
    if (lead != '#' && (lead < '0' || lead > '4')) continue;
    // Lines with no control to ask: the binding has reported them already.
    if (!group || line.size() < 3) continue;
    if (TControl* control = FindControlByNumber(group, ParseComponentNumber(line), true))
      AppendPiece(out, Source.Stage, line, control);
  }
  if (Source.WadInclude && Source.WadItems) {
    for (const std::string& item : Source.WadItems->Lines()) out += " -wadinclude " + item;
  }
  return out + " " + Source.MapArgument;
}

std::string BuildGameLine(const std::string& Executable, const std::string& Params,
                          const std::string& MapPath, bool Launch) {
  const std::string params = ReplaceText(Params, "%mapfile%", MapBaseName(MapPath), false);
  const std::string line = QuoteString(Executable) + " " + params;
  return Launch ? line : "REM " + line;
}
