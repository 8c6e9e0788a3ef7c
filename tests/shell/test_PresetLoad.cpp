// Loading presets: every described control of every built-in toolset saved
// and loaded back equal, the format errors with their boxes and lines, a
// broken registered preset dropped on the user's word, what a tool preset
// leaves alone, and what a failed load leaves as it was.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "PresetFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/NumEdit.h"
#include "shell/toolpages/ToolTags.h"

namespace {

// Visits the tree depth first, each control before its children, recursing into every TWinControl
// so controls on nested panels are reached too; the parent passed in is never handed to fn.
void ForEachControl(TWinControl* parent, const std::function<void(TControl*)>& fn) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* control = parent->Controls(i);
    fn(control);
    if (auto* inner = dynamic_cast<TWinControl*>(control)) ForEachControl(inner, fn);
  }
}

// Turns a control into a comparable string. The casts are tried in this order and the first match
// wins. A combo gives both its index and its text, so a change to either one shows. A control of
// any other kind gives an empty string, so it still adds a line but always compares equal.
std::string ValueOf(TControl* control) {
  if (auto* box = dynamic_cast<TCheckBox*>(control))
    return box->Checked() ? "checked" : "unchecked";
  if (auto* num = dynamic_cast<TPBNumEdit*>(control)) return std::to_string(num->Value());
  if (auto* spin = dynamic_cast<TSpinEdit*>(control)) return std::to_string(spin->Value());
  if (auto* combo = dynamic_cast<TComboBox*>(control))
    return std::to_string(combo->ItemIndex()) + ":" + combo->Text();
  if (auto* edit = dynamic_cast<TEdit*>(control)) return edit->Text();
  return {};
}

// Every value a change below can reach, for each described control of a
// page in use, and the use boxes.
void Mutate(TWinControl* sheet, int round) {
  ForEachControl(sheet, [&](TControl* control) {
    // Only described controls are changed, the same set that Snapshot records, so every change
    // made here is checked after the load.
    if (!HasTagBit(control, TagDescribed)) return;
    if (auto* box = dynamic_cast<TCheckBox*>(control)) {
      // Each call flips the box, so its state differs from the one it had before the call.
      box->SetChecked(!box->Checked());
    } else if (auto* num = dynamic_cast<TPBNumEdit*>(control)) {
      // Sets a value with a fractional part, which makes the file's decimal mark matter. With a
      // minimum of 0, round 0 gives 0.5 and round 1 gives 1.5. Ranges narrower than 1 are left
      // alone.
      if (num->MaxValue() - num->MinValue() >= 1) num->SetValue(num->MinValue() + 0.5 + round);
    } else if (auto* spin = dynamic_cast<TSpinEdit*>(control)) {
      // Sets the minimum plus 1 plus the round, and only when that still fits. With a minimum of 0
      // and a maximum of 1, round 0 sets 1, and round 1 is skipped because 1 > 1 fails.
      if (spin->MaxValue() > spin->MinValue() + round) spin->SetValue(spin->MinValue() + 1 + round);
    } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
      // Picks from the end of the list: with 4 items, round 0 chooses index 3 and round 1 chooses
      // index 2. An editable drop-down gets free text instead.
      if (combo->Style() == TComboBoxStyle::csDropDownList)
        combo->SetItemIndex(combo->Items().Count() - 1 - round);
      else if (combo->Style() == TComboBoxStyle::csDropDown)
        combo->SetText("t" + std::to_string(round));
    } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
      // The text carries both the round and the control's own name, so each edit holds a distinct
      // value and a value loaded into the wrong control shows up.
      edit->SetText("x" + std::to_string(round) + " " + control->Name());
    }
  });
}

