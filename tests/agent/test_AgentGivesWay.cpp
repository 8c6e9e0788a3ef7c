// The agent's window out of the way of the shell's: while the shell has a
// modal window open (between its 107 and 108) off the top level, and where
// the desktop has no tray minimised then and after each command of the
// user, the shell told when the user had it in the open.
#include <functional>

#include "AgentFixture.h"
#include "common/qx_msgcodes.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TrayIcon.h"
#include "platform/vcl/UserInput.h"

namespace {

void Send(TQXAgentWin* agent, int code) { SendMessage(agent->Handle(), WM_USER, code, 0); }

// Each case of a table starts with an application and an agent of its own,
// on a desktop with a tray or without one.
class AgentGivesWayTest : public AgentTest {
 protected:
  void FreshAgent(int tray) {
    Application->ResetForTests();
    TTrayIcon::SetTrayAvailableForTests(tray);
    StartShell();
    MakeAgent();
  }
};

TEST_F(AgentGivesWayTest, AShellModalWindowTakesTheWindowOffTheTopAndOutOfTheWay) {
  struct TCase {
    const char* Name;
    int Tray;
    bool Shown;  // the user had the window in the open
    bool ShowingMeanwhile;
    bool MinimizedMeanwhile;
    bool ShownToUserMeanwhile;
    std::vector<TShellMessage> Told;
  };
  const std::vector<TCase> cases{
      {"no tray, in the open", 0, true, true, true, false, {Sent(QXM_AGENTHIDE)}},
      {"no tray, resting", 0, false, true, true, false, {}},
      {"tray, in the open", 1, true, true, false, true, {}},
      {"tray, in the tray", 1, false, false, false, false, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FreshAgent(c.Tray);
    if (c.Shown) TUserInput::Click(agent->AgentTray);
    DrainPosts();
    shell->Received.clear();

    Send(agent, QXM_DISABLEAGENT);
    DrainPosts();
    EXPECT_TRUE(agent->HeldByShell());
    EXPECT_TRUE(Application->TopMostsNormalized());
    EXPECT_FALSE(agent->StartCompile->Enabled());
    EXPECT_EQ(agent->Showing(), c.ShowingMeanwhile);
    EXPECT_EQ(agent->WindowState() == TWindowState::wsMinimized, c.MinimizedMeanwhile);
    EXPECT_EQ(agent->ShownToUser(), c.ShownToUserMeanwhile);
    EXPECT_EQ(shell->Received, c.Told);

    Send(agent, QXM_ENABLEAGENT);
    EXPECT_FALSE(agent->HeldByShell());
    EXPECT_FALSE(Application->TopMostsNormalized());
    EXPECT_TRUE(agent->StartCompile->Enabled());
  }
}

// However the shell's modal window ends, the window is not held down after
// it: a 107 told twice, a shell that closes or starts anew in between.
TEST_F(AgentGivesWayTest, TheHoldEndsWithTheShellsModalWindow) {
  struct TCase {
    const char* Name;
    std::vector<int> Codes;
  };
  const std::vector<TCase> cases{
      {"107 twice, 108", {QXM_DISABLEAGENT, QXM_DISABLEAGENT, QXM_ENABLEAGENT}},
      {"107, the shell closing", {QXM_DISABLEAGENT, QXM_SHELLCLOSING}},
      {"107, a new shell", {QXM_DISABLEAGENT, QXM_SHELLSTARTED}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FreshAgent(0);
    for (const int code : c.Codes) Send(agent, code);
    DrainPosts();
    EXPECT_FALSE(agent->HeldByShell());
    EXPECT_FALSE(Application->TopMostsNormalized());
  }
}

TEST_F(AgentGivesWayTest, WithoutATrayTheWindowRestsMinimisedAfterEachCommand) {
  struct TCase {
    const char* Name;
    std::function<void(TQXAgentWin*)> Act;
    std::vector<TShellMessage> Told;
  };
  const std::vector<TCase> cases{
      {"StartCompile",
       [](TQXAgentWin* a) { TUserInput::Click(a->StartCompile); },
       {Sent(QXM_STARTCOMPILE), Sent(QXM_AGENTHIDE)}},
      {"QXshow",
       [](TQXAgentWin* a) { TUserInput::Click(a->QXshow); },
       {Sent(QXM_SHELLRESTORE), Sent(QXM_AGENTHIDE)}},
      {"OpenPreset",
       [](TQXAgentWin* a) { TUserInput::Click(a->OpenPreset); },
       {Sent(QXM_AGENTHIDE), Posted(QXM_OPENCONFIG)}},
      {"Presets",
       [](TQXAgentWin* a) { TUserInput::Select(a->Presets, 1); },
       {Sent(QXM_SELECTPRESET, 1), Sent(QXM_AGENTHIDE)}},
      // A shell runs: nothing is started.
      {"ExecShell", [](TQXAgentWin* a) { TUserInput::Click(a->ExecShell); }, {Sent(QXM_AGENTHIDE)}},
  };
  WriteProgramFile("qx_presets.tmp", {"a", "b"});
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FreshAgent(0);
    Send(agent, QXM_PRESETLIST);
    TUserInput::Click(agent->AgentTray);
    DrainPosts();
    ASSERT_TRUE(agent->ShownToUser());
    shell->Received.clear();

    c.Act(agent);
    DrainPosts();
    EXPECT_EQ(shell->Received, c.Told);
    EXPECT_FALSE(agent->ShownToUser());
    EXPECT_EQ(agent->WindowState(), TWindowState::wsMinimized);
  }
}

// With a tray the window stays where the user put it.
TEST_F(AgentGivesWayTest, WithATrayACommandLeavesTheWindowInTheOpen) {
  StartShell();
  MakeAgent();
  TUserInput::Click(agent->AgentTray);
  DrainPosts();
  shell->Received.clear();
  TUserInput::Click(agent->QXshow);
  DrainPosts();
  EXPECT_EQ(shell->Received, (std::vector<TShellMessage>{Sent(QXM_SHELLRESTORE)}));
  EXPECT_TRUE(agent->ShownToUser());
  EXPECT_TRUE(agent->Showing());
}

}  // namespace
