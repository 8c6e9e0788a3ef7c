// Quick presets in the real shell with the real agent: the agent's list
// file and code 50 after a save and after a deletion, and code 51 choosing
// a full preset in the shell, which loads it and tells the agent.
#include <signal.h>

#include <algorithm>

#include "ShellE2e.h"
#include "platform/text/Cp1251.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFreshFolder = {"box ok", "box yes"};
const std::string kShipped = "Шаблон настройки kvrt 2.5.3-1.7p";

std::size_t CountOf(const std::vector<std::string>& lines, const std::string& needle) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l == needle; });
}

class QuickPresetE2eTest : public ShellE2eTest {
 protected:
  // The agent's list as UTF-8 names.
  std::vector<std::string> AgentList() const {
    std::vector<std::string> names;
    for (const std::string& line : ReadLines(prog / "qx_presets.tmp"))
      names.push_back(Cp1251ToUtf8(line));
    return names;
  }
  void EndShell(std::unique_ptr<TChild>& shell) {
    shell->Signal(SIGTERM);
    ASSERT_TRUE(shell->WaitEnded());
    EXPECT_EQ(shell->ExitCode(), 0);
  }
};

TEST_F(QuickPresetE2eTest, SaveAndDeleteRewriteTheAgentsListAndReloadIt) {
  // Each command waits for its file, so that the agent is there to hear it.
  const fs::path saveNow = root / "save-now", deleteNow = root / "delete-now";
  auto shell = StartShell(
      "shell", kFreshFolder,
      {"wait " + saveNow.string(), "type QXWin.Preset Мой", "click QXWin.SavePresetButton",
       "wait " + deleteNow.string(), "type QXWin.Preset Мой", "click QXWin.DelPresetButton"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "handshake 1 never finished";
  EXPECT_EQ(AgentList(), (std::vector<std::string>{kShipped}));
  WriteWholeFile(saveNow, "");

  // Saved: the new name is listed in the combo's order and chosen.
  ASSERT_TRUE(WaitTrace("QXAgent in send 51")) << Diagnostics();
  EXPECT_EQ(AgentList(), (std::vector<std::string>{"Мой", kShipped}));
  EXPECT_EQ(CountOf(TraceTexts(), "QXAgent in send 50"), 2u);
  const std::vector<TTraceLine> trace = Trace();
  EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                          [](const TTraceLine& l) {
                            return l.Text() == "QXpro out send 51" && l.Argument == 0;
                          }),
            1);
  EXPECT_EQ(
      std::distance(fs::directory_iterator(prog / "Presets" / "Full"), fs::directory_iterator()),
      2);

  WriteWholeFile(deleteNow, "");
  ASSERT_TRUE(WaitTrace("QXAgent in send 50", 3)) << Diagnostics();
  EXPECT_EQ(AgentList(), (std::vector<std::string>{kShipped}));
  EXPECT_EQ(
      std::distance(fs::directory_iterator(prog / "Presets" / "Full"), fs::directory_iterator()),
      1);
  EXPECT_EQ(Boxes("shell").size(), 2u);
  EndShell(shell);
}

TEST_F(QuickPresetE2eTest, TheAgentsChoiceLoadsThatPresetAndIsAnsweredWithItsIndex) {
  auto shell = StartShell("shell", kFreshFolder);
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "handshake 1 never finished";
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "51", "0"}));
  ASSERT_TRUE(WaitTrace("QXAgent in send 51")) << Diagnostics();
  // The shipped preset loaded without a box; a stale index does nothing.
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "51", "5"}));
  ASSERT_TRUE(WaitTrace("QXpro in send 51", 2));
  EXPECT_EQ(CountOf(TraceTexts(), "QXpro out send 51"), 1u);
  EXPECT_EQ(Boxes("shell").size(), 2u);
  EndShell(shell);
}

}  // namespace