class PresetLoadTest : public PresetTest {
 protected:
  // Every described control of the five pages with its value, its own
  // Enabled and its active bit, and the General page's values.
  std::vector<std::string> Snapshot() const {
    // Each tool contributes one line for its use box, then one line for each described control.
    // The Enabled state is recorded as well, so the enabling that is derived after a load is
    // compared too.
    std::vector<std::string> lines;
    // Tools are numbered 1 to 5; index 0 of UseBoxes and Pages is not read here.
    for (int tool = 1; tool <= 5; ++tool) {
      lines.push_back("use " + std::to_string(tool) + "=" + ValueOf(win->UseBoxes[tool]));
      ForEachControl(win->Pages[tool], [&](TControl* control) {
        if (!HasTagBit(control, TagDescribed)) return;
        lines.push_back(control->Name() + "=" + ValueOf(control) +
                        (control->Enabled() ? " enabled" : " disabled") +
                        (HasTagBit(control, TagActive) ? " active" : ""));
      });
    }
    // The General page is captured by field name, plus the after-compile index.
    for (TEdit* edit : GeneralEdits()) lines.push_back(edit->Name() + "=" + edit->Text());
    lines.push_back("AfterCompile=" + std::to_string(win->AfterCompile->ItemIndex()));
    return lines;
  }
  // The twelve path and parameter fields of the General page, in the order their lines appear in
  // the general block.
  std::vector<TEdit*> GeneralEdits() const {
    return {win->FMAPpath,   win->FBSPpath, win->DrovanPath, win->CSGpath,
            win->BSPpath,    win->RADpath,  win->VISpath,    win->NETVISpath,
            win->RIPENTpath, win->HLpath,   win->HLEXEpath,  win->HLparams};
  }
  // Each field gets the prefix plus its own name: "v" gives "vFMAPpath", and "" gives the bare
  // name. The after-compile index becomes 1 for a non-empty prefix and 0 otherwise. This lets a
  // test tell values read from a file apart from untouched ones.
  void SetGeneral(const std::string& prefix) {
    for (TEdit* edit : GeneralEdits()) edit->SetText(prefix + edit->Name());
    win->AfterCompile->SetItemIndex(prefix.empty() ? 0 : 1);
  }
  // Looked up by component name; the cast gives null if there is no such component or it is not a
  // list box.
  TListBox* Wads() const {
    return dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));
  }
  // An empty kind and an empty preset name load a file picked by name from the out folder, not a
  // registered preset.
  bool Load(const std::string& fileName) {
    return win->LoadPresetFile("", "", Folder("out"), fileName);
  }
  // Joined with a backslash, the way the dialogs and the log show the path.
  std::string Path(const std::string& fileName) const { return Folder("out") + "\\" + fileName; }
  // Returns the first recorded message that starts with the load prefix (rfind at position 0 is a
  // prefix test). Tests that load more than once either clear the log first or expect this first
  // line.
  const TRecordedMessage* ErrorLine() const {
    for (const TRecordedMessage& line : env.Messages.Lines)
      if (line.Text.rfind("(Загрузка файла "_cp, 0) == 0) return &line;
    return nullptr;
  }
};

