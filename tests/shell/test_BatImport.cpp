// Batch import: the preset line of one description line, the word tree,
// and the conversion of launch lines into a full preset with its message
// lines, choice windows and failures; the loader's batch-file branch.
#include <gtest/gtest.h>

#include <functional>

#include "BatImportFixture.h"
#include "common/qx_CfgBlocks.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/text/Cp1251.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batchimport/BatWordTree.h"
#include "shell/batchimport/QxpOptionLine.h"
#include "shell/compile/CompilePlan.h"
#include "shell/toolpages/ToolTags.h"

namespace {

using Lines = std::vector<std::string>;

TEST(QxpOptionLine, EachKindGivesItsLineOrNoFit) {
  struct Case {
    const char* desc;
    const char* values;
    char state;
    const char* want;
  } cases[] = {
      {"1CH 6=Dev", "dev", '-', "1CH+6"},
      {"1CH 6=Dev", "", '+', "1CH-6"},
      {"1CH 6=Dev", "devx", '-', ""},
      {"#SP 2=6 1 999999 1", "4", '+', "#SP+2=4"},
      {"#SP 2=6 1 999999 1", "", '-', "#SP-2=1"},
      {"#SP 2=6 1 999999 1", "1000000", '+', "#SP+2=1000000"},  // no range applied
      {"0CO 5= |Low|High|0", "high", '-', "0CO+5=2"},
      {"0CO 5= |Low|High|0", "", '-', "0CO+5=0"},
      {"0CO 5= |Low|High|0", "medium", '-', ""},
      {"#CO 7=0|1|2|3|4|5|6|0", "9", '+', ""},
      {"#CO 7=0|1|2|3|4|5|6|0", "", '+', "#CO+7=0"},
      {"#CO 7=0|1|2|3|4|5|6|0", "3", '?', "#CO-7=3"},
      {"#CO 7=noname", "mygroup", '+', "#CO+7=mygroup"},
      {"#ED 5=255|\"hulls.txt\"", "", '-', "#ED-5=\"hulls.txt\""},
      {"#ED 5=255|\"hulls.txt\"", "my.txt", '+', "#ED+5=my.txt"},
      {"#NE 8=3 0 180 0", "45,5", '+', "#NE+8=45,5"},
      // Batch files carry the tools' point; the preset keeps its comma.
      {"#NE 8=3 0 180 0", "1.5", '+', "#NE+8=1,5"},
      {"#NE 2=4 16 1024 64", "", '-', "#NE-2=64"},
      {"~CH 4=wadinclude", "", '-', "~CH+4"},
      {"@3", "", '-', "@3"},
      {"[CSG]", "x", '+', "[CSG]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.desc) + " / " + c.values);
    TScriptedEnvironment env;
    EXPECT_EQ(OptionToQxpLine(c.desc, c.values, c.state, "\"x\" компилятора CSG"_cp), c.want);
    EXPECT_TRUE(env.Messages.Lines.empty());
  }
}

TEST(QxpOptionLine, ABadNumberIsReportedAndGivesTheDefault) {
  TScriptedEnvironment env;
  EXPECT_EQ(OptionToQxpLine("#SP 2=6 1 999999 3", "many", '+', "\"Threads\" компилятора RAD"_cp),
            "#SP+2=3");
  EXPECT_EQ(OptionToQxpLine("#NE 8=3 0 180 0", "0.5.5", '+', "\"smooth\" компилятора RAD"_cp),
            "#NE+8=0");
  // Beyond the field's range: a bad number like any other, not an end.
  EXPECT_EQ(
      OptionToQxpLine("#SP 2=6 1 999999 1", "88888888883", '+', "\"bounce\" компилятора RAD"_cp),
      "#SP+2=1");
  ASSERT_EQ(env.Messages.Lines.size(), 6u);
  EXPECT_EQ(env.Messages.Lines[4].Text,
            "[Создание qxp-представления опции \"bounce\" компилятора RAD] Невозможно "
            "преобразование строки "
            "\"88888888883\" в число!"_cp);
  EXPECT_EQ(env.Messages.Lines[5].Text,
            "[Создание qxp-представления опции \"bounce\" компилятора RAD] Автозамена строки "
            "\"88888888883\" на \"1\" - значение по умолчанию!"_cp);
  EXPECT_NE(env.Messages.Lines[0].Text.find(
                "Создание qxp-представления опции \"Threads\" компилятора RAD"_cp),
            std::string::npos);
  EXPECT_NE(env.Messages.Lines[2].Text.find("\"smooth\""), std::string::npos);
}

TEST(BatWordTree, CheckedLinesGiveTheirWordsAndEveryLineLosesItsTrailingBlanks) {
  const std::string q(1, ProtectedBlank);
  TBatLineList lines = {
      {"@echo off ", false, false},
      {"\"C:\\Program" + q + "Files\\hlcsg.exe\" -wadinclude \"C:\\my" + q + "wads\\a.wad\" x ",
       true, true},
      {"\"C:\\Half-Life\\hl.exe\" +map \"de" + q + "x\"", true, true},
      {"hlvis.exe x", true, false},
  };
  TBatWordTree tree = {{"old", 1, {}, {}}};
  MakingBatLineComTree(lines, tree);
  EXPECT_EQ(lines[0].Text, "@echo off");
  EXPECT_EQ(lines[1].Text.back(), 'x');
  ASSERT_EQ(tree.size(), 2u);
  EXPECT_EQ(tree[0].Stage, 1);
  EXPECT_EQ(tree[0].Text, "\"C:\\Program Files\\hlcsg.exe\" -wadinclude \"C:\\my wads\\a.wad\" x");
  EXPECT_EQ(tree[0].Words,
            (Lines{"C:\\Program Files\\hlcsg.exe", "-wadinclude", "C:\\my wads\\a.wad", "x"}));
  // The game's words keep their quotes.
  EXPECT_EQ(tree[1].Stage, 6);
  EXPECT_EQ(tree[1].Words, (Lines{"\"C:\\Half-Life\\hl.exe\"", "+map", "\"de x\""}));
}

class BatConvertTest : public BatImportTest {
 protected:
  BatConvertTest() { Select("KVRT 2.5.3-1.7"); }
  // The lines of one block of the converted preset, markers included.
  static Lines Block(const Lines& preset, const std::string& name) {
    Lines block;
    bool in = false;
    for (const std::string& line : preset) {
      if (line == "[" + name + "]") in = true;
      if (in) block.push_back(line);
      if (line == "[END_" + name + "]") break;
    }
    return block;
  }
  static std::string Value(const Lines& preset, const std::string& key) {
    for (const std::string& line : preset)
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "<none>";
  }
  static bool Has(const Lines& block, const std::string& line) {
    return std::find(block.begin(), block.end(), line) != block.end();
  }
};

TEST_F(BatConvertTest, AFileTheShellWroteComesBackAsItsSwitches) {
  const Lines preset = Converted(
      "SET MAPNAME=\"C:\\maps\\de_x\"\r\n"
      "SET WADROOT=\"C:\\Games\\Half-Life\"\r\n"
      "hlcsg.exe -estimate -nolog -threads 2 %mapname%\r\n"
      "REM hlbsp.exe %mapname%\r\n");
  const Lines csg = Block(preset, "CSG");
  ASSERT_FALSE(csg.empty());
  EXPECT_EQ(Lines(csg.begin(), csg.begin() + 5),
            (Lines{"[CSG]", "Name=БезымянныйBat"_cp, "Drovan Type=KVRT 2.5.3-1.7", "Use=1", "@1"}));
  for (const char* line :
       {"0CH+1", "0CH+2", "0CH-3", "1CH-6", "#CO-7=0", "1CH+1", "#SP+2=2", "1CH-3", "#SP-4=2048",
        "0CO+5=0", "~CH+4", "#ED-3=\"C:\\GAMES\\MAPING\\TOOLS\\DROVAN\\KVRT253-17\""})
    EXPECT_TRUE(Has(csg, line)) << line;
  EXPECT_EQ(Block(preset, "WADS"), (Lines{"[WADS]", "[END_WADS]"}));
  EXPECT_TRUE(Has(Block(preset, "BSP"), "Use=0"));
  EXPECT_EQ(Lines(preset.begin(), preset.begin() + 3),
            (Lines{"QXP", "Formatver=0.996", "Formattype=FULL_PST"}));
  // Named without extension, as the tools read it: the ".map" file.
  EXPECT_EQ(Value(preset, "Map Path"), "C:\\maps\\de_x.map");
  EXPECT_EQ(preset.back(), "[END_GENERAL]");
  // The MAPNAME line is gone; no line keeps a trailing blank.
  EXPECT_EQ(BatLines(), (Lines{"SET WADROOT=\"C:\\Games\\Half-Life\"",
                               "hlcsg.exe -estimate -nolog -threads 2 \"C:\\maps\\de_x\"",
                               "REM hlbsp.exe \"C:\\maps\\de_x\""}));
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(BatConvertTest, EachLineReportsWhatItCannotPlace) {
  struct Case {
    const char* file;
    Lines errors;
  } cases[] = {
      {"hlcsg.exe\r\n", {"(*) Параметры запуска компилятора CSG не найдены!"_cp}},
      {"REM hlvis.exe\r\n",
       {"(*) В строке запуска компилятора VIS не указан путь к файлу карты!"_cp}},
      {"hlrad.exe -threads\r\n",
       {"(*)  Неверный параметр опции Threads"_cp,
        "(*) В строке запуска компилятора RAD не указан путь к файлу карты!"_cp}},
      {"hlcsg.exe -wadinclude C:\\wads\\readme.txt -wadinclude C:\\wads\\b.wad C:\\maps\\x\r\n",
       {"(*) Ошибка параметра для опции \"wadinclude\". Строка \"C:\\wads\\readme.txt\" не я вляется представлением пути к файлу текстур(.wad)!"_cp,
        "(*) Неизвестная опция \"C:\\wads\\readme.txt\" компилятора CSG!"_cp,
        "(*) Неизвестная опция \"-wadinclude\" компилятора CSG!"_cp,
        "(*) Неизвестная опция \"C:\\wads\\b.wad\" компилятора CSG!"_cp}},
      {"hlcsg.exe C:\\maps\\x -wadinclude\r\n", {"(*) Не найден параметр опции \"wadinclude\""_cp}},
      // The same map path on a later tool's line is no unknown word.
      {"hlcsg.exe C:\\maps\\x\r\nhlbsp.exe C:\\maps\\x\r\n", {}},
      {"hlcsg.exe -dev 9 C:\\maps\\x\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    env.Messages.Lines.clear();
    Converted(c.file);
    EXPECT_EQ(ErrorLines(), c.errors);
    for (const TRecordedMessage& m : env.Messages.Lines) EXPECT_TRUE(m.Popup) << m.Text;
  }
  EXPECT_EQ(windows.Shown().size(), 0u);
}

TEST_F(BatConvertTest, SwitchValuesLandInTheirParameterLines) {
  struct Case {
    const char* file;
    const char* block;
    Lines lines;                                              // lines the block holds
    std::vector<std::pair<const char*, const char*>> values;  // of the general block
  } cases[] = {
      {"hlrad.exe -threads\r\n", "RAD", {"1CH+1", "#SP+2=1"}, {}},
      {"hlrad.exe -ambient 0.5 0.5 0.5 -chop 32 C:\\maps\\x\r\n",
       "RAD",
       {"#ED+33= 0.5 0.5 0.5", "#SP+48=32"},
       {{"Map Path", "C:\\maps\\x.map"}}},
      {"hlcsg.exe -dev 9 C:\\maps\\x\r\n", "CSG", {"1CH+6", "#CO+7=0"}, {}},
      {"REM hlvis.exe -full C:\\maps\\x\r\n",
       "VIS",
       {"Use=0", "0CO+1=2"},
       {{"VIS File", "hlvis.exe"}}},
      {"hlcsg.exe -wadinclude C:\\wads\\a.wad -wadinclude \"C:\\my wads\\b.WAD\" C:\\maps\\x\r\n",
       "WADS",
       {"[WADS]", "\"C:\\wads\\a.wad\"", "\"C:\\my wads\\b.WAD\"", "[END_WADS]"},
       {{"Map Path", "C:\\maps\\x.map"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Lines preset = Converted(c.file);
    const Lines block = Block(preset, c.block);
    for (const std::string& line : c.lines) EXPECT_TRUE(Has(block, line)) << line;
    for (const auto& [key, value] : c.values) EXPECT_EQ(Value(preset, key), value) << key;
  }
  // The WAD block holds the entries alone, in their order.
  EXPECT_EQ(Block(Converted(cases[4].file), "WADS"), cases[4].lines);

  Lines preset;
  // A launch line alone without arguments gives no block.
  preset = Converted("\"C:\\Program Files\\Tools\\hlcsg.exe\"\r\n");
  EXPECT_TRUE(Block(preset, "CSG").empty());
  // Nor does a file without any launch line: the header and the general block.
  preset = Converted("@echo off\r\necho nothing to do\r\n");
  EXPECT_EQ(preset.size(), 3u + 16u);
  EXPECT_EQ(preset[3], "[GENERAL]");
}

TEST_F(BatConvertTest, TheGameLineFillsTheGeneralBlock) {
  struct Case {
    const char* file;
    const char* folder;
    const char* params;
    const char* after;
  } cases[] = {
      {"hlcsg.exe C:\\maps\\de_x\r\n\"C:\\Half-Life\\hl.exe\" +map de_x -console\r\n",
       "C:\\Half-Life\\", " +map %mapfile% -console", "1"},
      {"SET WADROOT=\"C:\\Games\\Half Life\"\r\nhlcsg.exe C:\\maps\\de_x\r\nREM "
       "C:\\Half-Life\\hl.exe +map DE_X\r\n",
       "C:\\Games\\Half Life", " +map %mapfile%", "0"},
      // Only a whole word is the map's name.
      {"hlcsg.exe C:\\maps\\map.map\r\nhl.exe +map map -game \"map\"\r\n", "C:\\Half-life",
       " +map %mapfile% -game \"map\"", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Lines preset = Converted(c.file);
    EXPECT_EQ(Value(preset, "HL Path"), c.folder);
    EXPECT_EQ(Value(preset, "HL PARAMS"), c.params);
    EXPECT_EQ(Value(preset, "AFTER COMPILE"), c.after);
  }
  EXPECT_EQ(Value(Converted(std::string(
                      "hlcsg.exe C:\\maps\\de_x\r\n\"C:\\Half-Life\\hl.exe\" +map de_x\r\n")),
                  "HL.EXE Path"),
            "C:\\Half-Life\\hl.exe");
}

TEST_F(BatConvertTest, TheMapNameWindowDecidesBetweenFirstArgumentAndLastWord) {
  struct Case {
    int choice;  // 0: cancel
    const char* map;
    Lines errors;
  } cases[] = {
      {1, "foo.map", {"(*) Неизвестная опция \"C:\\maps\\x\" компилятора CSG!"_cp}},
      {2, "C:\\maps\\x.map", {"(*) Неизвестная опция \"foo\" компилятора CSG!"_cp}},
      // Skipped: both words are unknown, but the settings' map path is none.
      {3,
       "C:\\Maps\\sample\\sample.map",
       {"(*) Неизвестная опция \"foo\" компилятора CSG!"_cp,
        "(*) Неизвестная опция \"C:\\maps\\x\" компилятора CSG!"_cp}},
      {0, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    env.Messages.Lines.clear();
    if (c.choice == 0)
      windows.CancelMapPath();
    else
      windows.ChooseMapPath(c.choice);
    TStringList dest;
    const bool converted = Convert("x.bat", "hlcsg.exe foo C:\\maps\\x\r\n", dest);
    EXPECT_EQ(converted, c.choice != 0);
    if (converted) {
      EXPECT_EQ(Value(dest.Lines(), "Map Path"), c.map);
    }
    EXPECT_EQ(ErrorLines(), c.errors);
    const auto& shown = windows.Shown().back();
    EXPECT_EQ(shown.Caption, "Строка запуска компилятора CSG"_cp);
    EXPECT_EQ(shown.First, "foo");
    EXPECT_EQ(shown.Second, "C:\\maps\\x");
  }
  // The settings' map path on the line is no unknown word either.
  env.Messages.Lines.clear();
  windows.ChooseMapPath(3);
  Converted("hlcsg.exe foo C:\\Maps\\sample\\sample.map\r\n");
  EXPECT_EQ(ErrorLines(), (Lines{"(*) Неизвестная опция \"foo\" компилятора CSG!"_cp}));
  EXPECT_EQ(windows.AnswersLeft(), 0u);
}

// A switch the description does not know is no map candidate: the other
// word is the map without a question, and a line of switches alone names
// no map.
TEST_F(BatConvertTest, NoSwitchIsOfferedAsTheMap) {
  struct Case {
    const char* file;
    const char* map;
    Lines errors;
  } cases[] = {
      {"hlcsg.exe -qbism C:\\maps\\x\r\n",
       "C:\\maps\\x.map",
       {"(*) Неизвестная опция \"-qbism\" компилятора CSG!"_cp}},
      {"hlbsp.exe C:\\maps\\x -bumpmaps\r\n",
       "C:\\maps\\x.map",
       {"(*) Неизвестная опция \"-bumpmaps\" компилятора BSP!"_cp}},
      {"REM hlrad.exe -vproject C:\\maps\\x\r\n",
       "C:\\maps\\x.map",
       {"(*) Неизвестная опция \"-vproject\" компилятора RAD!"_cp}},
      {"hlcsg.exe -qbism\r\n",
       "C:\\Maps\\sample\\sample.map",
       {"(*) В строке запуска компилятора CSG не указан путь к файлу карты!"_cp,
        "(*) Неизвестная опция \"-qbism\" компилятора CSG!"_cp}},
      {"hlcsg.exe -qbism -bumpmaps\r\n",
       "C:\\Maps\\sample\\sample.map",
       {"(*) Неизвестная опция \"-qbism\" компилятора CSG!"_cp,
        "(*) Неизвестная опция \"-bumpmaps\" компилятора CSG!"_cp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    env.Messages.Lines.clear();
    EXPECT_EQ(Value(Converted(c.file), "Map Path"), c.map);
    EXPECT_EQ(ErrorLines(), c.errors);
  }
  EXPECT_EQ(windows.Shown().size(), 0u);
}

TEST_F(BatConvertTest, TheLineChoiceWindowKeepsOneLinePerStage) {
  windows.KeepLines({3, 5});
  const Lines preset = Converted(
      "@echo off\r\n"
      "hlcsg.exe C:\\maps\\x\r\n"
      "hlvis.exe -fast C:\\maps\\x\r\n"
      "hlvis.exe   -full \"C:\\my maps\\x\"\r\n"
      "\"C:\\Half-Life\\hl.exe\" +map x\r\n"
      "\"C:\\Half Life\\hl.exe\" +map x -dev\r\n");
  ASSERT_EQ(windows.Shown().size(), 1u);
  // Shown with the quoted blanks as they are, every launch line checked.
  EXPECT_EQ(windows.Shown()[0].Lines[3], "hlvis.exe -full \"C:\\my maps\\x\"");
  EXPECT_FALSE(windows.Shown()[0].OkReadyAtFirst);
  EXPECT_TRUE(Has(Block(preset, "VIS"), "0CO+1=1"));
  EXPECT_EQ(Value(preset, "HL.EXE Path"), "C:\\Half-Life\\hl.exe");
  EXPECT_EQ(BatLines()[3], "REM hlvis.exe -full \"C:\\my maps\\x\"");
  EXPECT_EQ(BatLines()[5], "REM \"C:\\Half Life\\hl.exe\" +map x -dev");
  EXPECT_EQ(BatLineCounts[3], 1);
  EXPECT_EQ(BatLineCounts[6], 1);

  env.Messages.Lines.clear();
  windows.CancelLines();
  TStringList dest;
  EXPECT_FALSE(
      Convert("x.bat", "hlvis.exe -fast C:\\maps\\x\r\nhlvis.exe -full C:\\maps\\x\r\n", dest));
  EXPECT_TRUE(env.Messages.Lines.empty());
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

TEST_F(BatConvertTest, ALineWithoutABlockLeftIsReportedAndSkipped) {
  // Marked by what they launch as written; once expanded, the second
  // names CSG again and the third no stage at all.
  const Lines preset = Converted(
      "SET V=csg\r\n"
      "SET E=\\run.exe\r\n"
      "hlcsg.exe -estimate C:\\maps\\x\r\n"
      "hlbsp%V%.exe -nolog C:\\maps\\x\r\n"
      "bin\\qrad%E% -extra C:\\maps\\x\r\n");
  EXPECT_EQ(
      ErrorLines(),
      (Lines{
          "(*) Строка \"hlbspcsg.exe -nolog C:\\maps\\x\" пропущена: для неё нет описания опций компилятора!"_cp,
          "(*) Строка \"bin\\qrad\\run.exe -extra C:\\maps\\x\" пропущена: для неё нет описания опций компилятора!"_cp}));
  const Lines csg = Block(preset, "CSG");
  EXPECT_TRUE(Has(csg, "0CH+1"));
  EXPECT_TRUE(Has(csg, "0CH-2"));
  EXPECT_TRUE(Block(preset, "BSP").empty());
  EXPECT_TRUE(Block(preset, "RAD").empty());
  EXPECT_EQ(Value(preset, "CSG File"), "hlcsg.exe");
}

TEST_F(BatConvertTest, AMissingDescriptionFailsTheImportAndTheProgramGoesOn) {
  std::filesystem::remove(prog.Path() / "Drovans" / "KVRT 2.5.3-1.7.dvn");
  env.Dialogs.Answer(IDOK);
  TStringList dest;
  EXPECT_FALSE(Convert("x.bat", "hlcsg.exe C:\\maps\\x\r\n", dest));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_NE(env.Dialogs.Shown()[0].Text.find("KVRT 2.5.3-1.7.dvn"), std::string::npos);
  EXPECT_FALSE(QuitProgramCalled());
}

TEST_F(BatConvertTest, TheLoaderAppliesTheConvertedPresetAndKeepsTheFileAsTemplate) {
  const std::string file =
      "@echo off\r\n"
      "%VIS%\r\n"
      "hlvis.exe -full -threads 3 C:\\maps\\de_x\r\n"
      "hlcsg.exe -estimate -wadinclude C:\\wads\\a.wad C:\\maps\\de_x\r\n"
      "REM hlbsp.exe C:\\maps\\de_x\r\n"
      "pause\r\n";
  TStringList converted;
  ASSERT_TRUE(Convert("run.bat", file, converted));
  env.Messages.Lines.clear();

  ASSERT_TRUE(Load("run.bat", file));
  EXPECT_TRUE(PresetIsBat);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [run.bat]");
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\de_x.map");
  EXPECT_FALSE(win->UseBoxes[2]->Checked());
  // The pages give back what the conversion wrote for them.
  for (int tool : {1, 2, 3}) {
    TStringList block;
    win->WriteToolPresetBlock(block, tool, "БезымянныйBat"_cp, false);
    TStringList expected;
    TStringList source = converted;
    ExtractCfgBlock(expected, source, CompilerNames[tool], true, true);
    EXPECT_EQ(block.Lines(), expected.Lines()) << tool;
  }
  auto* wads = dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));
  ASSERT_NE(wads, nullptr);
  EXPECT_EQ(wads->Items().Lines(), (Lines{"\"C:\\wads\\a.wad\""}));
  // The launch lines became their markers, put back in stage order; the
  // marker the file held was dropped on reading; the stages the file does
  // not launch take none of its lines, so "pause" still runs last.
  EXPECT_EQ(batTemplate.Lines(),
            (Lines{"@echo off", "%CSG%", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%", "pause", "%HL%"}));
  const std::string head = "(Загрузка файла \""_cp + BatPath("run.bat") + "\") ";
  std::vector<TRecordedMessage> order;
  for (const TRecordedMessage& m : env.Messages.Lines)
    if (m.Text.find("порядок запуска компиляторов"_cp) != std::string::npos ||
        m.Text.find("Порядок запуска компиляторов"_cp) != std::string::npos)
      order.push_back(m);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].Text, head + "Неверный порядок запуска компиляторов!"_cp);
  EXPECT_TRUE(order[0].Popup);
  EXPECT_EQ(order[1].Text, head + "Порядок запуска компиляторов исправлен"_cp);
  EXPECT_FALSE(order[1].Popup);
}

TEST_F(BatConvertTest, AFailedImportOrAnEmptyFileLoadsNothing) {
  win->SetCaption("KVRT SHELL Professional [old.qxp]");
  ConfigModified = true;
  EXPECT_FALSE(Load("empty.bat", ""));
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [old.qxp]");
  EXPECT_TRUE(ConfigModified);

  windows.CancelLines();
  const std::vector<std::string> before = batTemplate.Lines();
  EXPECT_FALSE(Load("two.bat", "hlvis.exe -fast C:\\maps\\x\r\nhlvis.exe -full C:\\maps\\x\r\n"));
  EXPECT_EQ(batTemplate.Lines(), before);
  EXPECT_FALSE(ConfigModified);
  EXPECT_EQ(windows.AnswersLeft(), 0u);
}

// Launch lines as mappers write them: the command ends before an operator
// or a redirection, "call" starts the tool, a caret continues the line,
// tabs separate words; a switch the description does not know is reported.
TEST_F(BatConvertTest, LaunchLinesAsMappersWriteThemGiveTheirOwnWords) {
  struct Case {
    const char* file;
    const char* block;
    Lines lines;  // lines the block holds
    std::vector<std::pair<const char*, const char*>> values;
    Lines errors;
  } cases[] = {
      {"hlcsg.exe -estimate -wadinclude C:\\wads\\sablecreek.wad C:\\maps\\sablecreek || goto "
       ":fail\r\n"
       "hlbsp.exe -estimate C:\\maps\\sablecreek || goto :fail\r\n",
       "WADS",
       {"[WADS]", "\"C:\\wads\\sablecreek.wad\"", "[END_WADS]"},
       {{"Map Path", "C:\\maps\\sablecreek.map"}},
       {}},
      {"hlrad.exe -chop 32 C:\\maps\\x > rad.log 2>&1\r\n",
       "RAD",
       {"#SP+48=32"},
       {{"Map Path", "C:\\maps\\x.map"}},
       {}},
      {"call hlbsp.exe -estimate C:\\maps\\x\r\n",
       "BSP",
       {"Use=1", "0CH+1"},
       {{"BSP File", "hlbsp.exe"}, {"Map Path", "C:\\maps\\x.map"}},
       {}},
      {"REM call \"C:\\My Tools\\hlvis.exe\" -full C:\\maps\\x\r\n",
       "VIS",
       {"Use=0", "0CO+1=2"},
       {{"VIS File", "hlvis.exe"}},
       {}},
      {"hlrad.exe -extra ^\r\n-smooth 50 ^\r\nC:\\maps\\x\r\n",
       "RAD",
       {"0CH+1", "#NE+8=50"},
       {{"Map Path", "C:\\maps\\x.map"}},
       {}},
      {"hlvis.exe\t-full\t-threads\t3\tC:\\maps\\x\r\n",
       "VIS",
       {"0CO+1=2", "#SP+2=3"},
       {{"Map Path", "C:\\maps\\x.map"}},
       {}},
      // Page 7 of this toolset's BSP block has an option line of a text:
      // it names no switch and takes none.
      {"hlcsg.exe C:\\maps\\x\r\nhlbsp.exe -nosuchswitch 5 -estimate C:\\maps\\x\r\n",
       "BSP",
       {"0CH+1", "2ED-2= "},
       {},
       {"(*) Неизвестная опция \"-nosuchswitch\" компилятора BSP!"_cp,
        "(*) Неизвестная опция \"5\" компилятора BSP!"_cp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    env.Messages.Lines.clear();
    const Lines preset = Converted(c.file);
    const Lines block = Block(preset, c.block);
    for (const std::string& line : c.lines) EXPECT_TRUE(Has(block, line)) << line;
    for (const auto& [key, value] : c.values) EXPECT_EQ(Value(preset, key), value) << key;
    EXPECT_EQ(ErrorLines(), c.errors);
  }
  EXPECT_EQ(windows.Shown().size(), 0u);
}

// A file the shell saved after the line-choice window remarked out the
// lines it excluded: the line in force is the stage's, the remarks stay
// remarks without a second "REM ", and no window asks again.
TEST_F(BatConvertTest, RemarkedOutAlternativesOfALineInForceAreNotOfferedAgain) {
  const Lines preset = Converted(
      "hlcsg.exe C:\\maps\\x\r\n"
      "REM hlvis.exe -fast C:\\maps\\x\r\n"
      "hlvis.exe -full C:\\maps\\x\r\n"
      "REM REM hlvis.exe C:\\maps\\x\r\n"
      "\"C:\\Half-Life\\hl.exe\" +map x\r\n"
      "REM \"C:\\Half-Life\\hl.exe\" -dev +map x\r\n");
  EXPECT_EQ(windows.Shown().size(), 0u);
  EXPECT_TRUE(Has(Block(preset, "VIS"), "0CO+1=2"));
  EXPECT_TRUE(Has(Block(preset, "VIS"), "Use=1"));
  EXPECT_EQ(Value(preset, "AFTER COMPILE"), "1");
  EXPECT_EQ(Value(preset, "HL PARAMS"), " +map %mapfile%");
  EXPECT_EQ(BatLines()[1], "REM hlvis.exe -fast C:\\maps\\x");
  for (int i : {1, 3, 5}) {
    EXPECT_FALSE(linesWin->BatLines->Checked(i)) << i;
    EXPECT_FALSE(linesWin->BatLines->ItemEnabled(i)) << i;
  }
  EXPECT_EQ(BatLineCounts[3], 1);
  EXPECT_EQ(BatLineCounts[6], 1);
}

// A relative map path is the file the batch interpreter would open at that
// line: under the batch file's folder, moved by the folder lines above it.
TEST_F(BatConvertTest, ARelativeMapIsFoundWhereTheInterpreterWouldBe) {
  const std::string in = Folder("in");
  const std::string up = in.substr(0, in.rfind('\\'));
  struct Case {
    std::string file;
    std::string map;
  } cases[] = {
      {"hlcsg.exe mymap\r\n", in + "\\mymap.map"},
      {"hlcsg.exe \"my map.map\"\r\n", in + "\\my map.map"},
      {"cd maps\r\nhlcsg.exe -estimate de_x\r\n", in + "\\maps\\de_x.map"},
      {"cd /d C:\\elsewhere\r\ncd /d \"%~dp0\"\r\nhlcsg.exe ..\\maps\\x\r\n", up + "\\maps\\x.map"},
      {"pushd C:\\maps\r\nhlcsg.exe x\r\npopd\r\n", "C:\\maps\\x.map"},
      {"\"%~dp0hlcsg.exe\" %~dp0sub\\x\r\n", in + "\\sub\\x.map"},
      {"hlcsg.exe \\maps\\x\r\n", in.substr(0, 2) + "\\maps\\x.map"},
      {"hlcsg.exe C:\\maps\\x\r\n", "C:\\maps\\x.map"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    env.Messages.Lines.clear();
    ASSERT_TRUE(Load("rel.bat", c.file));
    EXPECT_EQ(win->FMAPpath->Text(), c.map);
    EXPECT_TRUE(ErrorLines("rel.bat").empty());
  }
  // A later line naming the same map from its own folder reports nothing.
  env.Messages.Lines.clear();
  ASSERT_TRUE(Load("rel.bat", "cd maps\r\nhlcsg.exe x\r\ncd ..\r\nhlbsp.exe maps\\x\r\n"));
  EXPECT_EQ(win->FMAPpath->Text(), in + "\\maps\\x.map");
  EXPECT_TRUE(ErrorLines("rel.bat").empty());
}

// A file refused after its conversion (no tool block came of it) leaves the
// configuration on screen as it was: its lines do not become the template.
TEST_F(BatConvertTest, ARefusedBatchFileLeavesTheTemplateAndTheListsAsTheyWere) {
  ASSERT_TRUE(Load("good.bat",
                   "echo before csg\r\n"
                   "hlcsg.exe -wadinclude C:\\wads\\a.wad C:\\maps\\good\r\n"
                   "copy C:\\maps\\good.bsp C:\\game\r\n"));
  const Lines templateBefore = batTemplate.Lines();
  ASSERT_EQ(templateBefore[0], "echo before csg");
  auto* wads = dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));
  const Lines wadsBefore = wads->Items().Lines();
  const std::string caption = win->Caption();
  std::size_t boxes = 0;
  for (const char* refused :
       {"echo no tool here\r\nhlcsg.exe\r\n", "call other.bat C:\\maps\\other\r\nhlbsp\r\n"}) {
    SCOPED_TRACE(refused);
    env.Dialogs.Answer(IDOK);
    EXPECT_FALSE(Load("bad.bat", refused));
    EXPECT_EQ(batTemplate.Lines(), templateBefore);
    EXPECT_EQ(wads->Items().Lines(), wadsBefore);
    EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\good.map");
    EXPECT_EQ(win->Caption(), caption);
    ASSERT_EQ(env.Dialogs.Shown().size(), ++boxes);
    EXPECT_EQ(env.Dialogs.Shown().back().Text,
              "Неверный формат файла \""_cp + BatPath("bad.bat") + "\"");
  }
}

// A label launches nothing, whatever its name holds: no choice is asked, no
// stage misses its words or comes out of order, and each label stays where
// the author's "goto" finds it, in the template and in the saved file.
TEST_F(BatConvertTest, ALabelLaunchesNothingAndStaysWhereItStands) {
  ASSERT_TRUE(Load("labels.bat",
                   "hlcsg.exe C:\\maps\\x\r\n"
                   ":CopyBSP\r\n"
                   "hlbsp.exe C:\\maps\\x\r\n"
                   "if not exist C:\\maps\\x.bsp goto Error_NoBSP\r\n"
                   "goto CopyBSP\r\n"
                   ":Error_NoBSP\r\n"
                   ":: hlrad.exe is run by hand\r\n"));
  EXPECT_EQ(windows.Shown().size(), 0u);
  EXPECT_EQ(batTemplate.Lines(),
            (Lines{"%CSG%", ":CopyBSP", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%",
                   "if not exist C:\\maps\\x.bsp goto Error_NoBSP", "goto CopyBSP", ":Error_NoBSP",
                   ":: hlrad.exe is run by hand", "%HL%"}));
  for (const TRecordedMessage& m : env.Messages.Lines)
    EXPECT_NE(m.Kind, MSG_ERROR) << Cp1251ToUtf8(m.Text);

  win->SaveCompileBat(Folder("in"), "saved.bat");
  TStringList saved;
  saved.SetText(prog.Read("in/saved.bat"));
  // Behind the MAPNAME and WADROOT lines: CSG's line, the label, BSP's line.
  EXPECT_EQ(saved.IndexOf(":CopyBSP"), 3);
  EXPECT_EQ(saved.Get(2).rfind(" %mapname%"), saved.Get(2).size() - 10) << saved.Get(2);
  EXPECT_EQ(saved.Get(4).rfind(" %mapname%"), saved.Get(4).size() - 10) << saved.Get(4);
  EXPECT_EQ(saved.IndexOf(":Error_NoBSP"), 10);
  EXPECT_EQ(prog.Read("in/saved.bat").find("REM :"), std::string::npos);

  // A file whose only line named for BSP is a label has no BSP line.
  env.Messages.Lines.clear();
  ASSERT_TRUE(Load("label.bat", "hlcsg.exe C:\\maps\\x\r\n:Error_NoBSP\r\necho failed\r\n"));
  EXPECT_EQ(windows.Shown().size(), 0u);
  for (const TRecordedMessage& m : env.Messages.Lines)
    EXPECT_NE(m.Kind, MSG_ERROR) << Cp1251ToUtf8(m.Text);

  // In the line-choice window of a file that needs one, a label is greyed:
  // it is neither offered nor remarked out.
  windows.KeepLines({2});
  TStringList dest;
  ASSERT_TRUE(Convert(
      "x.bat", "hlvis.exe -fast C:\\maps\\x\r\n:CopyVIS\r\nhlvis.exe -full C:\\maps\\x\r\n", dest));
  ASSERT_EQ(windows.Shown().size(), 1u);
  EXPECT_FALSE(linesWin->BatLines->ItemEnabled(1));
  EXPECT_EQ(BatLines(),
            (Lines{"hlvis.exe -fast C:\\maps\\x", ":CopyVIS", "REM hlvis.exe -full C:\\maps\\x"}));
}

// "-wadinclude" with a WAD's name, which the tools match against the WAD
// files: listed as written, and the CSG line carries it so.
TEST_F(BatConvertTest, AWadNameWithoutExtensionIsIncludedAsWritten) {
  ASSERT_TRUE(Load("wads.bat",
                   "hlcsg.exe -wadinclude sablecreek -wadinclude C:\\wads\\a.wad -wadinclude "
                   "\"my wads\" C:\\maps\\x\r\n"));
  EXPECT_TRUE(ErrorLines("wads.bat").empty());
  auto* wads = dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));
  ASSERT_NE(wads, nullptr);
  EXPECT_EQ(wads->Items().Lines(), (Lines{"sablecreek", "\"C:\\wads\\a.wad\"", "\"my wads\""}));
  const std::string line = win->BuildToolCommandLine(STAGE_CSG, false);
  EXPECT_NE(
      line.find(" -wadinclude sablecreek -wadinclude \"C:\\wads\\a.wad\" -wadinclude \"my wads\""),
      std::string::npos)
      << line;
}

// The file's own MAPNAME, used by lines of the author's own: each such line
// means what it meant in the author's file, in the saved file and in the
// plan. A value that is the shell's own for the map keeps the references.
TEST_F(BatConvertTest, TheAuthorsOwnMapNameKeepsItsMeaningInTheSavedFileAndThePlan) {
  const std::string in = Folder("in");
  ASSERT_TRUE(Load("baiums.bat",
                   "set mapname=baiums_lair.map\r\n"
                   "if exist \"%mapname%.map\" del /f /q \"%mapname%.map\"\r\n"
                   "hlcsg.exe \"%mapname%\"\r\n"
                   "hlbsp.exe \"%mapname%\"\r\n"));
  EXPECT_EQ(win->FMAPpath->Text(), in + "\\baiums_lair.map");
  const std::string del = "if exist \"baiums_lair.map.map\" del /f /q \"baiums_lair.map.map\"";
  EXPECT_EQ(batTemplate.Lines(),
            (Lines{del, "%CSG%", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%", "%HL%"}));
  win->SaveCompileBat(in, "saved.bat");
  TStringList saved;
  saved.SetText(prog.Read("in/saved.bat"));
  EXPECT_EQ(saved.Get(0), "SET MAPNAME=\"" + in + "\\baiums_lair\"");
  EXPECT_GE(saved.IndexOf(del), 0) << prog.Read("in/saved.bat");
  EXPECT_GE(PrepareCompileTemplate(batTemplate, in + "\\baiums_lair").IndexOf(del), 0);

  ASSERT_TRUE(Load("shell.bat",
                   "SET MAPNAME=\"C:\\maps\\de_x\"\r\n"
                   "echo Compiling %mapname%\r\n"
                   "hlcsg.exe %mapname%\r\n"));
  EXPECT_EQ(batTemplate.Lines()[0], "echo Compiling %mapname%");
  EXPECT_EQ(PrepareCompileTemplate(batTemplate, "C:\\maps\\de_x").Get(0),
            "echo Compiling \"C:\\maps\\de_x\"");
}

// A file that launches some stages runs those alone: the use box of every
// other stage is left unticked, whatever the configuration before held.
TEST_F(BatConvertTest, OnlyTheStagesTheFileLaunchesAreInUse) {
  struct Case {
    const char* file;
    std::vector<bool> used;  // CSG, BSP, VIS, NETVIS, RAD
  } cases[] = {
      {"hlcsg.exe -onlyents C:\\maps\\x\r\n", {true, false, false, false, false}},
      {"@echo off\r\nhlrad.exe -extra C:\\maps\\x\r\n", {false, false, false, false, true}},
      {"hlcsg.exe C:\\maps\\x\r\nREM hlbsp.exe C:\\maps\\x\r\nnetvis.exe C:\\maps\\x\r\n",
       {true, false, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    for (int tool = 1; tool <= 5; ++tool) win->UseBoxes[tool]->SetChecked(true);
    ASSERT_TRUE(Load("some.bat", c.file));
    for (int tool = 1; tool <= 5; ++tool)
      EXPECT_EQ(win->UseBoxes[tool]->Checked(), c.used[tool - 1]) << CompilerNames[tool];
  }
}

// A variable set twice before its use holds the later value there.
TEST_F(BatConvertTest, TheValueInForceAtTheLineIsTheLatest) {
  ASSERT_TRUE(Load("twice.bat",
                   "set MAP=C:\\maps\\oldmap\r\n"
                   "echo %MAP%\r\n"
                   "set MAP=C:\\maps\\twomap\r\n"
                   "hlcsg.exe %MAP%\r\n"));
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\twomap.map");
  EXPECT_TRUE(ErrorLines("twice.bat").empty());
}

// Programs with blanks, as the browse button gives them: their quoted words
// in the saved file are recognised as their stages and come back without
// the quotes, a remarked stage's too.
TEST_F(BatImportTest, ExecutablesWithBlanksComeBackFromTheBatchFileTheShellSaved) {
  std::filesystem::create_directories(prog.Path() / "in");
  // Option 8 off: the executables come from the file.
  GeneralOptions = "10011100110";
  Select("KVRT 2.5.3-1.7");
  win->FMAPpath->SetText("C:\\maps\\de_x.map");
  const std::vector<std::string> exes = {"my csg.exe", "my bsp.exe", "hlvis.exe", "netvis.exe",
                                         "the rad"};
  for (int tool = 1; tool <= 5; ++tool) win->ExecutableField(tool)->SetText(exes[tool - 1]);
  win->UseBoxes[2]->SetChecked(false);
  win->SaveCompileBat(Folder("in"), "blanks.bat");
  const std::string saved = prog.Read("in/blanks.bat");
  EXPECT_NE(saved.find("\r\n\"my csg.exe\" "), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nREM \"my bsp.exe\" "), std::string::npos) << saved;

  for (int tool = 1; tool <= 5; ++tool) win->ExecutableField(tool)->SetText("");
  ASSERT_TRUE(win->LoadPresetFile("", "", Folder("in"), "blanks.bat"));
  for (int tool = 1; tool <= 5; ++tool)
    EXPECT_EQ(win->ExecutableField(tool)->Text(), exes[tool - 1]);
  EXPECT_FALSE(win->UseBoxes[2]->Checked());
  EXPECT_TRUE(win->UseBoxes[1]->Checked());
  for (const TRecordedMessage& m : env.Messages.Lines)
    EXPECT_NE(m.Kind, MSG_ERROR) << Cp1251ToUtf8(m.Text);
}

void ForEachDescribed(TWinControl* parent, const std::function<void(TControl*)>& fn) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* control = parent->Controls(i);
    if (HasTagBit(control, TagDescribed)) fn(control);
    if (auto* inner = dynamic_cast<TWinControl*>(control)) ForEachDescribed(inner, fn);
  }
}

// A text field's value as the tool receives it: a tool line's words lose
// their quotes and the runs of blanks between them.
std::vector<std::string> AsToolSeesIt(const TStringList& block) {
  std::vector<std::string> lines;
  for (std::string line : block.Lines()) {
    if (line.size() > 3 && line.compare(1, 2, "ED") == 0) {
      const std::size_t eq = line.find('=') + 1;
      std::string value = RemoveChar(line.substr(eq), '"');
      value = TrimRightChar(CollapseRepeatedChar(value, ' '), ' ');
      line = line.substr(0, eq) + value;
    }
    lines.push_back(line);
  }
  return lines;
}

TEST_F(BatImportTest, ABatchFileTheShellSavedOpensAsTheConfigurationItWasSavedFrom) {
  std::filesystem::create_directories(prog.Path() / "in");
  // Ticking "-wadconfig" below must not read a wad.cfg.
  auto* wadconfig = dynamic_cast<TCheckBox*>(win->FindComponent("CSGwadconfig"));
  wadconfig->OnClick = [this](TComponent* s) { win->UpdateOptionDependents(s); };
  // Option 8 off: the executables come from the file.
  GeneralOptions = "10011100110";
  for (const char* toolset : {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"}) {
    SCOPED_TRACE(toolset);
    Select(toolset);
    win->FMAPpath->SetText("C:\\maps\\de_round.map");
    const bool q = std::string(toolset) == "QTOOLS";
    const std::vector<std::string> exes = {
        q ? "qcsg.exe" : "hlcsg.exe", q ? "qbsp2.exe" : "hlbsp.exe", q ? "vis.exe" : "hlvis.exe",
        "netvis.exe", q ? "qrad.exe" : "hlrad.exe"};
    const std::vector<TEdit*> exeFields = {win->CSGpath, win->BSPpath, win->VISpath,
                                           win->NETVISpath, win->RADpath};
    for (std::size_t i = 0; i < exes.size(); ++i) exeFields[i]->SetText(exes[i]);
    win->UseBoxes[2]->SetChecked(false);
    // Every switch on, every number changed; but the extra-options box and
    // "-wadconfig", which needs a group of a wad.cfg this folder lacks.
    for (int tool = 1; tool <= 5; ++tool)
      ForEachDescribed(win->Pages[tool], [&](TControl* control) {
        if (auto* box = dynamic_cast<TCheckBox*>(control)) {
          const std::string caption = box->Caption();
          if (caption.find(' ') == std::string::npos || box->Name() == "CSGWadinclude")
            box->SetChecked(true);
        } else if (auto* spin = dynamic_cast<TSpinEdit*>(control)) {
          if (spin->MaxValue() > spin->MinValue()) spin->SetValue(spin->MinValue() + 1);
        }
      });
    if (auto* wadconfig = dynamic_cast<TCheckBox*>(win->FindComponent("CSGwadconfig")))
      wadconfig->SetChecked(false);
    std::vector<TStringList> saved(6);
    for (int tool = 1; tool <= 5; ++tool)
      win->WriteToolPresetBlock(saved[tool], tool, "БезымянныйBat"_cp, false);
    win->SaveCompileBat(Folder("in"), "round.bat");

    Select(toolset);
    for (TEdit* field : exeFields) field->SetText("");
    ASSERT_TRUE(win->LoadPresetFile("", "", Folder("in"), "round.bat"));
    for (int tool = 1; tool <= 5; ++tool) {
      TStringList loaded;
      win->WriteToolPresetBlock(loaded, tool, "БезымянныйBat"_cp, false);
      const std::vector<std::string> got = AsToolSeesIt(loaded);
      const std::vector<std::string> want = AsToolSeesIt(saved[tool]);
      ASSERT_EQ(got.size(), want.size()) << CompilerNames[tool];
      for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << CompilerNames[tool];
    }
    EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\de_round.map");
    for (std::size_t i = 0; i < exes.size(); ++i) EXPECT_EQ(exeFields[i]->Text(), exes[i]);
  }
}

}  // namespace
