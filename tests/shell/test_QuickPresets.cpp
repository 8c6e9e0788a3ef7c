// The quick-preset commands: the buttons follow the typed name, a name is
// saved once and written over after, a failed save changes nothing, a
// chosen preset is loaded back, a deletion takes its line and its file,
// and the agent's list and choice follow the full presets.
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "PresetFixture.h"
#include "common/qx_CfgBlocks.h"
#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "common/qx_msgcodes.h"
#include "platform/os/WindowMessages.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"
#include "shell/presets/PresetKinds.h"

namespace {

namespace fs = std::filesystem;
using TSent = std::pair<int, int>;

class QuickPresetTest : public PresetTest {
 protected:
  QuickPresetTest() {
    // The settings are written before LoadSettings so that win->Ini starts with the built-in
    // register blocks, including the shipped full preset.
    WriteSettings(BuiltIn());
    win->LoadSettings();
    Select("KVRT 2.5.3-1.7");
    // Kind 0 is the full preset and kinds 1 to 5 are the tool presets. The tests use 1 as CSG, 2
    // as BSP and 3 as VIS.
    for (int kind = 0; kind <= 5; ++kind) win->FillPresetCombo(PresetKindName(kind));
    // The agent's requests are taken once the start-up is over.
    StartupCompleted = true;
    // The endpoint takes the agent's window class and title, so the shell's messages to the agent
    // land in this lambda, which always returns 0.
    agent = RegisterWindowEndpoint(
        "TQXAgentWin", "KVRT SHELL Agent", [this](unsigned, std::int64_t code, std::int64_t value) {
          // The notices around the boxes are test_OutsideRequests.cpp's.
          if (code == QXM_DISABLEAGENT || code == QXM_ENABLEAGENT) return std::int64_t{0};
          // Every other code is kept with its value in sending order, so tests can compare the
          // whole exchange, e.g. {QXM_PRESETLIST, 0} then {QXM_SELECTPRESET, 0}.
          sent.emplace_back(static_cast<int>(code), static_cast<int>(value));
          // The list file is read at the moment of the notice, so agentList holds what the agent
          // would see then, not what is on disk at the end of the test.
          if (code == QXM_PRESETLIST) agentList = prog.Read("qx_presets.tmp");
          return std::int64_t{0};
        });
    // Pointing AgentWnd at the endpoint makes the shell send to it; the destructor unregisters the
    // endpoint and sets AgentWnd back to 0.
    AgentWnd = agent;
  }
  ~QuickPresetTest() override {
    UnregisterWindowEndpoint(agent);
    AgentWnd = 0;
  }
  // Returns the lines between "[kind]" and "[END_kind]" in the in-memory settings, each of the
  // form "name=file". The scan stops at the end marker or at the end of the list.
  std::vector<std::string> Register(const std::string& kind) const {
    const TStringList& ini = win->Ini->Items();
    std::vector<std::string> lines;
    for (int i = ini.IndexOf("[" + kind + "]") + 1;
         i < ini.Count() && ini.Get(i) != "[END_" + kind + "]"; ++i)
      lines.push_back(ini.Get(i));
    return lines;
  }
  // Builds the text that qx_presets.tmp is expected to hold: each full preset name followed by
  // CRLF, e.g. "Beta\r\n" then the shipped name and "\r\n".
  std::string FullList() const {
    std::string text;
    for (const std::string& name : win->Preset->Items().Lines()) text += name + "\r\n";
    return text;
  }
  // Typing goes through TUserInput, so the combo's change handlers run and the save and delete
  // buttons update as they would for a user.
  void Type(TComboBox* combo, const std::string& utf8) { TUserInput::TypeUtf8(combo, utf8); }