TEST_F(PresetLoadTest, EveryControlOfEveryBuiltInToolsetComesBackAsSaved) {
  // The four built-in toolsets, each saved and loaded in two rounds.
  const char* toolsets[] = {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"};
  // The mutated folder field names no wad.cfg to read.
  auto* wadconfig = dynamic_cast<TCheckBox*>(win->FindComponent("CSGwadconfig"));
  // With this handler, toggling the box in Mutate reaches UpdateOptionDependents, so the Enabled
  // state that Snapshot records for its dependents is derived the same way before the save and
  // after the load.
  wadconfig->OnClick = [this](TComponent* s) { win->UpdateOptionDependents(s); };
  // Option 8 off: the paths come from the file as well.
  GeneralOptions = "10011100110";
  // Round 1 writes different values from round 0 and turns tool 2 off, so a value that only
  // happens to equal the default, or the round-0 value, is caught.
  for (const char* toolset : toolsets) {
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(std::string(toolset) + " round " + std::to_string(round));
      // Selecting first gives the round that toolset's pages to mutate.
      Select(toolset);
      // Tool 4 is on in both rounds, while tool 2 is on in round 0 and off in round 1, so both
      // states of a use box pass through the file.
      win->UseBoxes[4]->SetChecked(true);
      if (round == 1) win->UseBoxes[2]->SetChecked(false);
      for (int tool = 1; tool <= 5; ++tool) Mutate(win->Pages[tool], round);
      SetGeneral("v");
      // The wad line is named after the toolset, so a line left over from another toolset shows.
      // The include list is not part of Snapshot, so it is checked separately below.
      Wads()->Items().Add("\"C:\\wads\\" + std::string(toolset) + ".wad\"");
      const std::vector<std::string> saved = Snapshot();
      // The last argument is false, so nothing is registered; the file is only written to the out
      // folder.
      ASSERT_TRUE(win->SaveFullPreset("rt", Folder("out"), "rt.qxp", false));

      // Another toolset on screen: the file's own is chosen again.
      Select(std::string(toolset) == "QTOOLS" ? "KVRT 2.5.3-1.7" : "QTOOLS");
      // Clearing the General page shows that its values come back from the file, since option 8 is
      // off.
      SetGeneral("");
      ASSERT_TRUE(Load("rt.qxp"));
      // The toolset named in the file is selected again, replacing the one on screen.
      EXPECT_EQ(win->DrovanType->Text(), toolset);
      EXPECT_EQ(Snapshot(), saved);
      EXPECT_EQ(Wads()->Items().Lines(),
                (std::vector<std::string>{"\"C:\\wads\\" + std::string(toolset) + ".wad\""}));
      // After a successful full load, both the caption and the status bar name the file.
      EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [rt.qxp]");
      EXPECT_EQ(win->StatusBar->Panels(1).Text(), "rt.qxp");
    }
  }
  // No dialog appears anywhere in the eight round trips.
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// Replaces only the first occurrence. When the text is missing, a failure is recorded but the
// unchanged text is returned, so the test goes on and reports its other expectations.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "no " << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct BrokenFile {
  const char* name;
  std::string from, to;  // one replacement in a good CSG tool preset
  std::string box;       // empty: no box, the file loads
  std::string line;      // the error line after "(Загрузка файла "<path>") "
};

// Lets gtest print a case by its name alone.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

// Differs from kQxp only by its final mark. Cases that expect this line are the ones that failed
// while being applied.
const std::string kQxpApply = "Ошибка формата qxp!"_cp;

class PresetFormatErrors : public PresetLoadTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(PresetFormatErrors, AreReportedAndLeaveTheCurrentFileAsItWas) {
  const BrokenFile& c = GetParam();
  Select("KVRT 2.5.3-1.7");
  // A good CSG tool preset is saved as the base that each case alters in one place.
  ASSERT_TRUE(win->SaveToolPreset(1, "csg", Folder("out"), "good.qxp", false));
  prog.Write("out/bad.qxp", Replaced(ReadPreset("out/good.qxp"), c.from, c.to));
  // A known current file name and a set modified flag let the test see whether a failure resets
  // them.
  win->StatusBar->Panels(1).SetText("current.qxp");
  ConfigModified = true;
  // The path in quotes, as both the box text and the log line show it.
  const std::string path = "\"" + Path("bad.qxp") + "\"";
  // An answer is queued only when a box is expected, so an unexpected box has nothing to answer.
  if (!c.box.empty()) env.Dialogs.Answer(IDOK);

