// The Compile command in the real shell with the real agent: the agent runs
// the plan the shell wrote, stage by stage, with faketool as the tools.
#include <stdlib.h>

#include <algorithm>

#include "ShellE2e.h"
#include "platform/text/CpLiteral.h"
#include "support/FakeTool.h"

namespace {

namespace fs = std::filesystem;

std::string WindowsForm(const fs::path& native) {
  std::string path = "Z:" + native.string();
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string WithValue(std::string text, const std::string& key, const std::string& value) {
  const std::size_t at = text.find("\r\n" + key + "=") + 2;
  return text.replace(at, text.find("\r\n", at) - at, key + "=" + value);
}

TEST_F(ShellE2eTest, TheCompileCommandRunsThePlanInTheAgent) {
  fs::create_directory(prog / "maps");
  fs::create_directory(prog / "tools");
  WriteWholeFile(prog / "maps" / "de_x.map", "{}\r\n");
  // NETVIS is off by default, so it needs no tool.
  for (const char* tool : {"hlcsg", "hlbsp", "hlvis", "hlrad"})
    LinkOrCopy(FakeToolPath(), prog / "tools" / tool);
  std::string settings = BuiltInSettings();
  settings = WithValue(settings, "Map Path", WindowsForm(prog / "maps" / "de_x.map"));
  settings = WithValue(settings, "Drovan Path", WindowsForm(prog / "tools"));
  settings = WithValue(settings, "Confirm", "000000");
  fs::create_directory(prog / "out");
  // An old output the copy replaces whole.
  WriteWholeFile(prog / "out" / "de_x.bsp", "old\n");
  settings = WithValue(settings, "Bsp Path", WindowsForm(prog / "out"));
  WriteWholeFile(prog / "kvrt shell.ini", settings);
  const fs::path calls = root / "calls";
  // The shell hands its environment to the agent, and the agent to the tools.
  setenv("FAKETOOL_RECORD", calls.c_str(), 1);
  setenv("FAKETOOL_MAP_OUTPUTS", "1", 1);
  auto shell = StartShell("shell", {"box ok"});
  unsetenv("FAKETOOL_RECORD");
  unsetenv("FAKETOOL_MAP_OUTPUTS");
  // The agent said it is ready (1) before it asked for the shell's answer.
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "the start-up never reached the agent";

  // The agent's own Compile button sends code 2 in the same way.
  int code = -1;
  ASSERT_TRUE(RunToEnd({QXMSG_PATH, "send", "TQXWin", "2", "0"}, root,
                       ChildEnvironment(root / "ipc", root / "trace", root / "qxmsg.dialogs"),
                       root / "qxmsg.out", &code));
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(WaitUntil([this] {
    for (const TTraceLine& line : Trace())
      if (line.Text() == "QXAgent out send 54" && line.Argument == 7) return true;
    return false;
  })) << "the run never ended";

  std::vector<std::string> stages;
  for (const TTraceLine& line : Trace())
    if (line.Program == "QXAgent" && line.Direction == "out" && (line.Code == 53 || line.Code == 54))
      stages.push_back(std::to_string(line.Code) + " " + std::to_string(line.Argument));
    else if (line.Text() == "QXpro out post 2")
      EXPECT_EQ(line.Argument, 0) << "the tools run hidden unless the sixth option is on";
  EXPECT_EQ(stages, (std::vector<std::string>{"53 1", "54 1", "53 2", "54 2", "53 3", "54 3", "53 5",
                                              "54 5", "54 7"}));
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
           ReadWholeFile(prog / "qx_messages.log").find("Общая длительность процесса компиляции: "_cp) !=
               std::string::npos &&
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
  EXPECT_EQ(ReadWholeFile(prog / "qx_compile.tmp").rfind("ExeDir=" + WindowsForm(prog / "tools") + "\r\n", 0),
            0u);
}

}  // namespace