  HWND agent = 0;
  std::vector<TSent> sent;
  std::string agentList;
};

// The one full preset registered by the built-in settings. _cp gives its CP1251 bytes, which is
// how the combos hold text.
const std::string kShipped = "Шаблон настройки kvrt 2.5.3-1.7p"_cp;

TEST_F(QuickPresetTest, ButtonsFollowTheTypedNameAndEqualsOrBarIsNeverTyped) {
  // Index 0 is the full kind; indices 1 to 5 are filled from the tool arrays below.
  TComboBox* combos[6] = {win->Preset};
  TSpeedButton* saves[6] = {win->SavePresetButton};
  TSpeedButton* dels[6] = {win->DelPresetButton};
  for (int tool = 1; tool <= 5; ++tool) {
    combos[tool] = win->ToolPresetBoxes[tool];
    saves[tool] = win->ToolPresetSaveButtons[tool];
    dels[tool] = win->ToolPresetDelButtons[tool];
  }
  for (int kind = 0; kind <= 5; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(saves[kind]->Enabled());
    EXPECT_FALSE(dels[kind]->Enabled());
    // '=' and '|' are dropped from the typed text; '=' is also what splits a register line into
    // name and file.
    Type(combos[kind], "a=b|c");
    EXPECT_EQ(combos[kind]->Text(), "abc");
    EXPECT_TRUE(saves[kind]->Enabled());
    // Only the full kind lists a preset: with none, delete keeps its state.
    EXPECT_EQ(dels[kind]->Enabled(), kind == 0);
    Type(combos[kind], "");
    EXPECT_FALSE(saves[kind]->Enabled());
    EXPECT_FALSE(dels[kind]->Enabled());
  }
}

// One save adds the name to the full register and the combo, writes the settings file, and tells
// the agent; a second save in another letter case only rewrites that file.
TEST_F(QuickPresetTest, AFullPresetIsRegisteredOnceWrittenOverAfterAndTheAgentFollows) {
  win->FMAPpath->SetText("C:\\maps\\one.map");
  ConfigModified = true;
  Type(win->Preset, "Beta");
  TUserInput::Click(win->SavePresetButton);

  const std::vector<std::string> reg = Register("FULL_PST");
  // Two lines: the new "Beta" line and the shipped preset's line. The new one comes first.
  ASSERT_EQ(reg.size(), 2u);
  EXPECT_EQ(reg[0].substr(0, 5), "Beta=");
  // substr(5) drops the five characters of "Beta=", which leaves the preset's file name.
  const std::string file = reg[0].substr(5);
  EXPECT_TRUE(fs::is_regular_file(prog.Path() / "Presets" / "Full" / file));
  EXPECT_EQ(win->Preset->Items().Lines(), (std::vector<std::string>{"Beta", kShipped}));
  EXPECT_EQ(agentList, FullList());
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_PRESETLIST, 0}, {QXM_SELECTPRESET, 0}}));
  EXPECT_FALSE(ConfigModified);
  EXPECT_TRUE(win->DelPresetButton->Enabled());
  // The register line reaches the settings file on disk straight away, not only the in-memory
  // list.
  EXPECT_NE(ReadSettings().find("[FULL_PST]\r\nBeta=" + file + "\r\n"), std::string::npos);

  // Another letter case names the same preset: its file is written over.
  win->FMAPpath->SetText("C:\\maps\\two.map");
  Type(win->Preset, "BETA");
  sent.clear();
  TUserInput::Click(win->SavePresetButton);
  EXPECT_EQ(Register("FULL_PST"), reg);
  EXPECT_NE(ReadPreset("Presets/Full/" + file).find("Map Path=C:\\maps\\two.map\r\n"),
            std::string::npos);
  // The combo text turns back into the registered spelling "Beta", not the typed "BETA".
  EXPECT_EQ(win->Preset->Text(), "Beta");
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_PRESETLIST, 0}, {QXM_SELECTPRESET, 0}}));
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