  const bool loaded = Load("bad.qxp");
  // The load succeeds exactly when the case expects no box.
  EXPECT_EQ(loaded, c.box.empty());
  if (c.box.empty()) {
    EXPECT_TRUE(env.Dialogs.Shown().empty());
    EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [bad.qxp]");
    return;
  }
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  std::string box = c.box;
  // "<P>" in the expected text stands for the quoted path of bad.qxp.
  if (box.find("<P>") != std::string::npos) box = Replaced(box, "<P>", path);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, box);
  const TRecordedMessage* line = ErrorLine();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Text, "(Загрузка файла "_cp + path + ") " + c.line);
  // The error goes to the log without a popup of its own.
  EXPECT_FALSE(line->Popup);
  // Not the current file. A file that failed half applied gives way to a
  // fresh untitled configuration; any other keeps the one on screen.
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional");
  // Only a failure while applying resets to an untitled configuration, keeping the selected
  // toolset and clearing the modified flag.
  if (c.line == kQxpApply) {
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), "Безымянный.qxp"_cp);
    EXPECT_EQ(win->DrovanType->Text(), "KVRT 2.5.3-1.7");
    EXPECT_FALSE(ConfigModified);
  } else {
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), "current.qxp");
  }
}

// The format message followed by the "<P>" placeholder, which the test replaces with the quoted
// path.
const std::string kWrongFormat = "Неверный формат файла "_cp + "<P>";
const std::string kQxp = "Ошибка формата qxp"_cp;

// Header faults (version, signature, kind) expect kQxp, and faults met while applying the body
// (toolset, Use, control, page, control kind) expect kQxpApply. Version 1.0 loads, as do a comma
// in the version, a lower-case signature and a lower-case [csg] start, while a lower-case kind
// fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetFormatErrors,
    testing::Values(
        BrokenFile{"NoVersion", "Formatver=0.996\r\n", "", kWrongFormat, kQxp},
        BrokenFile{"VersionNotANumber", "Formatver=0.996", "Formatver=new", kWrongFormat, kQxp},
        BrokenFile{
            "LaterVersion", "Formatver=0.996", "Formatver=1.01",
            "Формат файла имеет более позднюю версию! (Версия формата файла \"bad.qxp\" - 1.01, "
            "максимальная версия, поддерживаемая программой - 1.0)."_cp,
            "Формат файла имеет более позднюю версию! Версия формата файла \"bad.qxp\" - 1.01, "
            "максимальная версия, поддерживаемая программой - 1.0."_cp},
        BrokenFile{"VersionOneLoads", "Formatver=0.996", "Formatver=1.0", "", ""},
        BrokenFile{"VersionWithCommaLoads", "Formatver=0.996", "Formatver=0,996", "", ""},
        BrokenFile{"SignatureInLowerCaseLoads", "QXP\r\n", "qxp\r\n", "", ""},
        BrokenFile{"CsgStartInLowerCaseLoads", "[CSG]", "[csg]", "", ""},
        BrokenFile{"WrongSignature", "QXP\r\n", "QXZ\r\n", kWrongFormat, kQxp},
        BrokenFile{"KindInOtherCase", "Formattype=CSG_PST", "Formattype=csg_pst", kWrongFormat,
                   kQxp},
        BrokenFile{"UnknownKind", "Formattype=CSG_PST", "Formattype=MAP_PST", kWrongFormat, kQxp},
        BrokenFile{"NoKind", "Formattype=CSG_PST", "Formattype=", kWrongFormat, kQxp},
        BrokenFile{"UnlistedToolset", "Drovan Type=KVRT 2.5.3-1.7", "Drovan Type=KVRT 9",
                   kWrongFormat, kQxpApply},
        BrokenFile{"UseNotANumber", "Use=1", "Use=yes", kWrongFormat, kQxpApply},
        BrokenFile{"NoSuchControl", "0CH-6\r\n", "0CH-6\r\n0CH-57\r\n", kWrongFormat, kQxpApply},
        BrokenFile{"NoSuchPage", "@7\r\n", "@9\r\n", kWrongFormat, kQxpApply},
        BrokenFile{"ControlOfAnotherKind", "#SP-2=1", "#ED-2=1", kWrongFormat, kQxpApply}));

