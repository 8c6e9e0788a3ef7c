// Writing presets: the file of a default toolset byte for byte, the state
// and value each control gives its line, the general block, the include
// list and the template, file names, and a save that fails.
#include <filesystem>

#include "PresetFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/NumEdit.h"
#include "shell/presets/PresetFileName.h"
#include "shell/toolpages/ToolTags.h"

namespace {

// Every line, including the last, ends with "\r\n".
std::string Crlf(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

// The CSG block that the default toolset writes. "@n" starts page n; a check box line holds 0 or
// 1, and a valued line starts with "#" and ends with "=value"; "-" and "+" give the active bit.
// The indices set in EachLineCarriesItsControlsStateAndValue count from "[CSG]" as 0.
const char* const kDefaultCsgBlock[] = {"[CSG]",
                                        "Name=csg",
                                        "Drovan Type=KVRT 2.5.3-1.7",
                                        "Use=1",
                                        "@1",
                                        "0CH-1",
                                        "0CH-2",
                                        "0CH-3",
                                        "0CH-4",
                                        "0CH-5",
                                        "1CH-6",
                                        "#CO-7=0",
                                        "@2",
                                        "1CH-1",
                                        "#SP-2=1",
                                        "1CH-3",
                                        "#SP-4=2048",
                                        "0CO+5=0",
                                        "@3",
                                        "0CH-1",
                                        "0CH-2",
                                        "0CH-3",
                                        "1CH-4",
                                        "#ED-5=\"hulls.txt\"",
                                        "0CH-6",
                                        "@4",
                                        "0CH-1",
                                        "1CH-2",
                                        "#ED-3=\"C:\\GAMES\\MAPING\\TOOLS\\DROVAN\\KVRT253-17\"",
                                        "~CH-4",
                                        "0CH-5",
                                        "1CH-6",
                                        "#CO-7=",
                                        "@5",
                                        "1CH-1",
                                        "#NE-2=64",
                                        "1CH-3",
                                        "#SP-4=0",
                                        "0CH-5",
                                        "@7",
                                        "1CH-1",
                                        "#ED-2= ",
                                        "[END_CSG]"};

std::vector<std::string> Lines(const std::string& bytes) {
  TStringList list;
  list.SetText(bytes);
  return list.Lines();
}

// The lines of block name, markers included.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::string> block;
  bool in = false;
  for (const std::string& line : lines) {
    // The start line is pushed and so is the end line before the break. A missing block gives an
    // empty result, and a missing end line runs the block to the end of the lines.
    if (line == "[" + name + "]") in = true;
    if (in) block.push_back(line);
    if (line == "[END_" + name + "]") break;
  }
  return block;
}

class PresetWriteTest : public PresetTest {
 protected:
  // Every test starts from the default toolset, which kDefaultCsgBlock assumes.
  PresetWriteTest() { Select("KVRT 2.5.3-1.7"); }
  TControl* C(const std::string& name) const {
    return dynamic_cast<TControl*>(win->FindComponent(name));
  }
  TListBox* Wads() const {
    return dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));
  }
};

TEST_F(PresetWriteTest, ToolPresetOfTheDefaultToolsetIsWrittenByteForByte) {
  // Given as "csg", the file is written as csg.qxp.
  ASSERT_TRUE(win->SaveToolPreset(1, "csg", Folder("out"), "csg", false));
  std::string expected = Crlf({"QXP", "Formatver=0.996", "Formattype=CSG_PST"});
  for (const char* line : kDefaultCsgBlock) expected += std::string(line) + "\r\n";
  // A CSG tool preset ends with its include list, here empty.
  expected += Crlf({"[WADS]", "[END_WADS]"});
  EXPECT_EQ(ReadPreset("out/csg.qxp"), expected);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  // A tool preset leaves the status bar alone.
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "");

  // Only the CSG preset carries the include list.
  ASSERT_TRUE(win->SaveToolPreset(2, "bsp", Folder("out"), "bsp.qxp", false));
  // The three header lines come first, so the block starts at index 3.
  const std::vector<std::string> bsp = Lines(ReadPreset("out/bsp.qxp"));
  EXPECT_EQ(bsp[2], "Formattype=BSP_PST");
  EXPECT_EQ(bsp[3], "[BSP]");
  EXPECT_EQ(bsp.back(), "[END_BSP]");
}

