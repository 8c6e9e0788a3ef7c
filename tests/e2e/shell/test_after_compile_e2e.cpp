// What the real shell does when a whole run has ended: close itself, start
// the game on its own, or switch the computer off (through the log that
// stands in for the power-off).
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

// Parent and session of a running process, from /proc.
std::pair<pid_t, pid_t> ParentAndSession(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold blanks; the fields follow its end.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string state;
  pid_t parent = 0, group = 0, session = 0;
  fields >> state >> parent >> group >> session;
  return {parent, session};
}

TEST_F(CompileE2eTest, CloseEndsTheShellAfterTheRun) {
  PrepareRun({{"AFTER COMPILE", "2"}});
  ASSERT_TRUE(StartRunningShell());
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";
  ASSERT_TRUE(shell->WaitEnded()) << "the shell did not close";
  EXPECT_EQ(shell->ExitCode(), 0);
  // The run was reported in full before the window closed.
  EXPECT_NE(ReadWholeFile(prog / "qx_messages.log").find("Процесс компиляции завершен!"_cp),
            std::string::npos);
  // The shell told the agent on its way out; TearDown ends whatever is left.
  EXPECT_TRUE(WaitTrace("QXAgent in send 104"));
}

TEST_F(CompileE2eTest, TheGameStartsOnItsOwnInItsFolder) {
  fs::create_directory(prog / "game");
  LinkOrCopy(FakeToolPath(), prog / "game" / "hl.exe");
  const fs::path started = root / "game.calls";
  PrepareRun({{"AFTER COMPILE", "1"},
              {"HL.EXE Path", WindowsForm(prog / "game" / "hl.exe")},
              {"HL PARAMS", "--record " + started.string() + " +map %MAPFILE% --wait-for " +
                                (root / "go").string()}});
  ASSERT_TRUE(StartRunningShell());
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";
  ASSERT_TRUE(WaitUntil([&] { return !ReadFakeToolCalls(started.string()).empty(); }))
      << "the game never started";

  const TFakeToolCall call = ReadFakeToolCalls(started.string())[0];
  EXPECT_EQ(fs::path(call.Cwd), prog / "game");
  EXPECT_EQ(call.Args, (std::vector<std::string>{(prog / "game" / "hl.exe").string(), "--record",
                                                 started.string(), "+map", "de_x", "--wait-for",
                                                 (root / "go").string()}));
  // Neither the shell's child nor in its session, so it outlives the shell.
  const std::vector<pid_t> game = ProgramsUnder(prog / "game");
  ASSERT_EQ(game.size(), 1u);
  const auto [parent, session] = ParentAndSession(game[0]);
  EXPECT_NE(parent, shell->Pid());
  EXPECT_NE(session, ParentAndSession(shell->Pid()).second);
  WriteWholeFile(root / "go", "");
}

TEST_F(CompileE2eTest, PowerOffGoesThroughItsSeam) {
  PrepareRun({{"AFTER COMPILE", "3"}});
  const fs::path log = root / "poweroff";
  // The suite's own setting (never a real power-off) comes back afterwards.
  const char* suite = getenv("QX_POWEROFF_LOG");
  const std::string before = suite ? suite : "/dev/null";
  setenv("QX_POWEROFF_LOG", log.c_str(), 1);
  const bool started = StartRunningShell();
  setenv("QX_POWEROFF_LOG", before.c_str(), 1);
  ASSERT_TRUE(started);
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";
  ASSERT_TRUE(WaitUntil([&] { return ReadLines(log) == std::vector<std::string>{"poweroff"}; }));
}

}  // namespace