// Unlike "[csg]" in the cases above, "[vis]" does not count as a tool block start, so this file is
// refused.
TEST_F(PresetLoadTest, AVisBlockStartInLowerCaseIsNotATool) {
  Select("KVRT 2.5.3-1.7");
  ASSERT_TRUE(win->SaveToolPreset(3, "vis", Folder("out"), "vis.qxp", false));
  prog.Write("out/vis.qxp", Replaced(ReadPreset("out/vis.qxp"), "[VIS]", "[vis]"));
  env.Dialogs.Answer(IDOK);
  EXPECT_FALSE(Load("vis.qxp"));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Неверный формат файла \""_cp + Path("vis.qxp") + "\"");
  // The refused file leaves the configuration unmarked as modified.
  EXPECT_FALSE(ConfigModified);
}

TEST_F(PresetLoadTest, AMissingFileIsRefused) {
  Select("KVRT 2.5.3-1.7");
  env.Dialogs.Answer(IDOK);
  // Loading "none" looks for none.qxp, so the extension is added before the file is looked up.
  EXPECT_FALSE(Load("none"));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  const std::string text = "Файл \""_cp + Path("none.qxp") + "\" не найден!"_cp;
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, text);
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_OK | MB_ICONERROR);
  ASSERT_NE(ErrorLine(), nullptr);
  // The log prefix names only the file as given, while the box shows the full path.
  EXPECT_EQ(ErrorLine()->Text, "(Загрузка файла \"none.qxp\") "_cp + text);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional");
}

TEST_F(PresetLoadTest, ABrokenRegisteredPresetIsDroppedOnlyOnTheUsersWord) {
  Select("KVRT 2.5.3-1.7");
  // The register names a file whose signature is wrong.
  prog.Write("Presets/CSG/b.qxp", "QXZ\r\nFormatver=0.996\r\nFormattype=CSG_PST\r\n");
  TStringList& ini = win->Ini->Items();
  // The line is inserted directly after the block's start line.
  ini.Insert(ini.IndexOf("[CSG_PST]") + 1, "Broken=b.qxp");
  win->FillPresetCombo("CSG_PST");
  const std::string question = "Файл \""_cp + Folder("Presets\\CSG") +
                               "\\b.qxp\" быстрого сохранения конфигурации "
                               "компиляции \"Broken\" имеет неверный формат. Удалить настройку?"_cp;

  // With "No", the register line and the file both stay.
  env.Dialogs.Answer(IDNO);
  EXPECT_FALSE(win->LoadPresetFile("CSG_PST", "Broken", Folder("Presets\\CSG"), ""));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, question);
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONERROR);
  EXPECT_EQ(win->GetPresetFileName("CSG_PST", "Broken"), "b.qxp");
  EXPECT_TRUE(std::filesystem::exists(prog.Path() / "Presets" / "CSG" / "b.qxp"));
  // A registered preset's broken header gets the question and no line.
  EXPECT_EQ(ErrorLine(), nullptr);

  // With "Yes", the register line, the combo entry and the file are all removed.
  env.Dialogs.Answer(IDYES);
  EXPECT_FALSE(win->LoadPresetFile("CSG_PST", "Broken", Folder("Presets\\CSG"), ""));
  EXPECT_EQ(win->GetPresetFileName("CSG_PST", "Broken"), "");
  EXPECT_EQ(win->ToolPresetBoxes[1]->Items().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "Presets" / "CSG" / "b.qxp"));
  // After the removal, a file of this name exists in the program folder.
  EXPECT_TRUE(std::filesystem::exists(prog.Path() / "qx_presets.tmp"));
  // The emptied block stands at the end of the settings.
  EXPECT_EQ(ini.Get(ini.Count() - 2), "[CSG_PST]");
  EXPECT_EQ(ini.Get(ini.Count() - 1), "[END_CSG_PST]");
}

