// The user lock in the real shell, with qxmsg in the agent's place: the
// agent is told when the lock starts and ends; while it holds, the shell
// refuses to close and ignores the agent's start, open and preset commands.
#include <signal.h>

#include <algorithm>

#include "ShellE2e.h"

namespace {

namespace fs = std::filesystem;

std::size_t CountOf(const std::vector<std::string>& lines, const std::string& needle) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

TEST_F(ShellE2eTest, LockedShellRefusesToCloseAndIgnoresTheAgentsCommandsUntilUnlocked) {
  auto agent = StartListeningAgent();
  const fs::path unlock = root / "unlock";
  // The colour-file warning, then the refused close; the compile start
  // after the unlock meets its missing files and takes the box's default.
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto shell = StartShell("shell", {"box ok", "box ok"},
                          {"click QXWin.LockButton", "type PasswordWin.PasswordEdit Ключ",
                           "type PasswordWin.PasswordReedit Ключ", "click PasswordWin.ButtonSet",
                           "wait " + unlock.string(), "type EnterPasswordWin.PasEdit Ключ",
                           "click EnterPasswordWin.ButtonSet"});
  // The password window holds the agent's commands as every modal window
  // does; the lock's window holds them again.
  ASSERT_TRUE(agent->WaitLine("send 107 0", 2)) << "the lock never reached the agent";
  ASSERT_TRUE(WaitUntil([&] { return ReadLines(root / "shell.input.log").size() == 4; }));

  for (const char* code : {"2", "52", "51"}) {
    ASSERT_TRUE(RunQxmsg({"send", "TQXWin", code, "0"})) << code;
    EXPECT_TRUE(WaitTrace(std::string("QXpro in send ") + code)) << code;
  }
  shell->Signal(SIGTERM);
  ASSERT_TRUE(WaitUntil([&] { return CountOf(Boxes("shell"), "Отказано в доступе!") == 1; }));
  EXPECT_FALSE(shell->Ended());
  // Nothing the agent asked for was done: no compile start, no box of it.
  EXPECT_EQ(CountOf(Boxes("shell"), "Компиляция"), 0u);
  EXPECT_EQ(CountOf(TraceTexts(), "QXpro out post 2"), 0u);
  EXPECT_EQ(CountOf(agent->Lines(), "send 108"), 1u);

  WriteWholeFile(unlock, "");
  ASSERT_TRUE(agent->WaitLine("send 108 0", 2)) << "the unlock never reached the agent";
  EXPECT_EQ(ReadLines(root / "shell.input.log").size(), 7u);

  // Unlocked, the same start is taken up again.
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "2", "0"}));
  ASSERT_TRUE(WaitUntil([&] { return CountOf(Boxes("shell"), "Компиляция") == 1; }));

  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(shell->ExitCode(), 0);
}

}  // namespace
