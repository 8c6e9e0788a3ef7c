// A compile batch file opened at start and then compiled in the real shell
// with the real agent: the plan the shell wrote and the tools' own calls;
// the forms mappers write their files in, a refused file, and a file saved
// and opened again, each compiled with the tools and the file's own lines
// recording their calls.
#include <stdlib.h>

#include <algorithm>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

class BatchCompileE2eTest : public CompileE2eTest {
 protected:
  // The shell started with the batch file on its command line, the tools
  // recording their calls; true once the agent has connected.
  bool StartWithBatch(const fs::path& bat) { return StartWithBatch(bat, {"box ok"}, {}); }
  // The shell started with the batch file and the user's steps, the tools
  // recording their calls; true once the agent has connected.
  bool StartWithBatch(const fs::path& bat, const std::vector<std::string>& answers,
                      const std::vector<std::string>& steps) {
    return StartRecordingShell(
        [&] { return StartShellWithArgs("shell", answers, {bat.string()}, steps); });
  }
  // The user's steps all taken: the last one waits for a file always there.
  void WaitAllSteps() {
    const std::string last = "wait " + root.string();
    EXPECT_TRUE(WaitForLine([&] { return ReadLines(root / "shell.input.log"); }, last))
        << Diagnostics();
  }
  // A file of the folder the batch files and their maps are put in.
  fs::path Work(const fs::path& name) const { return root / "work" / name; }
  void WriteWork(const fs::path& name, const std::string& text) {
    fs::create_directories(Work(name).parent_path());
    WriteWholeFile(Work(name), text);
  }
  // The map name.map written there; its name without the extension, as
  // the tools are given it.
  std::string WorkMap(const fs::path& name) {
    WriteWork(name.string() + ".map", "{}\r\n");
    return Work(name).string();
  }
  // Programs of the folder's own lines beside the tools, in the toolset
  // folder where the agent runs them.
  void LinkExtraPrograms(const std::vector<std::string>& names) {
    for (const std::string& name : names) LinkOrCopy(FakeToolPath(), prog / "tools" / name);
  }
  // Each call as its program's name followed by its words.
  std::vector<std::vector<std::string>> Calls() const {
    std::vector<std::vector<std::string>> calls;
    for (const TFakeToolCall& call : ReadFakeToolCalls((root / "calls").string())) {
      std::vector<std::string> words = call.Args;
      if (!words.empty()) words[0] = fs::path(words[0]).filename().string();
      calls.push_back(words);
    }
    return calls;
  }
  bool CompileToTheEnd() { return SendCompileCommand() && WaitRunEnd(); }
  std::string MessageLog() const { return ReadWholeFile(prog / "qx_messages.log"); }
  // The run's closing line in the message log.
  bool WaitFinishedMessage() {
    return WaitUntil([this] {
      return MessageLog().find("Процесс компиляции завершен!"_cp) != std::string::npos;
    });
  }
  // The lines of a batch file with the variables put in as the command
  // interpreter puts them in: each "SET NAME=value" holds its value from
  // its line on, and a reference "%NAME%" to it is replaced by that value,
  // without regard to case.
  static std::vector<std::string> Interpreted(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> variables;
    const auto upper = [](std::string s) {
      for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return s;
    };
    std::vector<std::string> out;
    for (std::string line : lines) {
      for (const auto& [name, value] : variables) {
        const std::string ref = "%" + name + "%";
        for (std::size_t at = upper(line).find(ref); at != std::string::npos;
             at = upper(line).find(ref, at + value.size()))
          line.replace(at, ref.size(), value);
      }
      if (upper(line).rfind("SET ", 0) == 0 && line.find('=') != std::string::npos) {
        const std::size_t eq = line.find('=');
        const std::string name = upper(line.substr(4, eq - 4));
        std::erase_if(variables, [&](const auto& v) { return v.first == name; });
        variables.emplace_back(name, line.substr(eq + 1));
      }
      out.push_back(line);
    }
    return out;
  }
  // The lines of one stage's block of extra lines in the plan.
  std::vector<std::string> PlanExtraLines(const std::string& stage) const {
    const std::vector<std::string> plan = Lines(ReadWholeFile(prog / "qx_compile.tmp"));
    const auto from = std::find(plan.begin(), plan.end(), "[" + stage + "MIDLINES]");
    const auto to = std::find(plan.begin(), plan.end(), "[END_" + stage + "MIDLINES]");
    if (from == plan.end() || to == plan.end() || to < from) return {};
    return std::vector<std::string>(from + 1, to);
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = text.find("\r\n", from);
      lines.push_back(text.substr(from, end - from));
      if (end == std::string::npos) break;
      from = end + 2;
    }
    return lines;
  }
};