TEST_F(PresetLoadTest, ATemplateOrIncludeListIsReplacedOnlyByAFileThatHoldsOne) {
  Select("KVRT 2.5.3-1.7");
  Wads()->Items().Add("\"C:\\wads\\full.wad\"");
  // A line before the markers shows whether a template is kept or replaced.
  batWin->BatList->Items().Insert(0, "@echo off");
  ASSERT_TRUE(win->SaveFullPreset("f", Folder("out"), "full.qxp", false));
  // Emptied before the tool presets are saved, so csg.qxp holds an empty include list while
  // full.qxp holds one wad.
  Wads()->Items().Clear();
  ASSERT_TRUE(win->SaveToolPreset(2, "b", Folder("out"), "bsp.qxp", false));
  ASSERT_TRUE(win->SaveToolPreset(1, "c", Folder("out"), "csg.qxp", false));

  // Loaded twice, a full preset lists its wads once.
  ASSERT_TRUE(Load("full.qxp"));
  // A second load replaces the list rather than appending to it.
  ASSERT_TRUE(Load("full.qxp"));
  EXPECT_EQ(Wads()->Items().Lines(), (std::vector<std::string>{"\"C:\\wads\\full.wad\""}));
  const std::vector<std::string> tmpl = batWin->BatList->Items().Lines();
  EXPECT_EQ(tmpl.front(), "@echo off");

  // A tool preset keeps the template; the BSP one also the include list.
  ASSERT_TRUE(Load("bsp.qxp"));
  EXPECT_EQ(batWin->BatList->Items().Lines(), tmpl);
  // The BSP preset has no include list, so the one from full.qxp stays.
  EXPECT_EQ(Wads()->Items().Count(), 1);
  ASSERT_TRUE(Load("csg.qxp"));
  EXPECT_EQ(batWin->BatList->Items().Lines(), tmpl);
  // The CSG preset holds an empty include list, and it replaces the list on screen.
  EXPECT_EQ(Wads()->Items().Count(), 0);

  // A template short of markers gets every one back, once, in stage order.
  prog.Write("out/t.qxp", Replaced(ReadPreset("out/full.qxp"), "%CSG%\r\n%BSP%\r\n", ""));
  ASSERT_TRUE(Load("t.qxp"));
  EXPECT_EQ(batWin->BatList->Items().Lines(),
            (std::vector<std::string>{"@echo off", "%CSG%", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%",
                                      "%HL%"}));
}

TEST_F(PresetLoadTest, ARealNumberIsStoredWithACommaAndReadWithEitherMark) {
  Select("KVRT 2.5.3-1.7");
  auto* smooth = dynamic_cast<TPBNumEdit*>(win->FindComponent("_RADsmooth"));
  smooth->SetValue(1.5);
  ASSERT_TRUE(win->SaveFullPreset("f", Folder("out"), "full.qxp", false));
  const std::string text = ReadPreset("out/full.qxp");
  // 1.5 is written as "1,5".
  EXPECT_NE(text.find("\r\n#NE-8=1,5\r\n"), std::string::npos);
  for (const char* stored : {"#NE-8=2,25", "#NE-8=2.25"}) {
    SCOPED_TRACE(stored);
    // Reset before each load, so 2.25 can only have come from the file.
    smooth->SetValue(0);
    prog.Write("out/mark.qxp", Replaced(text, "#NE-8=1,5", stored));
    ASSERT_TRUE(Load("mark.qxp"));
    EXPECT_DOUBLE_EQ(smooth->Value(), 2.25);
  }
  // Neither decimal mark causes an error line.
  for (const TRecordedMessage& line : env.Messages.Lines)
    EXPECT_NE(line.Kind, MSG_ERROR) << line.Text;
}