TEST_F(QuickPresetTest, NamesInAnotherLetterCaseNameTheSamePresetCyrillicToo) {
  struct Case {
    std::string First, Again;
  };
  // Names are kept in CP1251 to match the combo items; Type takes UTF-8, so each name is converted
  // before typing.
  const Case cases[] = {
      {"Мой пресет"_cp, "МОЙ ПРЕСЕТ"_cp},
      {"ёлка"_cp, "ЁЛКА"_cp},
      {"Ёж и Щука"_cp, "ёж И щУКА"_cp},
  };
  for (int kind : {0, 3}) {
    TComboBox* combo = kind == 0 ? win->Preset : win->ToolPresetBoxes[kind];
    TSpeedButton* save = kind == 0 ? win->SavePresetButton : win->ToolPresetSaveButtons[kind];
    const std::string folder = kind == 0 ? "Full" : "VIS";
    const std::string block = kind == 0 ? "FULL_PST" : "VIS_PST";
    for (const Case& c : cases) {
      SCOPED_TRACE(Cp1251ToUtf8(c.First) + " kind " + std::to_string(kind));
      // Names pile up across cases and kinds, so the count is taken before each save rather than
      // assumed.
      const std::size_t before = Register(block).size();
      win->FMAPpath->SetText("C:\\maps\\first.map");
      Type(combo, Cp1251ToUtf8(c.First));
      TUserInput::Click(save);
      const std::vector<std::string> reg = Register(block);
      ASSERT_EQ(reg.size(), before + 1);
      // The newest registration is first, so reg[0] is the line just saved.
      const std::string file = reg[0].substr(reg[0].find('=') + 1);

      // The other letter case writes over the same file, registered once.
      win->FMAPpath->SetText("C:\\maps\\again.map");
      Type(combo, Cp1251ToUtf8(c.Again));
      TUserInput::Click(save);
      EXPECT_EQ(Register(block), reg);
      EXPECT_EQ(std::count(combo->Items().Lines().begin(), combo->Items().Lines().end(), c.First),
                1);
      // Looking up the name in its other letter case finds the same file, so the lookup ignores
      // case for Cyrillic as well.
      EXPECT_EQ(win->GetPresetFileName(block, c.Again), file);
      if (kind == 0) {
        EXPECT_NE(ReadPreset("Presets/Full/" + file).find("Map Path=C:\\maps\\again.map"),
                  std::string::npos);
      }
      EXPECT_TRUE(fs::is_regular_file(prog.Path() / "Presets" / folder / file));
    }
    // One file per registered name.
    EXPECT_EQ(
        static_cast<std::size_t>(std::distance(
            fs::directory_iterator(prog.Path() / "Presets" / folder), fs::directory_iterator())),
        std::size(cases));
  }
  // Deleting by the other letter case takes the preset.
  Type(win->Preset, "ЁЛКА");
  TUserInput::Click(win->DelPresetButton);
  EXPECT_EQ(win->GetPresetFileName("FULL_PST", "ёлка"_cp), "");
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// A plain file is put where the Full folder should be, so writing the preset fails. The single
// error box is answered with OK.
TEST_F(QuickPresetTest, AFullPresetThatCannotBeSavedChangesNothing) {
  prog.Write("Presets/Full", "not a folder");
  const std::string before = ReadSettings();
  ConfigModified = true;
  Type(win->Preset, "Lost");
  env.Dialogs.Answer(IDOK);
  TUserInput::Click(win->SavePresetButton);

  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
  // Only the shipped preset's line is left: a failed save adds nothing to the register, the combo
  // or the settings file.
  EXPECT_EQ(Register("FULL_PST").size(), 1u);
  EXPECT_EQ(win->Preset->Items().Lines(), (std::vector<std::string>{kShipped}));
  EXPECT_EQ(ReadSettings(), before);
  EXPECT_TRUE(ConfigModified);
  EXPECT_TRUE(sent.empty());
}

// New full presets are listed before the shipped one, so index 0 below is "Alpha".
TEST_F(QuickPresetTest, AChosenFullPresetIsLoadedAndTheAgentToldItsIndex) {
  win->FMAPpath->SetText("C:\\maps\\saved.map");
  Type(win->Preset, "Alpha");
  TUserInput::Click(win->SavePresetButton);
  win->FMAPpath->SetText("C:\\maps\\changed.map");
  ConfigModified = true;
  sent.clear();

  // No at the save question: the preset replaces what is on screen.
  env.Dialogs.Answer(IDNO);
  TUserInput::Select(win->Preset, 0);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\saved.map");
  EXPECT_FALSE(ConfigModified);
  EXPECT_TRUE(win->SavePresetButton->Enabled());
  EXPECT_TRUE(win->DelPresetButton->Enabled());
  // The list itself did not change, so only the selection is sent to the agent, with no new list.
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_SELECTPRESET, 0}}));
}

