/*
 * Checks the shell-agent message layer: the codes match a fixed table, calls with zero handles do
 * nothing, a partner process receives code and value, a send to self runs the handler at once, and
 * quitting tells the agent first. THandlesScope saves AgentWnd and MainWnd in each test that
 * changes them and restores them afterwards.
 */
#include <gtest/gtest.h>

#include "IpcTestSupport.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"

namespace {

// Keeps the program-wide handles as a test found them.
struct THandlesScope {
  // Captured at construction, so the destructor restores the handles even when a failed ASSERT
  // leaves the test early.
  HWND agent = AgentWnd, main = MainWnd;
  ~THandlesScope() {
    AgentWnd = agent;
    MainWnd = main;
  }
};

}  // namespace

TEST(qx_messages, CodesAreTheSharedTable) {
  const int codes[] = {QXM_AGENTGONE,    QXM_AGENTREADY,   QXM_STARTCOMPILE, QXM_AGENTSTARTED,
                       QXM_SHELLSTARTED, QXM_ABORTCOMPILE, QXM_PRESETLIST,   QXM_SELECTPRESET,
                       QXM_OPENCONFIG,   QXM_STAGESTART,   QXM_STAGEDONE,    QXM_SHELLMINIMIZE,
                       QXM_SHELLRESTORE, QXM_AGENTHIDE,    QXM_AGENTSHOW,    QXM_SHELLCLOSING,
                       QXM_AGENTCLOSE,   QXM_DISABLEAGENT, QXM_ENABLEAGENT,  QXM_AGENTQUIT};
  // Matched by position with codes above, so adding, removing or reordering an entry in either
  // list fails the test.
  const int expected[] = {0,  1,   2,   3,   7,   10,  50,  51,  52,  53,
                          54, 100, 101, 102, 103, 104, 105, 107, 108, 110};
  EXPECT_TRUE(
      std::equal(std::begin(codes), std::end(codes), std::begin(expected), std::end(expected)));
}

TEST(qx_messages, NothingTravelsWhileTheHandlesAreZero) {
  THandlesScope scope;
  AgentWnd = 0;
  MainWnd = 0;
  const auto traced = TraceLines().size();
  SendToAgent(QXM_SELECTPRESET, 3);
  PostToAgent(QXM_SHELLRESTORE, 0);
  SendToSelf(QXM_ABORTCOMPILE, 0);
  // An unchanged trace count shows that none of the three calls did anything that adds a trace
  // line.
  EXPECT_EQ(TraceLines().size(), traced);
}

TEST(qx_messages, SendAndPostReachTheAgentWithCodeAndValue) {
  TWatchdog watchdog;
  THandlesScope scope;
  TPartner agent({"listen", "TQXAgentWin", "KVRT SHELL Agent"});
  AgentWnd = agent.WaitReady();
  ASSERT_NE(AgentWnd, 0u);
  SendToAgent(QXM_SELECTPRESET, -1);
  PostToAgent(QXM_SHELLRESTORE, 0);
  SendToAgent(QXM_SHELLCLOSING, 0);
  ASSERT_TRUE(agent.WaitLines(4));
  EXPECT_EQ(agent.Messages(), (std::vector<std::string>{"send 51 -1", "post 101 0", "send 104 0"}));

  // An agent that has gone: a stale handle is a no-op.
  agent.Kill();
  // AgentWnd still holds the killed partner's handle; these calls must return under the watchdog.
  SendToAgent(QXM_SHELLCLOSING, 0);
  PostToAgent(QXM_SHELLRESTORE, 0);
}

TEST(qx_messages, SendToSelfRunsTheOwnHandlerAtOnceAndReentrantly) {
  THandlesScope scope;
  TRecordingWindow shell("TQXWin");
  MainWnd = shell.Handle();
  shell.OnCode[QXM_STAGESTART] = [](std::int64_t) -> std::int64_t {
    SendToSelf(QXM_ABORTCOMPILE, 0);
    return 0;
  };
  SendToSelf(QXM_STAGESTART, 2);
  // The outer send is recorded before its handler runs, and the nested ABORTCOMPILE is recorded
  // while that handler is still running.
  EXPECT_EQ(shell.Received, (std::vector<TReceived>{Sent(53, 2), Sent(10, 0)}));
}

TEST(qx_messages, QuitProgramTellsTheAgentBeforeTheProgramEnds) {
  TWatchdog watchdog;
  THandlesScope scope;
  // On code 110 the partner retitles itself "quitting". Finding it by that title inside the quit
  // handler shows the agent was told before the handler ran.
  TPartner agent({"listen", "TQXAgentWin", "KVRT SHELL Agent", "--on", "110", "title", "quitting"});
  AgentWnd = agent.WaitReady();
  ASSERT_NE(AgentWnd, 0u);
  bool agentToldFirst = false;
  SetQuitProgramHandler(
      [&] { agentToldFirst = FindWindow("TQXAgentWin", "quitting") == AgentWnd; });
  QuitProgram();
  // Undone so later tests in this program do not inherit the quit state.
  SetQuitProgramHandler(nullptr);
  ResetQuitProgramCalled();
  EXPECT_TRUE(agentToldFirst);
  ASSERT_TRUE(agent.WaitLines(2));
  EXPECT_EQ(agent.Messages(), std::vector<std::string>{"send 110 0"});
}