// The map named without extension, as the shell itself and most batch files
// name it; a number too large for its field; a fraction with a point.
TEST_F(BatchCompileE2eTest, ABatchFileOpenedAtStartCompilesAsTheToolsReadIt) {
  PrepareRun();
  fs::remove(prog / "maps" / "de_x.map");
  WriteWholeFile(prog / "maps" / "qxbox.map", "{}\r\n");
  const std::string map = WindowsForm(prog / "maps" / "qxbox");
  WriteWholeFile(root / "qxbox.bat",
                 "SET MAPNAME=" + map +
                     "\r\n"
                     "hlcsg.exe -estimate %mapname%\r\n"
                     "hlbsp.exe %mapname%\r\n"
                     "hlvis.exe -fast %mapname%\r\n"
                     "hlrad.exe -bounce 88888888883 -smooth 1.5 -chop 32 %mapname%\r\n");

  ASSERT_TRUE(StartWithBatch(root / "qxbox.bat")) << Diagnostics();
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << Diagnostics();

  const std::string quoted = "\"" + map + "\"";
  const std::vector<std::string> plan = Lines(ReadWholeFile(prog / "qx_compile.tmp"));
  const std::vector<std::string> stageLines = {
      "CSG=hlcsg.exe -estimate " + quoted, "BSP=hlbsp.exe " + quoted,
      "VIS=hlvis.exe -Fast " + quoted, "RAD=hlrad.exe -bounce 1 -smooth 1.5 -chop 32 " + quoted};
  std::vector<std::string> got;
  for (const std::string& line : plan)
    if (line.find('=') != std::string::npos && line.find(".exe") != std::string::npos &&
        line.rfind("HL=", 0) != 0)
      got.push_back(line);
  EXPECT_EQ(got, stageLines);
  EXPECT_NE(std::find(plan.begin(), plan.end(), "MapName=qxbox.map"), plan.end());

  const std::vector<TFakeToolCall> run = ReadFakeToolCalls((root / "calls").string());
  ASSERT_EQ(run.size(), 4u);
  const std::string native = (prog / "maps" / "qxbox").string();
  EXPECT_EQ(run[3].Args, (std::vector<std::string>{run[3].Args[0], "-bounce", "1", "-smooth", "1.5",
                                                   "-chop", "32", native}));
  for (const TFakeToolCall& call : run) EXPECT_EQ(call.Args.back(), native);

  // The bad number was reported and the shell went on.
  ASSERT_TRUE(WaitFinishedMessage());
  const std::string log = MessageLog();
  EXPECT_NE(log.find("Невозможно преобразование строки \"88888888883\" в число!"_cp),
            std::string::npos);
  EXPECT_EQ(log.find("Компиляция невозможна"_cp), std::string::npos);
  // The fresh folder's colour file is the only box; none refused anything.
  for (const std::string& box : Boxes("shell"))
    EXPECT_EQ(box.find("невозможн"), std::string::npos) << box;
}

using TCallList = std::vector<std::vector<std::string>>;