TEST_F(PresetLoadTest, AFullPresetWithoutABlockGivesThatPageItsDefaults) {
  Select("KVRT 2.5.3-1.7");
  // Tool 5 is saved as off, so a checked box after the load can only come from the default.
  win->UseBoxes[5]->SetChecked(false);
  ASSERT_TRUE(win->SaveFullPreset("f", Folder("out"), "full.qxp", false));
  std::string text = ReadPreset("out/full.qxp");
  const std::size_t from = text.find("[RAD]"), to = text.find("[END_RAD]\r\n");
  // 11 is the length of "[END_RAD]\r\n", so the erase removes the whole block along with its end
  // line.
  prog.Write("out/norad.qxp", text.erase(from, to + 11 - from));
  ASSERT_TRUE(Load("norad.qxp"));
  EXPECT_TRUE(win->UseBoxes[5]->Checked());
}

TEST_F(PresetLoadTest, OptionEightKeepsThePathsButTheMapAndTheAfterCompileChoice) {
  Select("KVRT 2.5.3-1.7");
  SetGeneral("v");
  ASSERT_TRUE(win->SaveFullPreset("f", Folder("out"), "full.qxp", false));
  struct Case {
    const char* options;
    bool kept;
  };
  // A position the string does not reach counts as on: an older or
  // hand-edited settings file keeps the paths too.
  const Case cases[] = {{"00000001", true}, {"1001", true}, {"", true}, {"10011100110", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("General=") + c.options);
    SetGeneral("");
    GeneralOptions = c.options;
    ASSERT_TRUE(Load("full.qxp"));
    for (TEdit* edit : GeneralEdits()) {
      // The map path is read from the file in every case; the other fields are read from it only
      // when option 8 is off.
      const bool fromFile = !c.kept || edit == win->FMAPpath;
      EXPECT_EQ(edit->Text(), fromFile ? "v" + edit->Name() : edit->Name()) << edit->Name();
    }
    // The after-compile choice is read from the file in every case.
    EXPECT_EQ(win->AfterCompile->ItemIndex(), 1);
  }
}

TEST_F(PresetLoadTest, AFullPresetWithoutAnyToolBlockIsAFormatErrorThatChangesNothing) {
  Select("KVRT 2.5.3-1.7");
  SetGeneral("v");
  Wads()->Items().Add("\"C:\\wads\\kept.wad\"");
  ASSERT_TRUE(win->SaveFullPreset("f", Folder("out"), "full.qxp", false));
  const std::string text = ReadPreset("out/full.qxp");
  // Everything before the general block, that is, the three header lines.
  const std::string header = text.substr(0, text.find("[GENERAL]"));
  // 15 is the length of "[END_GENERAL]\r\n", so this cut keeps the whole general block.
  const std::string general = text.substr(0, text.find("[END_GENERAL]\r\n") + 15);
  // Paths would come from the file, were it applied.
  GeneralOptions = "10011100110";
  SetGeneral("");
  // Changes made after the save, so a load that applied anything would show against before.
  win->UseBoxes[3]->SetChecked(false);
  win->StatusBar->Panels(1).SetText("current.qxp");
  const std::string caption = win->Caption();
  const std::vector<std::string> before = Snapshot();
  const std::vector<std::string> tmpl = batWin->BatList->Items().Lines();
  const std::pair<const char*, std::string> cases[] = {
      {"cut after its header", header},
      {"cut after its general block", general},
      {"garbage after its header",
       header + "\x01\x02 garbage\r\n[WADS]\r\n\"C:\\x.wad\"\r\n[END_WADS]\r\n"},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    prog.Write("out/cut.qxp", bytes);
    // Cleared so that ErrorLine finds this case's line.
    env.Messages.Lines.clear();
    env.Dialogs.Answer(IDOK);
    EXPECT_FALSE(Load("cut.qxp"));
    // back() is used because the shown boxes add up across the cases.
    EXPECT_EQ(env.Dialogs.Shown().back().Text,
              "Неверный формат файла \""_cp + Path("cut.qxp") + "\"");
    ASSERT_NE(ErrorLine(), nullptr);
    EXPECT_EQ(ErrorLine()->Text,
              "(Загрузка файла \""_cp + Path("cut.qxp") + "\") Ошибка формата qxp!"_cp);
    // Nothing on screen changes: pages, include list, template, caption and current file name all
    // stay as they were.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Wads()->Items().Lines(), (std::vector<std::string>{"\"C:\\wads\\kept.wad\""}));
    EXPECT_EQ(batWin->BatList->Items().Lines(), tmpl);
    EXPECT_EQ(win->Caption(), caption);
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), "current.qxp");
  }
}