TEST_F(PresetWriteTest, FullPresetHoldsGeneralBlockAllToolsIncludeListAndTemplate) {
  TEdit* fields[] = {win->FMAPpath,   win->FBSPpath, win->DrovanPath, win->CSGpath,
                     win->BSPpath,    win->RADpath,  win->VISpath,    win->NETVISpath,
                     win->RIPENTpath, win->HLpath,   win->HLEXEpath,  win->HLparams};
  const char* values[] = {"C:\\maps\\de_x.map",
                          "C:\\out\\",
                          "C:\\tools\\",
                          "c.exe",
                          "b.exe",
                          "r.exe",
                          "v.exe",
                          "n.exe",
                          "rip.exe",
                          "C:\\hl\\",
                          "hl.exe",
                          "-dev"};
  for (int i = 0; i < 12; ++i) fields[i]->SetText(values[i]);
  win->AfterCompile->SetItemIndex(2);
  Wads()->Items().Add("\"C:\\wads\\a.wad\"");
  Wads()->Items().Add("\"C:\\wads\\b.wad\"");
  batWin->BatList->Items().Insert(0, "@echo off");

  ASSERT_TRUE(win->SaveFullPreset("Моя"_cp, Folder("out"), "full.qxp", false));
  const std::vector<std::string> lines = Lines(ReadPreset("out/full.qxp"));
  // 19 is the three header lines plus the general block's 16 lines.
  ASSERT_GE(lines.size(), 19u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 19);
  EXPECT_EQ(head,
            (std::vector<std::string>{
                "QXP", "Formatver=0.996", "Formattype=FULL_PST", "[GENERAL]", "Programver=1.0.0.1",
                "Map Path=C:\\maps\\de_x.map", "Bsp Path=C:\\out\\", "Drovan Path=C:\\tools\\",
                "CSG File=c.exe", "BSP File=b.exe", "RAD File=r.exe", "VIS File=v.exe",
                "NETVIS File=n.exe", "RIPENT File=rip.exe", "AFTER COMPILE=2", "HL Path=C:\\hl\\",
                "HL.EXE Path=hl.exe", "HL PARAMS=-dev", "[END_GENERAL]"}));
  // The five tool blocks follow directly, in stage order, then the lists.
  std::vector<std::string> starts;
  for (const std::string& line : lines)
    if (line.size() > 2 && line[0] == '[' && line.rfind("[END_", 0) != 0) starts.push_back(line);
  EXPECT_EQ(starts, (std::vector<std::string>{"[GENERAL]", "[CSG]", "[BSP]", "[VIS]", "[NETVIS]",
                                              "[RAD]", "[WADS]", "[BATTMPL]"}));
  // The CSG block follows the general block directly.
  EXPECT_EQ(lines[19], "[CSG]");
  for (const char* tool : {"CSG", "BSP", "VIS", "NETVIS", "RAD"})
    EXPECT_EQ(Block(lines, tool)[1], "Name=" + "Моя"_cp) << tool;
  EXPECT_EQ(Block(lines, "WADS"), (std::vector<std::string>{"[WADS]", "\"C:\\wads\\a.wad\"",
                                                            "\"C:\\wads\\b.wad\"", "[END_WADS]"}));
  EXPECT_EQ(Block(lines, "BATTMPL"),
            (std::vector<std::string>{"[BATTMPL]", "@echo off", "%CSG%", "%BSP%", "%VIS%",
                                      "%NETVIS%", "%RAD%", "%HL%", "[END_BATTMPL]"}));
  EXPECT_EQ(lines.back(), "[END_BATTMPL]");
  // Unlike a tool preset, a full preset names its file in the status bar.
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "full.qxp");
}

TEST_F(PresetWriteTest, EachLineCarriesItsControlsStateAndValue) {
  // The page out of use keeps every option's state and value.
  win->UseBoxes[1]->SetChecked(false);
  dynamic_cast<TCheckBox*>(C("CSGNoskyclip"))->SetChecked(true);
  dynamic_cast<TPBNumEdit*>(C("_CSGTiny"))->SetValue(100.5);
  dynamic_cast<TComboBox*>(C("_CSGDev"))->SetItemIndex(-1);
  dynamic_cast<TSpinEdit*>(C("_CSGThreads"))->SetValue(12);
  SetTagBit(C("_CSGHullfile"), TagActive, true);
  dynamic_cast<TEdit*>(C("_CSGHullfile"))->SetText("my hulls.txt");

  ASSERT_TRUE(win->SaveToolPreset(1, "csg", Folder("out"), "csg.qxp", false));
  const std::vector<std::string> block = Block(Lines(ReadPreset("out/csg.qxp")), "CSG");
  // The same number of lines, so only the lines set below differ.
  ASSERT_EQ(block.size(), std::size(kDefaultCsgBlock));
  std::vector<std::string> expected(std::begin(kDefaultCsgBlock), std::end(kDefaultCsgBlock));
  expected[3] = "Use=0";
  expected[24] = "0CH+6";        // a check box: its state, no "=" and no value
  expected[35] = "#NE-2=100,5";  // the system's decimal comma
  expected[11] = "#CO-7=-1";     // a drop-down list with no item chosen
  expected[14] = "#SP-2=12";
  expected[23] = "#ED+5=my hulls.txt";  // active
  EXPECT_EQ(block, expected);
}