TEST_F(QuickPresetTest, AfterAChosenFullPresetSaveWritesTheFileTheCaptionNames) {
  win->FMAPpath->SetText("C:\\maps\\alpha.map");
  Type(win->Preset, "Alpha");
  TUserInput::Click(win->SavePresetButton);
  // substr(6) drops "Alpha=".
  const std::string file = Register("FULL_PST")[0].substr(6);
  // Another file is the current one.
  win->FMAPpath->SetText("C:\\maps\\other.map");
  // Saving to other.qxp and opening it makes that file the current configuration; choosing the
  // preset next has to take its place.
  ASSERT_TRUE(win->SaveFullPreset("Безымянный"_cp, ProgramDir, "other.qxp", false));
  ASSERT_TRUE(win->OpenConfigFile(ProgramDir + "other.qxp", false, false));
  const std::string other = ReadPreset("other.qxp");

  TUserInput::Select(win->Preset, win->Preset->Items().IndexOf("Alpha"));
  // The caption names the chosen preset's file, and Save writes to that file rather than to
  // other.qxp.
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [" + file + "]");
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\alpha.map");
  win->FMAPpath->SetText("C:\\maps\\changed.map");
  ConfigModified = true;
  TUserInput::Click(win->MMenuSave);
  EXPECT_FALSE(ConfigModified);
  EXPECT_EQ(ReadPreset("other.qxp"), other);
  EXPECT_NE(ReadPreset("Presets/Full/" + file).find("Map Path=C:\\maps\\changed.map\r\n"),
            std::string::npos);

  // A tool preset chosen after it joins that configuration: the caption
  // keeps naming the full preset's file, which Save goes on writing.
  TComboBox* bsp = win->ToolPresetBoxes[2];
  Type(bsp, "Fast");
  TUserInput::Click(win->ToolPresetSaveButtons[2]);
  const std::vector<std::string> reg = Register("BSP_PST");
  ASSERT_EQ(reg.size(), 1u);
  // reg[0].substr(5) drops "Fast=". The tool file's contents are kept so that the later Save can
  // be shown to leave it alone.
  const std::string tool = ReadPreset("Presets/BSP/" + reg[0].substr(5));
  TUserInput::Select(bsp, 0);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [" + file + "]");
  win->FMAPpath->SetText("C:\\maps\\third.map");
  TUserInput::Click(win->MMenuSave);
  EXPECT_EQ(ReadPreset("Presets/BSP/" + reg[0].substr(5)), tool);
  EXPECT_NE(ReadPreset("Presets/Full/" + file).find("Map Path=C:\\maps\\third.map\r\n"),
            std::string::npos);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// ConfigModified is set to false so that choosing a preset asks no save question.
TEST_F(QuickPresetTest, TheAgentsChoiceLoadsThatPresetAndAStaleIndexIsIgnored) {
  win->FMAPpath->SetText("C:\\maps\\saved.map");
  Type(win->Preset, "Alpha");
  TUserInput::Click(win->SavePresetButton);
  win->FMAPpath->SetText("C:\\maps\\changed.map");
  ConfigModified = false;
  sent.clear();

  // Only two full presets are listed, so -1, 2 and 99 are all out of range. Each is ignored:
  // nothing loads and nothing is echoed to the agent.
  for (int stale : {-1, 2, 99}) {
    TMessage m{WM_USER, QXM_SELECTPRESET, stale, 0};
    win->WMUser(m);
  }
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\changed.map");
  EXPECT_TRUE(sent.empty());

  TMessage choose{WM_USER, QXM_SELECTPRESET, 0, 0};
  // Index 0 loads "Alpha", and the shell echoes the selection to the agent.
  win->WMUser(choose);
  EXPECT_EQ(win->Preset->Text(), "Alpha");
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\saved.map");
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_SELECTPRESET, 0}}));
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