TEST_F(PresetLoadTest, NumbersOutOfRangeAreReportedAndTheLoadGoesOnWithTheDefault) {
  Select("KVRT 2.5.3-1.7");
  auto* threads = dynamic_cast<TSpinEdit*>(win->FindComponent("_CSGThreads"));
  auto* dev = dynamic_cast<TComboBox*>(win->FindComponent("_CSGDev"));
  auto* tiny = dynamic_cast<TPBNumEdit*>(win->FindComponent("_CSGTiny"));
  ASSERT_TRUE(threads && dev && tiny);
  // Values other than the defaults, so the defaults after the load can be told apart.
  threads->SetValue(5);
  dev->SetItemIndex(3);
  tiny->SetValue(32);
  win->AfterCompile->SetItemIndex(1);
  ASSERT_TRUE(win->SaveFullPreset("f", Folder("out"), "full.qxp", false));
  std::string text = ReadPreset("out/full.qxp");
  // One value of each kind in the CSG block, and the after-compile choice.
  struct Bad {
    std::string key, value;
  };
  // Each value is just out of its type's range: 2147483648 is one above the largest int,
  // -2147483649 is one below the smallest, and 1e400 is beyond double.
  const Bad bad[] = {{"#SP", "2147483648"},
                     {"#CO", "99999999999"},
                     {"#NE", "1e400"},
                     {"AFTER COMPILE", "-2147483649"}};
  const std::size_t csg = text.find("[CSG]");
  for (const Bad& b : bad) {
    // The leading "\r\n" anchors the match to a line start. Control keys are searched for from the
    // CSG block onward, while AFTER COMPILE, which sits in the general block, is searched for from
    // the start.
    const std::size_t line = text.find("\r\n" + b.key, b.key == "AFTER COMPILE" ? 0 : csg);
    ASSERT_NE(line, std::string::npos) << b.key;
    const std::size_t value = text.find('=', line) + 1;
    // Replaces everything between the "=" and the end of that line.
    text.replace(value, text.find("\r\n", value) - value, b.value);
  }
  prog.Write("out/bad.qxp", text);
  // Changed after the save, so the 40 expected below is the edit's own value and not the 32 in the
  // file.
  tiny->SetValue(40);
  ASSERT_TRUE(Load("bad.qxp"));
  for (const Bad& b : bad) {
    const std::string error = "Невозможно преобразование строки \""_cp + b.value + "\" в число!"_cp;
    EXPECT_TRUE(std::any_of(
        env.Messages.Lines.begin(), env.Messages.Lines.end(),
        [&](const TRecordedMessage& line) { return line.Text.find(error) != std::string::npos; }))
        << b.value;
  }
  // The default of each: the spin edit's and the combo's 0 (within their
  // range), the numeric edit's own value, no after-compile action.
  EXPECT_EQ(threads->Value(), std::max(0, threads->MinValue()));
  EXPECT_EQ(dev->ItemIndex(), 0);
  EXPECT_EQ(tiny->Value(), 40);
  EXPECT_EQ(win->AfterCompile->ItemIndex(), 0);
  // The rest of the file was read.
  EXPECT_EQ(win->DrovanType->Text(), "KVRT 2.5.3-1.7");
  // Conversion errors are logged only; no box interrupts the load.
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

}  // namespace
