// Every option of every page of the four built-in toolsets, alone and in
// every ordered pair within its page (a on, b on, a off, b off), with each
// line read back token by token as the tools read it: a switch that is on,
// followed by exactly the values its description gives, or the map.
#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "CommandLineFixture.h"
#include "common/qx_SpecStr.h"
#include "common/qx_ValTypesProc.h"
#include "common/qx_stages.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/SpinEdit.h"
#include "shell/toolpages/ToolSheetSearch.h"

namespace {

// One option line of a description block with the control it names and the
// control of its parameter line, if it has one.
struct TOption {
  // The description line itself, such as "0CH 1=Noclip".
  std::string Line;
  // The line's leading digit.
  int Count = 0;  // values behind the switch
  TControl* Control = nullptr;
  // The control of the first '#' line after the option, and that line.
  TControl* Parameter = nullptr;
  std::string ParameterLine;
};

using TPage = std::vector<TOption>;

// Splits on runs of whitespace, so the two blanks between the parts of an edit's text give no
// empty word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The one-blank switch of the additional options carries free text, not a
// switch: left out of the table.
bool IsSwitchedOption(const TOption& o) {
  // The two characters after the leading digit, "CH" in "0CH 1=Noclip"; a CH line whose text after
  // '=' is only blanks, such as "1CH 1= " of P7, is dropped, CO lines are kept, and any other
  // kind, such as a "2ED" line, is dropped.
  const std::string kind = o.Line.substr(1, 2);
  if (kind == "CH") return CopyAfterChar(o.Line, "=").find_first_not_of(' ') != std::string::npos;
  return kind == "CO";
}

class CommandLineTable : public CommandLineTest {
 protected:
  // The block's pages in order, each with its switched options.
  std::vector<TPage> Pages(int tool) {
    // Walks the tool's loaded description: '@' opens a page and finds its container by number,
    // lines starting 0 to 4 become options counting that digit, and a '#' line becomes the
    // parameter of the page's last option if it has none yet; lines before any page, lines with
    // another first character such as '~', and lines of a page whose container is not found add
    // nothing. Unswitched options are dropped last, so a '#' line that follows one is discarded
    // with it.
    std::vector<TPage> pages;
    TWinControl* group = nullptr;
    for (const std::string& line : win->ToolCfgLists[tool]->Items().Lines()) {
      if (line.empty()) continue;
      if (line[0] == '@') {
        group = AsFilledContainer(
            FindControlByNumber(win->Pages[tool], ParseComponentNumber(line), false));
        pages.emplace_back();
        continue;
      }
      const bool option = line[0] >= '0' && line[0] <= '4';
      if ((!option && line[0] != '#') || !group) continue;
      TControl* control = FindControlByNumber(group, ParseComponentNumber(line), true);
      if (option) {
        pages.back().push_back({line, line[0] - '0', control, nullptr, {}});
      } else if (!pages.back().empty() && !pages.back().back().Parameter) {
        pages.back().back().Parameter = control;
        pages.back().back().ParameterLine = line;
      }
    }
    for (TPage& page : pages)
      std::erase_if(page, [](const TOption& o) { return !IsSwitchedOption(o); });
    return pages;
  }