TEST_F(QuickPresetTest, DeletingAFullPresetTakesItsLineAndFileAndTellsTheAgent) {
  Type(win->Preset, "Gone");
  TUserInput::Click(win->SavePresetButton);
  const std::string file = Register("FULL_PST")[0].substr(5);
  sent.clear();

  Type(win->Preset, "gone");
  // Deleting with the lower-case "gone" removes "Gone", because names match whatever their letter
  // case.
  TUserInput::Click(win->DelPresetButton);
  EXPECT_EQ(Register("FULL_PST").size(), 1u);
  EXPECT_FALSE(fs::exists(prog.Path() / "Presets" / "Full" / file));
  EXPECT_EQ(win->Preset->Items().Lines(), (std::vector<std::string>{kShipped}));
  EXPECT_EQ(win->Preset->Text(), "");
  EXPECT_FALSE(win->SavePresetButton->Enabled());
  EXPECT_FALSE(win->DelPresetButton->Enabled());
  EXPECT_EQ(agentList, FullList());
  // The list goes to the agent, but no selection is sent.
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_PRESETLIST, 0}}));
  // The edited block has moved to the end of the settings file.
  const std::string settings = ReadSettings();
  // 16 is the length of "[END_FULL_PST]\r\n", i.e. 14 characters plus CRLF.
  EXPECT_EQ(settings.substr(settings.size() - 16), "[END_FULL_PST]\r\n");
}