// A mapper's file as such files are written, beside its map: the map named
// relative to the file's folder, a launch line that goes on to "|| goto",
// one started with "call", continued with a caret and redirected, one cut
// with tabs, a switch the toolset does not know, and lines of the author's
// own before, between and after the tools. Each tool gets the author's
// words and map, and the other lines run where the author put them.
TEST_F(BatchCompileE2eTest, AMappersFileCompilesWithTheAuthorsWordsMapAndOrder) {
  PrepareRun();
  LinkExtraPrograms({"prepare", "midtool", "copymap"});
  const std::string map = WorkMap("sablecreek");
  WriteWork("sablecreek.bat",
            "@echo off\r\n"
            "prepare.exe start\r\n"
            "hlcsg.exe -estimate -wadinclude sablecreek.wad sablecreek || goto :fail\r\n"
            "call hlbsp.exe -estimate -nosuchswitch ^\r\n"
            "  -notjunc sablecreek > bsp.log 2>&1\r\n"
            "midtool.exe between\r\n"
            "hlvis.exe\t-fast\tsablecreek\r\n"
            "hlrad.exe -extra sablecreek && echo lit\r\n"
            "copymap.exe sablecreek.bsp\r\n");

  ASSERT_TRUE(StartWithBatch(Work("sablecreek.bat"))) << Diagnostics();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();

  EXPECT_EQ(Calls(), (TCallList{{"prepare", "start"},
                                {"hlcsg", "-estimate", "-wadinclude", "sablecreek.wad", map},
                                {"hlbsp", "-estimate", "-notjunc", map},
                                {"midtool", "between"},
                                {"hlvis", "-Fast", map},
                                {"hlrad", "-extra", map},
                                {"copymap", "sablecreek.bsp"}}))
      << Diagnostics();
  ASSERT_TRUE(WaitFinishedMessage());
  const std::string log = MessageLog();
  EXPECT_NE(log.find("Неизвестная опция \"-nosuchswitch\" компилятора BSP!"_cp), std::string::npos);
  EXPECT_EQ(log.find("Неизвестная опция \"-notjunc\""_cp), std::string::npos);
  EXPECT_EQ(log.find(":fail"), std::string::npos);
  EXPECT_EQ(log.find("Компиляция невозможна"_cp), std::string::npos);
}

// The map named from the folder the file's folder lines have moved to.
TEST_F(BatchCompileE2eTest, ARelativeMapIsTheOneBesideTheFoldersTheFileMovesTo) {
  PrepareRun();
  const std::string map = WorkMap("maps/de_rel");
  WriteWork("compile.bat",
            "pushd \"%~dp0maps\"\r\n"
            "hlcsg.exe de_rel\r\n"
            "popd\r\n"
            "hlbsp.exe maps\\de_rel\r\n"
            "cd /d %~dp0maps\r\n"
            "hlvis.exe -full de_rel.map\r\n"
            "cd ..\r\n"
            "hlrad.exe .\\maps\\de_rel\r\n");

  ASSERT_TRUE(StartWithBatch(Work("compile.bat"))) << Diagnostics();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();

  EXPECT_EQ(Calls(),
            (TCallList{{"hlcsg", map}, {"hlbsp", map}, {"hlvis", "-Full", map}, {"hlrad", map}}))
      << Diagnostics();
  // Every tool's map is the one the first line named: none is unknown.
  EXPECT_EQ(MessageLog().find("Неизвестная опция"_cp), std::string::npos);
}

