#include "shell/cmdline/ToolCommandLine.h"

#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/SpinEdit.h"
#include "shell/cmdline/MapName.h"
#include "shell/toolpages/ToolSheetSearch.h"
#include "shell/toolpages/ToolSheetTables.h"
#include "shell/toolpages/ToolTags.h"

namespace {

// A switch made of blanks only is no switch: it must not leave a lone "-".
bool IsBlankSwitch(const std::string& name) {
  return name.find_first_not_of(' ') == std::string::npos;
}

// A file typed into a parameter that takes one (a lights file, a hull file,
// the wad.cfg folder) may hold blanks: quoted, it stays one word for the
// tool, as the browse button's path is. Backslashes before the closing
// quote are doubled, or the last one would make the quote a literal one.
// Whatever the user quoted is left as typed.
std::string OneWord(const std::string& value) {
  if (value.find_first_of(" \t") == std::string::npos || value.find('"') != std::string::npos)
    return value;
  const std::size_t end = value.find_last_not_of('\\') + 1;
  return '"' + value + std::string(value.size() - end, '\\') + '"';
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

// What one option or parameter line gives for its control: whether it
// takes part at all, its text, and whether the value it needs is missing.
struct TPiece {
  bool On = false;
  std::string Text;
  bool Empty = false;
};

TPiece PieceOf(int stage, const std::string& line, TControl* control, bool parameter) {
  const std::string kind = line.substr(1, 2);
  const std::string value = CopyAfterChar(line, "=");
  TPiece piece;
  // A parameter is its option's value: the option decides, not the
  // parameter's own active bit.
  if (!parameter && !HasTagBit(control, TagActive)) return piece;
  if (kind == "CH") {
    auto* box = dynamic_cast<TCheckBox*>(control);
    piece.On = box && box->Checked();
    // The additional options' box has no switch of its own: only its text.
    if (piece.On && !IsBlankSwitch(value)) piece.Text = " -" + value;
  } else if (kind == "ED") {
    auto* edit = dynamic_cast<TEdit*>(control);
    if (!edit) return piece;
    piece.On = true;
    const bool oneValue = parameter && IsBrowsedField(stage, edit->Name());
    if (!edit->Text().empty())
      piece.Text = " " + (oneValue ? OneWord(edit->Text()) : edit->Text());
    else if (LongHint(edit->Hint()) == "0")
      piece.Text = " ";
    else
      piece.Empty = true;
  } else if (kind == "NE") {
    auto* edit = dynamic_cast<TPBNumEdit*>(control);
    piece.On = edit != nullptr;
    if (edit) piece.Text = " " + FloatToStrDot(edit->Value());
  } else if (kind == "SP") {
    auto* spin = dynamic_cast<TSpinEdit*>(control);
    piece.On = spin != nullptr;
    if (spin) piece.Text = " " + std::to_string(spin->Value());
  } else if (kind == "CO") {
    auto* combo = dynamic_cast<TComboBox*>(control);
    if (!combo) return piece;
    const std::string choice = ComboChoice(*combo, value);
    if (parameter) {
      piece.On = true;
      if (IsBlankSwitch(choice))
        piece.Empty = true;
      else
        piece.Text = " " + choice;
    } else if (!IsBlankSwitch(choice)) {
      piece.On = true;
      piece.Text = " -" + choice;
    }
  }
  return piece;
}

// How the box names an option: by its switch, or by its group's caption
// when it has none (the additional options).
std::string OptionName(const std::string& line, TControl* control, const std::string& piece) {
  if (piece.size() > 1) return piece.substr(1);
  TWinControl* group = control->Parent();
  while (group && !ClassNameStarts(group->ClassName(), "Gr")) group = group->Parent();
  return group ? group->Caption() : CopyAfterChar(line, "=");
}

}  // namespace

TToolLine BuildToolLine(const TToolLineSource& Source) {
  TToolLine result;
  std::string& out = result.Text;
  out = Source.Use ? std::string() : std::string("REM ");
  // A program name with a blank (a file the user browsed to) must stay one
  // word for the agent and for the batch interpreter.
  out += Source.Executable.find(' ') == std::string::npos ? Source.Executable
                                                          : QuoteString(Source.Executable);
  TWinControl* group = nullptr;
  // The option line above the parameter lines that follow: whether it was
  // written, where its piece starts and how it is named.
  bool optionWritten = false;
  std::size_t optionAt = 0;
  std::string optionName;
  for (const std::string& line : Source.Block->Lines()) {
    if (line.empty()) continue;
    const char lead = line[0];
    const bool parameter = lead == '#';
    if (!parameter) optionWritten = false;
    if (lead == '@') {
      group =
          AsFilledContainer(FindControlByNumber(Source.Sheet, ParseComponentNumber(line), false));
      continue;
    }
    if (!parameter && (lead < '0' || lead > '4')) continue;
    // Lines with no control to ask: the binding has reported them already.
    if (!group || line.size() < 3) continue;
    TControl* control = FindControlByNumber(group, ParseComponentNumber(line), true);
    if (!control) continue;
    if (parameter && !optionWritten) continue;
    const TPiece piece = PieceOf(Source.Stage, line, control, parameter);
    if (!piece.On) continue;
    if (piece.Empty) {
      ReportEmptyParameter(Source.Stage, out);
      // The switch without its value would take the next word for it.
      if (parameter) {
        out.resize(optionAt);
      } else {
        optionName = OptionName(line, control, "");
      }
      result.Unfinished.push_back(optionName);
      optionWritten = false;
      continue;
    }
    if (!parameter) {
      optionWritten = true;
      optionAt = out.size();
      optionName = OptionName(line, control, piece.Text);
    }
    out += piece.Text;
  }
  if (Source.WadInclude && Source.WadItems) {
    for (const std::string& item : Source.WadItems->Lines()) out += " -wadinclude " + item;
  }
  out += " " + Source.MapArgument;
  return result;
}

std::string BuildGameLine(const std::string& Executable, const std::string& Params,
                          const std::string& MapPath, bool Launch) {
  const std::string params = ReplaceText(Params, "%mapfile%", MapBaseName(MapPath), false);
  const std::string line = QuoteString(Executable) + " " + params;
  return Launch ? line : "REM " + line;
}