TEST_F(QuickPresetTest, AToolPresetIsSavedChosenAndDeletedWithoutTouchingTheFullList) {
  TComboBox* combo = win->ToolPresetBoxes[2];
  const bool used = win->UseBoxes[2]->Checked();
  ConfigModified = true;
  for (const char* name : {"first", "second"}) {
    Type(combo, name);
    TUserInput::Click(win->ToolPresetSaveButtons[2]);
  }
  // Registered newest first, listed in the order of saving.
  const std::vector<std::string> reg = Register("BSP_PST");
  ASSERT_EQ(reg.size(), 2u);
  EXPECT_EQ(reg[0].substr(0, 7), "second=");
  // Unlike a full save, a tool save leaves ConfigModified set and sends nothing to the agent.
  EXPECT_EQ(combo->Items().Lines(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(ConfigModified);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(win->ToolPresetDelButtons[2]->Enabled());

  // The use box is flipped before the choice; loading the preset puts back the state that was
  // saved with it.
  win->UseBoxes[2]->SetChecked(!used);
  TUserInput::Select(combo, 0);
  EXPECT_EQ(win->UseBoxes[2]->Checked(), used);
  EXPECT_TRUE(sent.empty());

  // reg[1] is the older "first" line, and substr(6) drops "first=".
  const std::string file = reg[1].substr(6);
  Type(combo, "first");
  TUserInput::Click(win->ToolPresetDelButtons[2]);
  EXPECT_EQ(Register("BSP_PST"), (std::vector<std::string>{reg[0]}));
  EXPECT_FALSE(fs::exists(prog.Path() / "Presets" / "BSP" / file));
  EXPECT_EQ(combo->Items().Lines(), (std::vector<std::string>{"second"}));
  EXPECT_FALSE(win->ToolPresetSaveButtons[2]->Enabled());
  EXPECT_FALSE(win->ToolPresetDelButtons[2]->Enabled());
  EXPECT_EQ(agentList, FullList());
  // Deleting a tool preset still sends the full list to the agent once.
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_PRESETLIST, 0}}));
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// A hand-edited settings file may lack a kind's register block: the save
// makes it, so the preset is still there after the next start.
TEST_F(QuickPresetTest, APresetOfAKindWithoutItsBlockIsRegisteredInANewOne) {
  TStringList cut;
  for (const char* kind : {"FULL_PST", "CSG_PST"})
    ExtractCfgBlock(cut, win->Ini->Items(), kind, true, true);
  Type(win->Preset, "Whole");
  TUserInput::Click(win->SavePresetButton);
  Type(win->ToolPresetBoxes[1], "Part");
  TUserInput::Click(win->ToolPresetSaveButtons[1]);

  const std::string settings = ReadSettings();
  const struct {
    const char* Kind;
    const char* Name;
    TComboBox* Combo;
    const char* Folder;
  } cases[] = {{"FULL_PST", "Whole", win->Preset, "Full"},
               {"CSG_PST", "Part", win->ToolPresetBoxes[1], "CSG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    const std::vector<std::string> reg = Register(c.Kind);
    ASSERT_EQ(reg.size(), 1u);
    // The text after '=' is the file name, which is checked against the register line and the
    // folder.
    const std::string file = CopyAfterChar(reg[0], "=");
    EXPECT_EQ(reg[0], c.Name + ("=" + file));
    EXPECT_TRUE(fs::is_regular_file(prog.Path() / "Presets" / c.Folder / file));
    EXPECT_NE(settings.find("\r\n[" + std::string(c.Kind) + "]\r\n" + reg[0] + "\r\n[END_" +
                            c.Kind + "]\r\n"),
              std::string::npos);
    // The next start lists it.
    win->Ini->Items().SetText(settings);
    c.Combo->Items().Clear();
    win->FillPresetCombo(c.Kind);
    EXPECT_EQ(c.Combo->Items().Lines(), (std::vector<std::string>{c.Name}));
  }
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

}  // namespace

namespace {

// The options window's clear takes whole kinds: the ticked ones lose their
// lists, register lines and files, the others keep theirs.
TEST_F(QuickPresetTest, TheOptionsWindowClearsTheTickedKindsOnly) {
  // SettingsList points at the window's own settings list, so the options window clears the same
  // lines that Register reads.
  SettingsList = &win->Ini->Items();
  Type(win->Preset, "Full one");
  TUserInput::Click(win->SavePresetButton);
  Type(win->ToolPresetBoxes[1], "Csg one");
  TUserInput::Click(win->ToolPresetSaveButtons[1]);
  const std::string fullLine = Register("FULL_PST")[0];
  const std::string csgFile = Register("CSG_PST")[0].substr(Register("CSG_PST")[0].find('=') + 1);
  ASSERT_TRUE(fs::is_regular_file(prog.Path() / "Presets" / "CSG" / csgFile));
  // A hand-edited line naming a file outside the folder is never followed.
  prog.Write("outside.qxp", "keep");
  TStringList& ini = win->Ini->Items();
  // The line is put inside the CSG block, before its end marker, and its path climbs out of the
  // Presets folder.
  ini.Insert(ini.IndexOf("[END_CSG_PST]"), "Sly=..\\..\\outside.qxp");

  prefWin->ComPresets->SetChecked(1, true);
  // The tick is made and the click handler is called by hand, which is what enables the Clear
  // button.
  prefWin->ComPresetsClickCheck(prefWin->ComPresets);
  ASSERT_TRUE(prefWin->ButClearPresets->Enabled());
  sent.clear();
  TUserInput::Click(prefWin->ButClearPresets);

  EXPECT_TRUE(Register("CSG_PST").empty());
  EXPECT_TRUE(win->ToolPresetBoxes[1]->Items().Lines().empty());
  EXPECT_FALSE(fs::exists(prog.Path() / "Presets" / "CSG" / csgFile));
  EXPECT_EQ(prog.Read("outside.qxp"), "keep");
  EXPECT_EQ(Register("FULL_PST")[0], fullLine);
  // Two items: the saved "Full one" and the shipped preset.
  EXPECT_EQ(win->Preset->Items().Count(), 2);
  // The emptied block moves to the end, and the file says so at once.
  EXPECT_EQ(ini.Get(ini.Count() - 1), "[END_CSG_PST]");
  EXPECT_EQ(ini.Get(ini.Count() - 2), "[CSG_PST]");
  const std::string saved = ReadSettings();
  const std::string tail = "\r\n[CSG_PST]\r\n[END_CSG_PST]\r\n";
  EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);
  EXPECT_FALSE(prefWin->ComPresets->Checked(1));
  EXPECT_FALSE(prefWin->ButClearPresets->Enabled());
  EXPECT_EQ(agentList, FullList());
  // The full list did not change, yet the clear still sends the agent the list and then the
  // selection.
  EXPECT_EQ(sent, (std::vector<TSent>{{QXM_PRESETLIST, 0}, {QXM_SELECTPRESET, 0}}));
}

}  // namespace