  // Every parameter gets a value of its own, so that a value standing
  // behind another option's switch is seen; fractions show the decimal mark.
  void GiveDistinctValues(const std::vector<TPage>& pages) {
    // The low byte n of each parameter's tag sets its value: spin edits take min + n and number
    // edits min + n + 0.25, each capped at the maximum; an edit for three values with n = 33 gets
    // "33.1  33.2  33.3", and a drop-down list takes its last item.
    for (const TPage& page : pages)
      for (const TOption& o : page) {
        if (!o.Parameter) continue;
        const int n = TagLowByte(o.Parameter);
        if (auto* spin = dynamic_cast<TSpinEdit*>(o.Parameter)) {
          spin->SetValue(std::min(spin->MaxValue(), spin->MinValue() + n));
        } else if (auto* num = dynamic_cast<TPBNumEdit*>(o.Parameter)) {
          num->SetValue(std::min(num->MaxValue(), num->MinValue() + n + 0.25));
        } else if (o.Parameter->Name() == "_CSGwadcfgfile") {
          // The folder whose wad.cfg the wadconfig box reads (and writes
          // when missing): the program folder's, with its one group.
          dynamic_cast<TEdit*>(o.Parameter)->SetText(ProgramDir);
        } else if (auto* edit = dynamic_cast<TEdit*>(o.Parameter)) {
          std::string text;
          for (int k = 1; k <= std::max(1, o.Count); ++k)
            text += (k > 1 ? "  " : "") + std::to_string(n) + "." + std::to_string(k);
          edit->SetText(text);
        } else if (auto* combo = dynamic_cast<TComboBox*>(o.Parameter)) {
          if (combo->Style() == TComboBoxStyle::csDropDownList)
            combo->SetItemIndex(combo->Items().Count() - 1);
        }
      }
  }

  // For a drop-down list, the item index picks the matching '|' field after '=': in "0CO 5=
  // |Low|High|0", index 0 gives a blank and index 2 gives "High"; other styles give the typed
  // text.
  static std::string ComboChoice(const TComboBox& combo, const std::string& line) {
    if (combo.Style() == TComboBoxStyle::csDropDownList)
      return GetField(CopyAfterChar(line, "="), combo.ItemIndex() + 1, '|');
    return combo.Text();
  }

  // The switch an option puts on the line when it is on, else empty.
  static std::string SwitchOf(const TOption& o) {
    if (auto* box = dynamic_cast<TCheckBox*>(o.Control))
      return box->Checked() ? CopyAfterChar(o.Line, "=") : "";
    if (auto* combo = dynamic_cast<TComboBox*>(o.Control)) {
      const std::string choice = ComboChoice(*combo, o.Line);
      return choice.find_first_not_of(' ') == std::string::npos ? "" : choice;
    }
    return {};
  }

  // Gives the values as the line should show them: number edits have ',' turned into '.', and
  // edits and combos are split into words.
  static std::vector<std::string> ValuesOf(const TOption& o) {
    if (!o.Parameter) return {};
    if (auto* spin = dynamic_cast<TSpinEdit*>(o.Parameter)) return {std::to_string(spin->Value())};
    if (auto* num = dynamic_cast<TPBNumEdit*>(o.Parameter)) {
      std::string text = FloatToStr(num->Value());
      std::replace(text.begin(), text.end(), ',', '.');
      return {text};
    }
    if (auto* edit = dynamic_cast<TEdit*>(o.Parameter)) return Words(edit->Text());
    if (auto* combo = dynamic_cast<TComboBox*>(o.Parameter))
      return Words(ComboChoice(*combo, o.ParameterLine));
    return {};
  }

  // Empty when the line reads right; else what is wrong with it.
  std::string Misread(int tool, const std::vector<TPage>& pages, const std::string& exe) {
    const std::string line = Batch(tool);
    std::map<std::string, const TOption*> on;
    for (const TPage& page : pages)
      for (const TOption& o : page)
        if (const std::string s = SwitchOf(o); !s.empty()) on[s] = &o;
    std::vector<std::string> w = Words(line);
    std::size_t i = 0;
    if (i < w.size() && w[i] == "REM") ++i;
    if (i >= w.size() || w[i] != exe) return "no executable first: " + line;
    if (w.back() != "%mapname%") return "no map last: " + line;
    std::map<std::string, int> seen;
    // Stops before the last word, which is the map.
    for (++i; i + 1 < w.size();) {
      const std::string& token = w[i];
      const auto found = token.size() > 1 && token[0] == '-' ? on.find(token.substr(1)) : on.end();
      if (found == on.end()) return "\"" + token + "\" is no switch that is on: " + line;
      ++seen[found->first];
      const std::vector<std::string> values = ValuesOf(*found->second);
      // The control must give as many values as the line's digit; an ambient edit of three numbers
      // meets "3CH".
      if (static_cast<int>(values.size()) != found->second->Count)
        return "\"" + token + "\" has " + std::to_string(values.size()) + " values, not " +
               std::to_string(found->second->Count) + ": " + line;
      ++i;
      for (const std::string& v : values) {
        // A value must not run into the map word.
        if (i + 1 >= w.size() || w[i] != v)
          return "\"" + token + "\" lacks its value \"" + v + "\": " + line;
        ++i;
      }
    }
    // A switch that is on but missing from the line counts 0 through the map's default and is
    // reported.
    for (const auto& [name, option] : on)
      if (seen[name] != 1)
        return "\"-" + name + "\" is on but written " + std::to_string(seen[name]) +
               " times: " + line;
    return {};
  }