// A file refused after its conversion leaves the open one as it was: its
// lines do not become the template, so nothing of it runs in the compile.
TEST_F(BatchCompileE2eTest, ARefusedBatchFileChangesNothingThatCompiles) {
  PrepareRun();
  LinkExtraPrograms({"prepare", "badextra"});
  const std::string map = WorkMap("good");
  WriteWork("good.bat",
            "prepare.exe good\r\nhlcsg.exe good\r\nhlbsp.exe good\r\nhlvis.exe good\r\n"
            "hlrad.exe good\r\n");
  // No tool of it has a word to go with: no tool block, refused.
  WriteWork("bad.bat",
            "badextra.exe first\r\ncall build.bat other\r\nhlcsg.exe\r\nbadextra.exe last\r\n");

  ASSERT_TRUE(StartWithBatch(Work("good.bat"),
                             {"box ok", "open " + Work("bad.bat").string(), "box ok"},
                             {"click QXWin.openButton", "wait " + root.string()}))
      << Diagnostics();
  WaitAllSteps();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();

  EXPECT_EQ(
      Calls(),
      (TCallList{
          {"prepare", "good"}, {"hlcsg", map}, {"hlbsp", map}, {"hlvis", map}, {"hlrad", map}}))
      << Diagnostics();
  const std::vector<std::string> boxes = Boxes("shell");
  EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                          [](const std::string& box) {
                            return box.find("Неверный формат файла") != std::string::npos;
                          }),
            1)
      << Diagnostics();
}

// A file the shell saved after the line-choice window excluded a line: its
// remarked-out line is not offered again nor remarked out once more, and
// the line after RAD stays after it through Save as and opening again.
TEST_F(BatchCompileE2eTest, SavedAsABatchFileAndOpenedAgainTheFileKeepsItsLinesAndOrder) {
  PrepareRun();
  LinkExtraPrograms({"copymap"});
  const std::string map = WorkMap("first");
  WriteWork("first.bat",
            "hlcsg.exe -estimate first\r\n"
            "hlbsp.exe first\r\n"
            "REM hlvis.exe -fast first\r\n"
            "hlvis.exe -full first\r\n"
            "hlrad.exe first\r\n"
            "copymap.exe first.bsp\r\n");
  const fs::path a = root / "a.bat", b = root / "b.bat";

  ASSERT_TRUE(StartWithBatch(
      Work("first.bat"),
      {"box ok", "save:2 " + a.string(), "open " + a.string(), "save:2 " + b.string()},
      {"click QXWin.SaveasButton", "click QXWin.openButton", "click QXWin.SaveasButton",
       "wait " + root.string()}))
      << Diagnostics();
  WaitAllSteps();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();

  EXPECT_EQ(Calls(), (TCallList{{"hlcsg", "-estimate", map},
                                {"hlbsp", map},
                                {"hlvis", "-Full", map},
                                {"hlrad", map},
                                {"copymap", "first.bsp"}}))
      << Diagnostics();
  const std::string saved = ReadWholeFile(a);
  EXPECT_EQ(ReadWholeFile(b), saved);
  const std::vector<std::string> lines = Lines(saved);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "REM hlvis.exe -fast first"), 1) << saved;
  EXPECT_EQ(saved.find("REM REM"), std::string::npos) << saved;
  const auto at = [&](const std::string& head) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const std::string& l) { return l.rfind(head, 0) == 0; }) -
           lines.begin();
  };
  EXPECT_LT(at("hlrad.exe"), at("copymap.exe")) << saved;
  EXPECT_LT(at("copymap.exe"), at("REM \"")) << saved;  // the game's line, last
}

