// The Compile command in the real shell with the real agent: the agent runs
// the plan the shell wrote, stage by stage, with faketool as the tools.
#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

TEST_F(CompileE2eTest, TheCompileCommandRunsThePlanInTheAgent) {
  PrepareRun();
  // An old output the copy replaces whole.
  WriteWholeFile(prog / "out" / "de_x.bsp", "old\n");
  const fs::path calls = root / "calls";

  ASSERT_TRUE(StartRunningShell()) << "the start-up never reached the agent";
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";

  std::vector<std::string> stages;
  for (const TTraceLine& line : Trace()) {
    if (line.Program == "QXAgent" && line.Direction == "out" &&
        (line.Code == 53 || line.Code == 54)) {
      stages.push_back(std::to_string(line.Code) + " " + std::to_string(line.Argument));
    } else if (line.Text() == "QXpro out post 2") {
      EXPECT_EQ(line.Argument, 0) << "the tools run hidden unless the sixth option is on";
    }
  }
  EXPECT_EQ(stages, (std::vector<std::string>{"53 1", "54 1", "53 2", "54 2", "53 3", "54 3",
                                              "53 5", "54 5", "54 7"}));
  const std::vector<TFakeToolCall> run = ReadFakeToolCalls(calls.string());
  ASSERT_EQ(run.size(), 4u);
  const char* const tools[] = {"hlcsg", "hlbsp", "hlvis", "hlrad"};
  for (std::size_t i = 0; i < run.size(); ++i) {
    SCOPED_TRACE(tools[i]);
    ASSERT_EQ(run[i].Args.size(), 2u);
    EXPECT_EQ(fs::path(run[i].Args[0]).filename(), tools[i]);
    // The map path without its extension, mapped to the native path.
    EXPECT_EQ(run[i].Args[1], (prog / "maps" / "de_x").string());
    EXPECT_EQ(fs::path(run[i].Cwd), prog / "tools");
  }
  // The run end is handled inside the agent's last send: the shell unlocks,
  // saves its message log, then copies the map's outputs (".bsp" last).
  ASSERT_TRUE(WaitUntil([this] {
    return fs::exists(prog / "qx_messages.log") &&
           ReadWholeFile(prog / "qx_messages.log")
                   .find("Общая длительность процесса компиляции: "_cp) != std::string::npos &&
           ReadWholeFile(prog / "out" / "de_x.bsp") == "hlrad\n";
  })) << "the shell never ended the run";
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  for (const char* name : {"CSG", "BSP", "VIS", "RAD"})
    EXPECT_NE(log.find("Компиляция "_cp + name + " завершена."_cp), std::string::npos) << name;
  EXPECT_NE(log.find("Процесс компиляции завершен!"_cp), std::string::npos);
  // Each tool wrote the ".err", so the run end warns of it.
  EXPECT_NE(log.find("Отчет \"de_x.err\""_cp), std::string::npos);
  EXPECT_EQ(log.find("Копирование завершилось неудачей!"_cp), std::string::npos);
  for (const char* ext : {".prt", ".err", ".bsp"})
    EXPECT_EQ(ReadWholeFile(prog / "out" / (std::string("de_x") + ext)), "hlrad\n") << ext;
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.log"), "hlcsg\nhlbsp\nhlvis\nhlrad\n");
  EXPECT_EQ(ReadWholeFile(prog / "qx_compile.tmp")
                .rfind("ExeDir=" + WindowsForm(prog / "tools") + "\r\n", 0),
            0u);
}

}  // namespace