  static void Set(const TOption& o, bool on) {
    // Off sets a combo to the index in the last '|' field of its line, so "0CO 5= |Low|High|0"
    // gives 0; on takes the last item.
    if (auto* box = dynamic_cast<TCheckBox*>(o.Control)) box->SetChecked(on);
    if (auto* combo = dynamic_cast<TComboBox*>(o.Control))
      combo->SetItemIndex(on ? combo->Items().Count() - 1
                             : GetFieldInt(CopyAfterChar(o.Line, "="),
                                           FieldCount(CopyAfterChar(o.Line, "="), '|'), '|', 0,
                                           "test"));
  }

  // Counters and faults gathered over all checks, so one summary names up to twelve faults instead
  // of stopping at the first.
  int lines = 0;
  int cases = 0;
  std::vector<std::string> failures;

  void Check(int tool, const std::vector<TPage>& pages, const std::string& exe,
             const std::string& what) {
    ++lines;
    const std::string fault = Misread(tool, pages, exe);
    if (!fault.empty()) failures.push_back(what + ": " + fault);
  }
};

// For each built-in toolset and each tool: the defaults, then each option on and off with the use
// box on and off, then every ordered pair of distinct options in the same page, as a on, b on, a
// off, b off; each case sets its options off before the next.
TEST_F(CommandLineTable, EveryOptionAloneAndInOrderedPairsWithinItsPage) {
  int toolsets = 0;
  for (const TToolsetFiles& files : kBuiltInToolsets) {
    ++toolsets;
    Bind(files);
    for (int tool = 1; tool <= 5; ++tool) win->UseBoxes[tool]->SetChecked(true);
    for (int tool = 1; tool <= 5; ++tool) {
      const std::vector<TPage> pages = Pages(tool);
      GiveDistinctValues(pages);
      const std::string exe = files.Exe[tool];
      const std::string where = std::string(files.Toolset) + " " + CompilerNames[tool];
      Check(tool, pages, exe, where + " defaults");
      for (const TPage& page : pages) {
        for (const TOption& a : page) {
          for (bool use : {true, false}) {
            ++cases;
            win->UseBoxes[tool]->SetChecked(use);
            Set(a, true);
            Check(tool, pages, exe, where + " " + a.Line + (use ? "" : ", use box off"));
            Set(a, false);
            Check(tool, pages, exe, where + " " + a.Line + " off again");
          }
          // The pairs run with the use box on.
          win->UseBoxes[tool]->SetChecked(true);
          for (const TOption& b : page) {
            if (&a == &b) continue;
            ++cases;
            const std::string pair = where + " " + a.Line + " / " + b.Line;
            Set(a, true);
            Check(tool, pages, exe, pair + ": a on");
            Set(b, true);
            Check(tool, pages, exe, pair + ": b on");
            Set(a, false);
            Check(tool, pages, exe, pair + ": a off");
            Set(b, false);
            Check(tool, pages, exe, pair + ": b off");
          }
        }
      }
    }
  }
  // Totals are printed even when nothing is misread.
  std::printf("[ table    ] %d toolsets, %d cases, %d lines read, %zu misread\n", toolsets, cases,
              lines, failures.size());
  std::string first;
  for (std::size_t k = 0; k < failures.size() && k < 12; ++k) first += failures[k] + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " lines misread, the first:\n" << first;
  // No message may have been logged through the whole run.
  EXPECT_TRUE(env.Messages.Lines.empty());
}

// The General page's shared options drive the same boxes on all five
// pages; a change of toolset without defaults keeps what was set.
TEST_F(CommandLineTable, TheGeneralPageAndChangesOfToolset) {
  // Rereads the pages on each call, so a check follows the description lists loaded at that
  // moment.
  const auto checkAll = [this](const TToolsetFiles& files, const std::string& what) {
    for (int tool = 1; tool <= 5; ++tool)
      Check(tool, Pages(tool), files.Exe[tool], what + " " + CompilerNames[tool]);
  };
  for (const TToolsetFiles& files : kBuiltInToolsets) {
    Bind(files);
    for (int tool = 1; tool <= 5; ++tool) {
      win->UseBoxes[tool]->SetChecked(true);
      GiveDistinctValues(Pages(tool));
    }
    const std::string where = std::string(files.Toolset) + " General ";
    // Each shared General box is switched on alone; those with a value control also get a value
    // and are checked again, and the priority choice goes back to item 0 before the box is
    // cleared.
    for (TCheckBox* box : {win->Estimate, win->Nolog, win->Chart, win->Verbose, win->Noinfo,
                           win->Threads, win->Dev, win->Texdata, win->Priority}) {
      ++cases;
      box->SetChecked(true);
      checkAll(files, where + box->Name());
      if (box == win->Threads) {
        win->_Threads->SetValue(7);
        checkAll(files, where + "_Threads");
      } else if (box == win->Texdata) {
        win->_Texdata->SetValue(4096);
        checkAll(files, where + "_Texdata");
      } else if (box == win->Dev) {
        win->_dev->SetItemIndex(4);
        win->_DevChange(win->_dev);
        checkAll(files, where + "_dev");
      } else if (box == win->Priority) {
        win->_Priority->SetItemIndex(2);
        win->_PriorityChange(win->_Priority);
        checkAll(files, where + "_Priority");
        win->_Priority->SetItemIndex(0);
        win->_PriorityChange(win->_Priority);
      }
      box->SetChecked(false);
      checkAll(files, where + box->Name() + " off");
    }
  }

  // For each ordered pair of different toolsets: every switched option of the first is set on, the
  // second's lists are loaded and bound with BindAll(false), and the lines must still read right
  // against the first toolset's executables; then all options are set off and checked again.
  for (const TToolsetFiles& from : kBuiltInToolsets)
    for (const TToolsetFiles& to : kBuiltInToolsets) {
      if (&from == &to) continue;
      ++cases;
      Bind(from);
      for (int tool = 1; tool <= 5; ++tool) {
        win->UseBoxes[tool]->SetChecked(true);
        const std::vector<TPage> pages = Pages(tool);
        GiveDistinctValues(pages);
        for (const TPage& page : pages)
          for (const TOption& o : page) Set(o, true);
      }
      const std::string what = std::string(from.Toolset) + " to " + to.Toolset;
      checkAll(from, what + ", before");
      LoadBuiltIn(to.Toolset);
      BindAll(false);
      checkAll(from, what);
      for (int tool = 1; tool <= 5; ++tool)
        for (const TPage& page : Pages(tool))
          for (const TOption& o : page) Set(o, false);
      checkAll(from, what + ", all off again");
    }
  std::printf("[ table    ] %d cases, %d lines read, %zu misread\n", cases, lines, failures.size());
  std::string first;
  for (std::size_t k = 0; k < failures.size() && k < 12; ++k) first += failures[k] + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " lines misread, the first:\n" << first;
  EXPECT_TRUE(env.Messages.Lines.empty());
}

}  // namespace