// A label whose name holds a stage's name launches nothing: no line-choice
// window (none could be answered here), every tool runs, and the saved file
// keeps each label where the author's "goto" finds it.
TEST_F(BatchCompileE2eTest, ALabelLaunchesNothingAndTheSavedFileKeepsItInPlace) {
  PrepareRun();
  LinkExtraPrograms({"copymap"});
  const std::string map = WorkMap("labels");
  WriteWork("labels.bat",
            "hlcsg.exe labels\r\n"
            ":CopyBSP\r\n"
            "hlbsp.exe labels\r\n"
            "hlvis.exe labels\r\n"
            "hlrad.exe labels\r\n"
            "if not exist labels.bsp goto Error_NoBSP\r\n"
            "copymap.exe labels.bsp\r\n"
            "goto CopyBSP\r\n"
            ":Error_NoBSP\r\n");
  const fs::path a = root / "a.bat";

  ASSERT_TRUE(StartWithBatch(Work("labels.bat"), {"box ok", "save:2 " + a.string()},
                             {"click QXWin.SaveasButton", "wait " + root.string()}))
      << Diagnostics();
  WaitAllSteps();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();

  EXPECT_EQ(Calls(), (TCallList{{"hlcsg", map},
                                {"hlbsp", map},
                                {"hlvis", map},
                                {"hlrad", map},
                                {"copymap", "labels.bsp"}}))
      << Diagnostics();
  const std::string saved = ReadWholeFile(a);
  const std::vector<std::string> lines = Lines(saved);
  const auto label = std::find(lines.begin(), lines.end(), ":CopyBSP");
  ASSERT_NE(label, lines.end()) << saved;
  ASSERT_NE(label, lines.begin());
  EXPECT_EQ((label - 1)->rfind("hlcsg.exe ", 0), 0u) << saved;
  EXPECT_EQ((label + 1)->rfind("hlbsp.exe ", 0), 0u) << saved;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), ":Error_NoBSP"), 1) << saved;
  EXPECT_EQ(saved.find("REM :"), std::string::npos) << saved;
  const std::string log = MessageLog();
  EXPECT_EQ(log.find("Параметры запуска компилятора BSP не найдены!"_cp), std::string::npos);
  EXPECT_EQ(log.find("Неверный порядок запуска компиляторов!"_cp), std::string::npos);
}

// A file that launches one tool compiles with that tool alone.
struct TSingleToolFile {
  const char* Name;  // the map's and the file's
  const char* Text;
  const char* Tool;
  const char* Switch;  // as the tool is given it
};
void PrintTo(const TSingleToolFile& c, std::ostream* out) { *out << c.Name; }

class SingleToolBatchTest : public BatchCompileE2eTest,
                            public testing::WithParamInterface<TSingleToolFile> {};

TEST_P(SingleToolBatchTest, RunsThatToolAlone) {
  const TSingleToolFile& c = GetParam();
  PrepareRun();
  const std::string map = WorkMap(c.Name);
  const std::string bat = std::string(c.Name) + ".bat";
  WriteWork(bat, c.Text);
  ASSERT_TRUE(StartWithBatch(Work(bat))) << Diagnostics();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();
  EXPECT_EQ(Calls(), (TCallList{{c.Tool, c.Switch, map}})) << Diagnostics();
}

INSTANTIATE_TEST_SUITE_P(
    Files, SingleToolBatchTest,
    testing::Values(
        TSingleToolFile{"entities", "hlcsg.exe -onlyents entities\r\n", "hlcsg", "-Onlyents"},
        TSingleToolFile{"relight", "@echo off\r\nhlrad.exe -extra relight\r\n", "hlrad", "-extra"}),
    [](const testing::TestParamInfo<TSingleToolFile>& info) {
      return std::string(info.param.Name);
    });

// The file's own "mapname" names "baiums_lair.map", and its "del" line a
// file beside the map: the saved file, run by the command interpreter, and
// the plan's extra lines still name that file, and the map source is kept.
TEST_F(BatchCompileE2eTest, TheAuthorsOwnMapNameKeepsItsMeaningInTheSavedFileAndThePlan) {
  PrepareRun();
  const std::string map = WorkMap("baiums_lair");
  WriteWork("baiums.bat",
            "set mapname=baiums_lair.map\r\n"
            "if exist \"%mapname%.map\" del /f /q \"%mapname%.map\"\r\n"
            "hlcsg.exe \"%mapname%\"\r\n"
            "hlbsp.exe \"%mapname%\"\r\n"
            "hlvis.exe \"%mapname%\"\r\n"
            "hlrad.exe \"%mapname%\"\r\n");
  const fs::path a = root / "a.bat";

  ASSERT_TRUE(StartWithBatch(Work("baiums.bat"), {"box ok", "save:2 " + a.string()},
                             {"click QXWin.SaveasButton", "wait " + root.string()}))
      << Diagnostics();
  WaitAllSteps();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();

  EXPECT_EQ(Calls(), (TCallList{{"hlcsg", map}, {"hlbsp", map}, {"hlvis", map}, {"hlrad", map}}))
      << Diagnostics();
  const std::string del = "if exist \"baiums_lair.map.map\" del /f /q \"baiums_lair.map.map\"";
  const std::vector<std::string> run = Interpreted(Lines(ReadWholeFile(a)));
  EXPECT_NE(std::find(run.begin(), run.end(), del), run.end()) << ReadWholeFile(a);
  for (const std::string& line : run) {
    if (line.find(" del ") != std::string::npos) {
      EXPECT_EQ(line, del);
    }
  }
  EXPECT_EQ(PlanExtraLines("CSG"), (std::vector<std::string>{del}));
  EXPECT_TRUE(fs::exists(Work("baiums_lair.map")));
}