TEST(PresetFileName, AThreeLetterExtensionIsKeptAnythingElseGetsQxp) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "a.qxp"},
      {"a.qxp", "a.qxp"},
      {"a.txt", "a.txt"},
      {"a.bat", "a.bat"},
      {"a.qxpx", "a.qxpx.qxp"},
      {"a.q", "a.q.qxp"},
      {"my.map.qxp", "my.map.qxp"},
      {"ab", "ab.qxp"},
  };
  // Only the text after the last dot counts: "my.map.qxp" keeps its name, while a four-letter or
  // one-letter extension gets ".qxp" appended.
  for (const auto& [given, expected] : cases) EXPECT_EQ(PresetFileNameOf(given), expected) << given;
}

TEST_F(PresetWriteTest, ANewPresetGetsAFreshNumberedNameInAFolderMadeForIt) {
  // The same seed reproduces the draw, so the name SaveFullPreset will choose is known in advance.
  std::srand(7);
  const std::string first = NewPresetFileName(Folder("Presets\\Full"), FullPresetNameRange);
  std::srand(7);
  ASSERT_TRUE(win->SaveFullPreset("a", Folder("Presets\\Full"), "", false));
  EXPECT_TRUE(std::filesystem::exists(prog.Path() / "Presets" / "Full" / first));
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), first);
  const std::string digits = first.substr(0, first.size() - 4);
  EXPECT_EQ(first.substr(first.size() - 4), ".qxp");
  EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_LT(std::stoll(digits), FullPresetNameRange);

  // The same draw again: the name taken is passed over.
  std::srand(7);
  ASSERT_TRUE(win->SaveToolPreset(1, "b", Folder("Presets\\Full"), "", false));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(prog.Path() / "Presets" / "Full")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2);
  // The first file still holds the full preset and was not overwritten.
  EXPECT_EQ(Lines(ReadPreset("Presets/Full/" + first))[2], "Formattype=FULL_PST");
}

TEST_F(PresetWriteTest, RegistrationAddsTheNameToTheComboAndTheRegister) {
  ASSERT_TRUE(win->SaveToolPreset(3, "Fast VIS", Folder("Presets\\VIS"), "v1.qxp", true));
  const TStringList& ini = win->Ini->Items();
  const int start = ini.IndexOf("[VIS_PST]");
  ASSERT_GE(start, 0);
  // The register line goes directly after the block's start line.
  EXPECT_EQ(ini.Get(start + 1), "Fast VIS=v1.qxp");
  EXPECT_EQ(win->ToolPresetBoxes[3]->Items().IndexOf("Fast VIS"), 0);
  // The name is looked up regardless of case.
  EXPECT_EQ(win->GetPresetFileName("VIS_PST", "fast vis"), "v1.qxp");
  // A register line that names a path leads nowhere.
  win->Ini->Items().Insert(start + 1, "Far=..\\..\\x.qxp");
  EXPECT_EQ(win->GetPresetFileName("VIS_PST", "Far"), "");
}

TEST_F(PresetWriteTest, AFailedSaveKeepsTheOldFileAndRegistersNothing) {
  prog.Write("out/keep.qxp", "old");
  // A read-only file makes the save fail.
  std::filesystem::permissions(prog.Path() / "out" / "keep.qxp",
                               std::filesystem::perms::owner_read);
  win->StatusBar->Panels(1).SetText("before.qxp");
  const std::string iniBefore = win->Ini->Items().Text();
  env.Dialogs.Answer(IDOK);

  EXPECT_FALSE(win->SaveFullPreset("keep", Folder("out"), "keep.qxp", true));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text,
            "Ошибка создания файла \""_cp + Folder("out") + "\\keep.qxp\".");
  // The old contents survive, and neither the register, the preset combo nor the status bar
  // changes.
  EXPECT_EQ(ReadPreset("out/keep.qxp"), "old");
  EXPECT_EQ(win->Ini->Items().Text(), iniBefore);
  EXPECT_EQ(win->Preset->Items().Count(), 0);
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "before.qxp");

  // A second answer is queued for the tool preset's failure box.
  env.Dialogs.Answer(IDOK);
  EXPECT_FALSE(win->SaveToolPreset(1, "keep", Folder("out"), "keep.qxp", true));
  EXPECT_EQ(ReadPreset("out/keep.qxp"), "old");
  EXPECT_EQ(win->ToolPresetBoxes[1]->Items().Count(), 0);
}

}  // namespace