// A variable set twice before its use: the tools get its later value.
TEST_F(BatchCompileE2eTest, AVariableSetTwiceHoldsItsLaterValue) {
  PrepareRun();
  WorkMap("oldmap");
  const std::string map = WorkMap("twomap");
  WriteWork("twice.bat",
            "set MAP=oldmap\r\n"
            "set MAP=twomap\r\n"
            "hlcsg.exe %MAP%\r\n"
            "hlbsp.exe %MAP%\r\n"
            "hlvis.exe %MAP%\r\n"
            "hlrad.exe %MAP%\r\n");
  ASSERT_TRUE(StartWithBatch(Work("twice.bat"))) << Diagnostics();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();
  EXPECT_EQ(Calls(), (TCallList{{"hlcsg", map}, {"hlbsp", map}, {"hlvis", map}, {"hlrad", map}}))
      << Diagnostics();
}

// "-wadinclude" with a WAD's name without ".wad", as the tools match it.
TEST_F(BatchCompileE2eTest, AWadNameWithoutExtensionReachesTheCsgLineAsWritten) {
  PrepareRun();
  const std::string map = WorkMap("sablecreek");
  WriteWork("wads.bat", "hlcsg.exe -wadinclude sablecreek sablecreek\r\nhlbsp.exe sablecreek\r\n");
  ASSERT_TRUE(StartWithBatch(Work("wads.bat"))) << Diagnostics();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();
  EXPECT_EQ(Calls(), (TCallList{{"hlcsg", "-wadinclude", "sablecreek", map}, {"hlbsp", map}}))
      << Diagnostics();
  ASSERT_TRUE(WaitFinishedMessage());
  EXPECT_EQ(MessageLog().find("wadinclude\". Строка"_cp), std::string::npos);
}

// Switches the toolset does not know stand first or last on the lines: the
// map-name window is not opened for them (nothing here could answer it),
// and every tool gets the map.
TEST_F(BatchCompileE2eTest, NoSwitchIsOfferedAsTheMap) {
  PrepareRun();
  const std::string map = WorkMap("switches");
  WriteWork("switches.bat",
            "hlcsg.exe -qbism switches\r\n"
            "hlbsp.exe switches -bumpmaps\r\n"
            "hlvis.exe -vproject switches\r\n"
            "hlrad.exe switches\r\n");
  ASSERT_TRUE(StartWithBatch(Work("switches.bat"))) << Diagnostics();
  ASSERT_TRUE(CompileToTheEnd()) << Diagnostics();
  EXPECT_EQ(Calls(), (TCallList{{"hlcsg", map}, {"hlbsp", map}, {"hlvis", map}, {"hlrad", map}}))
      << Diagnostics();
  ASSERT_TRUE(WaitFinishedMessage());
  const std::string log = MessageLog();
  for (const char* word : {"-qbism", "-bumpmaps", "-vproject"})
    EXPECT_NE(log.find("Неизвестная опция \""_cp + word + "\""), std::string::npos) << word;
}

}  // namespace
