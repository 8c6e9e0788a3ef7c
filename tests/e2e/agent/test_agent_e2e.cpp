// The real agent with qxmsg as the shell and faketool as the compile tools.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "AgentE2e.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// Returns the bare file name of argv[0], e.g. "/r/tools/hlcsg" gives "hlcsg"; at() throws if a
// call recorded no arguments.
std::string ProgramOf(const TFakeToolCall& call) {
  return fs::path(call.Args.at(0)).filename().string();
}

// Block("CSG", {"x"}) gives "[CSGMIDLINES]", "x", "[END_CSGMIDLINES]", "BEFORECSG"; an empty block
// gets no BEFORE line.
Lines Block(const std::string& name, const Lines& lines) {
  Lines out{"[" + name + "MIDLINES]"};
  out.insert(out.end(), lines.begin(), lines.end());
  out.push_back("[END_" + name + "MIDLINES]");
  if (!lines.empty()) out.push_back("BEFORE" + name);
  return out;
}

class AgentRunTest : public AgentE2eTest {
 protected:
  // A shell, then an agent that has greeted it.
  void StartBoth(const std::vector<std::string>& shellRules = {}) {
    // The preset list is written before the agent starts, so it is there whenever the agent reads
    // it.
    WriteLines(prog / "qx_presets.tmp", {"full one", "full two"});
    StartShell(shellRules);
    agent = StartAgent();
    ASSERT_TRUE(WaitAgentTitled());
    ASSERT_TRUE(WaitShellLine("send 3 0"));
    // The greeting lines ("send 1 0", "send 3 0") are counted here so that RunLines leaves them
    // out.
    handshake = ShellLines().size();
  }
  void WritePlan(const std::vector<Lines>& parts) {
    // Every plan begins with these four keys; the given parts follow in order.
    Lines lines{"ExeDir=" + Win(tools), "TargetDir=" + Win(root / "out"), "MapName=de_x.map",
                "HL=hl.exe"};
    for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    WriteLines(prog / "qx_compile.tmp", lines);
  }
  void PostStart() {
    int code = -1;
    ASSERT_TRUE(Qxmsg({"post", "TQXAgentWin", "2", "0"}, &code));
    ASSERT_EQ(code, 0);
  }
  // What the shell got since the handshake.
  Lines RunLines() const {
    const Lines all = ShellLines();
    // The min keeps the start inside the vector if the shell has fewer lines than the handshake
    // count.
    return Lines(all.begin() + static_cast<long>(std::min(handshake, all.size())), all.end());
  }
  // Marks the end of a run: the agent answers a posted 7 only once the run
  // has returned to its loop.
  void WaitRunOver() {
    int code = -1;
    ASSERT_TRUE(Qxmsg({"post", "TQXAgentWin", "7", "0"}, &code));
    // Only the first "post 102 0" is waited for; the run's own "send 102 0" lines differ by kind
    // and do not match.
    ASSERT_TRUE(WaitShellLine("post 102 0"));
  }

  std::unique_ptr<TChild> agent;
  std::size_t handshake = 0;
  // The map's Windows path without an extension; the tools are expected to receive its native form
  // as their last argument.
  const std::string map = Win(root / "maps" / "de_x");
};

// The shell answers the agent's send 3 with sends 50 and 101; the trace depth of 2 shows both
// arrived inside that send.
TEST_F(AgentE2eTest, AgentGreetsARunningShellAndLoadsItsList) {
  WriteLines(prog / "qx_presets.tmp", {"full one", "full two"});
  StartShell({"--on", "3", "send", "TQXAgentWin", "50", "0", "--on", "3", "send", "TQXAgentWin",
              "101", "0"});
  auto agent = StartAgent();
  ASSERT_TRUE(WaitAgentTitled());
  ASSERT_TRUE(WaitShellLine("answer 101 0"));
  EXPECT_EQ(ShellLines(), (Lines{"send 1 0", "send 3 0", "answer 50 0", "answer 101 0"}));
  // The shell's answers were handled inside the agent's send of 3.
  EXPECT_EQ(TraceOf(agent->Pid()),
            (Lines{"out send 1 0 1", "out send 3 0 1", "in send 50 0 2", "in send 101 0 2"}));
  EXPECT_TRUE(DialogLog().empty());
  EXPECT_FALSE(agent->Ended());
}

// No preset list is written, so the shell's 50 finds none; the one box is answered "ok", and the
// agent ends with code 0 after posting 0.
TEST_F(AgentE2eTest, UnreadablePresetListEndsTheAgentWithItsBox) {
  WriteLines(root / "dialogs", {"box ok"});
  StartShell({"--on", "3", "send", "TQXAgentWin", "50", "0"});
  auto agent = StartAgent();
  ASSERT_TRUE(agent->WaitEnded());
  EXPECT_EQ(agent->ExitCode(), 0);
  ASSERT_TRUE(WaitShellLine("post 0 0"));
  EXPECT_EQ(ShellLines(), (Lines{"send 1 0", "send 3 0", "answer 50 0", "post 0 0"}));
  const Lines log = DialogLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "box\tKVRT SHELL Agent\tКритическая ошибка при загрузке файла \"" +
                        Win(prog / "qx_presets.tmp") +
                        "\". Работа с программой будет прервана!\t16\t1");
}

TEST_F(AgentRunTest, PlanRunsStageByStageInTheToolsFolder) {
  StartBoth();
  // Only CSG, BSP and RAD have command lines, so the expected stage numbers are 1, 2 and 5, then
  // 54 7. In the CSG block only the bare "REM" line is expected to run a program; the "rem
  // util.exe", SET and set lines run none.
  WritePlan({{"CSG=hlcsg.exe -estimate --map-outputs \"" + map + "\""},
             Block("CSG", {"rem util.exe skipped", "SET X=1", "set Y=2", "REM"}),
             {"BSP=hlbsp.exe --map-outputs \"" + map + "\""},
             Block("BSP", {}),
             Block("VIS", {}),
             Block("NETVIS", {}),
             {"RAD=hlrad.exe -extra --map-outputs \"" + map + "\""},
             Block("RAD", {}),
             Block("HL", {"util.exe after-rad"})});
  PostStart();
  ASSERT_TRUE(WaitShellLine("send 54 7"));
  // "send 102 0" opens the run and closes it; a count of 2 waits for the closing one.
  ASSERT_TRUE(WaitShellLine("send 102 0", 2));
  EXPECT_EQ(RunLines(), (Lines{"send 102 0", "send 56 0", "send 53 1", "send 54 1", "send 53 2",
                               "send 54 2", "send 53 5", "send 54 5", "send 54 7", "send 102 0"}));

  const auto calls = ToolCalls();
  Lines programs;
  for (const auto& call : calls) programs.push_back(ProgramOf(call));
  EXPECT_EQ(programs, (Lines{"REM", "hlcsg", "hlbsp", "hlrad", "util"}));
  const std::string nativeMap = (root / "maps" / "de_x").string();
  for (const auto& call : calls) {
    SCOPED_TRACE(ProgramOf(call));
    EXPECT_EQ(call.Cwd, tools.string());
    // The rfind at position 0 tests for the "hl" prefix, which singles out the map tools from REM
    // and util.
    if (ProgramOf(call).rfind("hl", 0) == 0) {
      EXPECT_EQ(call.Args.back(), nativeMap);
    }
  }
  ASSERT_EQ(calls.size(), 5u);
  // The bare REM line ran under its name alone, with no arguments.
  EXPECT_EQ(calls[0].Args.size(), 1u);
  EXPECT_EQ(calls[1].Args,
            (Lines{(tools / "hlcsg").string(), "-estimate", "--map-outputs", nativeMap}));
  EXPECT_EQ(calls[4].Args, (Lines{(tools / "util").string(), "after-rad"}));

  // Every hl tool is expected to add its name to the log, while .err, .prt and .bsp keep only the
  // last writer, hlrad.
  EXPECT_EQ(ReadLines(maps / "de_x.log"), (Lines{"hlcsg", "hlbsp", "hlrad"}));
  for (const char* ext : {".err", ".prt", ".bsp"})
    EXPECT_EQ(ReadLines(maps / ("de_x" + std::string(ext))), (Lines{"hlrad"}));
  // The tools ran in the tools folder, yet the agent's own working folder is expected to be back
  // at prog.
  EXPECT_EQ(agent->Cwd(), prog.string());
}

// The shell answers the first stage start with 10. CSG has no command line, so that start is 53 2.
// BSP's BEFORE line (util) has already run; hlbsp and hlrad never do.
TEST_F(AgentRunTest, NoInsideAStageStartStopsBeforeItsCommandLine) {
  StartBoth({"--on", "53", "send", "TQXAgentWin", "10", "0"});
  WritePlan({Block("CSG", {}),
             {"BSP=hlbsp.exe --map-outputs \"" + map + "\""},
             Block("BSP", {"util.exe bsp-extra"}),
             {"RAD=hlrad.exe \"" + map + "\""}});
  PostStart();
  ASSERT_TRUE(WaitShellLine("answer 10 0"));
  WaitRunOver();
  EXPECT_EQ(RunLines(), (Lines{"send 102 0", "send 56 0", "send 53 2", "answer 10 0", "post 1 0",
                               "post 102 0"}));
  const auto calls = ToolCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(ProgramOf(calls[0]), "util");
  // No hl tool ran, so nothing wrote the map's log.
  EXPECT_FALSE(fs::exists(maps / "de_x.log"));
  EXPECT_EQ(agent->Cwd(), prog.string());
}

// hlcsg deletes the plan. The agent is expected to fail reading it before BSP, show the box
// (answered "ok"), send 10 0 and drop the run.
TEST_F(AgentRunTest, PlanDeletedBetweenStagesIsReportedAndAborts) {
  WriteLines(root / "dialogs", {"box ok"});
  StartBoth();
  const std::string plan = Win(prog / "qx_compile.tmp");
  WritePlan({{"CSG=hlcsg.exe --delete \"" + plan + "\" --map-outputs \"" + map + "\""},
             {"BSP=hlbsp.exe --map-outputs \"" + map + "\""}});
  PostStart();
  ASSERT_TRUE(WaitShellLine("send 10 0"));
  WaitRunOver();
  EXPECT_EQ(RunLines(), (Lines{"send 102 0", "send 56 0", "send 53 1", "send 54 1", "send 10 0",
                               "post 1 0", "post 102 0"}));
  EXPECT_EQ(DialogLog(),
            (Lines{"box\tKVRT SHELL Agent\tОшибка при загрузке файла \"" + plan + "\"\t16\t1"}));
  const auto calls = ToolCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(ProgramOf(calls[0]), "hlcsg");
  EXPECT_EQ(agent->Cwd(), prog.string());
}

TEST_F(AgentRunTest, ShellSendDuringAToolReturnsBeforeTheToolEnds) {
  StartBoth();
  const fs::path release = root / "release";
  WritePlan({{"CSG=hlcsg.exe --wait-for \"" + Win(release) + "\""}});
  PostStart();
  // Waiting for the recorded call makes sure hlcsg is running and blocked before the send.
  ASSERT_TRUE(WaitUntil([this] { return ToolCalls().size() == 1; }));
  int code = -1;
  std::string answer;
  ASSERT_TRUE(Qxmsg({"send", "TQXAgentWin", "51", "0"}, &code, &answer))
      << "the send waited for the tool";
  EXPECT_EQ(code, 0);
  // The tool is still waiting: the stage has not ended.
  EXPECT_EQ(RunLines(), (Lines{"send 102 0", "send 56 0", "send 53 1"}));
  // Creating the release file lets the waiting tool end.
  std::ofstream(release).put('\n');
  ASSERT_TRUE(WaitShellLine("send 54 7"));
  const Lines trace = TraceOf(agent->Pid());
  EXPECT_TRUE(std::any_of(trace.begin(), trace.end(),
                          [](const std::string& l) { return l.rfind("in send 51 0 ", 0) == 0; }));
}

// A close or quit that comes in while a tool runs is taken at once, but the
// program ends only after the run has gone on to its end.
struct TEndDuringTool {
  // The message number as text, passed unchanged to qxmsg.
  const char* Code;
  Lines Told;  // the shell's lines from the request on
};

void PrintTo(const TEndDuringTool& c, std::ostream* out) { *out << c.Code; }

class EndDuringToolTest : public AgentRunTest,
                          public testing::WithParamInterface<TEndDuringTool> {};

TEST_P(EndDuringToolTest, EndsTheAgentOnlyAfterTheRun) {
  const TEndDuringTool& c = GetParam();
  StartBoth();
  const fs::path release = root / "release";
  WritePlan({{"CSG=hlcsg.exe --wait-for \"" + Win(release) + "\""}, {"BSP=hlbsp.exe"}});
  PostStart();
  ASSERT_TRUE(WaitUntil([this] { return ToolCalls().size() == 1; }));
  int code = -1;
  ASSERT_TRUE(Qxmsg({"send", "TQXAgentWin", c.Code, "0"}, &code)) << "the send waited for the tool";
  EXPECT_EQ(code, 0);
  // The request has been taken, yet the agent still runs because the run is not over.
  EXPECT_FALSE(agent->Ended());
  std::ofstream(release).put('\n');
  ASSERT_TRUE(agent->WaitEnded());
  EXPECT_EQ(agent->ExitCode(), 0);
  Lines told{"send 102 0", "send 56 0", "send 53 1"};
  told.insert(told.end(), c.Told.begin(), c.Told.end());
  EXPECT_EQ(RunLines(), told);
  Lines programs;
  for (const auto& call : ToolCalls()) programs.push_back(ProgramOf(call));
  EXPECT_EQ(programs, (Lines{"hlcsg", "hlbsp"}));
}

// With 105 the shell is expected to get "post 0 0" at once, ahead of the rest of the run; with 110
// no such post is expected.
INSTANTIATE_TEST_SUITE_P(Requests, EndDuringToolTest,
                         testing::Values(TEndDuringTool{"105",
                                                        {"post 0 0", "send 54 1", "send 53 2",
                                                         "send 54 2", "send 54 7", "send 102 0"}},
                                         TEndDuringTool{"110",
                                                        {"send 54 1", "send 53 2", "send 54 2",
                                                         "send 54 7", "send 102 0"}}),
                         [](const testing::TestParamInfo<TEndDuringTool>& info) {
                           // Code[1] is '0' for "105" and '1' for "110", naming the cases Close
                           // and Quit.
                           return std::string(info.param.Code[1] == '0' ? "Close" : "Quit");
                         });

// A stage's tool that fails ends the run there: the shell hears the stage and
// the status (code 55), no later stage runs.
struct TFailedTool {
  const char* Name;
  const char* Flags;
  // Status1 gives 2 | 1 << 8 = 258; Killed gives 2 | 265 << 8 = 67842.
  int Argument;  // stage | status << 8, a signal as 256 + its number
};

void PrintTo(const TFailedTool& c, std::ostream* out) { *out << c.Name; }

class FailedToolTest : public AgentRunTest, public testing::WithParamInterface<TFailedTool> {};

TEST_P(FailedToolTest, EndsTheRunAtItsStage) {
  const TFailedTool& c = GetParam();
  StartBoth();
  WritePlan({{"CSG=hlcsg.exe --map-outputs \"" + map + "\""},
             {"BSP=hlbsp.exe " + std::string(c.Flags) + " --map-outputs \"" + map + "\""},
             Block("VIS", {"util.exe before-vis"}),
             {"RAD=hlrad.exe \"" + map + "\""}});
  PostStart();
  // After 53 2 the shell gets 55, not 54 2, and the VIS block's util never runs.
  ASSERT_TRUE(WaitShellLine("send 102 0", 2));
  EXPECT_EQ(RunLines(), (Lines{"send 102 0", "send 56 0", "send 53 1", "send 54 1", "send 53 2",
                               "send 55 " + std::to_string(c.Argument), "send 102 0"}));
  Lines programs;
  for (const auto& call : ToolCalls()) programs.push_back(ProgramOf(call));
  EXPECT_EQ(programs, (Lines{"hlcsg", "hlbsp"}));
  EXPECT_EQ(agent->Cwd(), prog.string());
  // Back at rest: the next start runs.
  WaitRunOver();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FailedToolTest,
    testing::Values(TFailedTool{"Status134", "--exit 134", 2 | 134 << 8},
                    TFailedTool{"Status1", "--exit 1", 2 | 1 << 8},
                    TFailedTool{"Killed", "--raise 9", 2 | (256 + 9) << 8},
                    TFailedTool{"Segfault", "--raise 11", 2 | (256 + 11) << 8}),
    [](const testing::TestParamInfo<TFailedTool>& info) { return info.param.Name; });

// However the agent ends in the middle of a stage, the tool and what it
// started end with it; a termination signal is a normal close.
struct TAgentEnd {
  const char* Name;
  int Signal;
  bool Normal;  // 0 posted, exit code 0
};

void PrintTo(const TAgentEnd& c, std::ostream* out) { *out << c.Name; }

class AgentEndsMidStageTest : public AgentRunTest, public testing::WithParamInterface<TAgentEnd> {};

TEST_P(AgentEndsMidStageTest, LeavesNoProcessOfTheRun) {
  const TAgentEnd& c = GetParam();
  StartBoth();
  // The "never" file is never made, so hlcsg and the child it spawns wait until something ends
  // them.
  WritePlan({{"CSG=hlcsg.exe --spawn-child --wait-for \"" + Win(root / "never") + "\""},
             {"BSP=hlbsp.exe"}});
  PostStart();
  // The tool and its child run.
  ASSERT_TRUE(WaitUntil([this] { return ProgramsUnder(tools).size() == 2; }));
  agent->Signal(c.Signal);
  ASSERT_TRUE(agent->WaitEnded());
  EXPECT_TRUE(WaitUntil([this] { return ProgramsUnder(tools).empty(); }))
      << "a process of the run outlived the agent";
  Lines told{"send 102 0", "send 56 0", "send 53 1"};
  // After SIGKILL the agent cannot post 0, so neither the post nor the exit code is checked.
  if (c.Normal) {
    EXPECT_EQ(agent->ExitCode(), 0);
    ASSERT_TRUE(WaitShellLine("post 0 0"));
    told.push_back("post 0 0");
  }
  EXPECT_EQ(RunLines(), told);
  Lines programs;
  for (const auto& call : ToolCalls()) programs.push_back(ProgramOf(call));
  EXPECT_EQ(programs, (Lines{"hlcsg"}));
  // The single-instance lock went with it: a new agent starts and stays.
  auto again = StartAgent("again");
  ASSERT_TRUE(WaitAgentTitled());
  EXPECT_FALSE(again->Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Signals, AgentEndsMidStageTest,
    testing::Values(TAgentEnd{"Term", SIGTERM, true}, TAgentEnd{"Int", SIGINT, true},
                    TAgentEnd{"Hup", SIGHUP, true}, TAgentEnd{"Kill", SIGKILL, false}),
    [](const testing::TestParamInfo<TAgentEnd>& info) { return info.param.Name; });

// With no run going, SIGTERM is expected to give exit code 0 and "post 0 0", as a close would.
TEST_F(AgentRunTest, TerminationWhileIdleIsANormalClose) {
  StartBoth();
  agent->Signal(SIGTERM);
  ASSERT_TRUE(agent->WaitEnded());
  EXPECT_EQ(agent->ExitCode(), 0);
  EXPECT_TRUE(WaitShellLine("post 0 0"));
}

// The exchange files are read only as regular files of bounded size: a pipe
// or a device in their place gets the file's box at once.
struct TOddExchangeFile {
  const char* Name;
  bool Plan;  // else the preset list
  bool Fifo;  // else a link to /dev/zero
};

void PrintTo(const TOddExchangeFile& c, std::ostream* out) { *out << c.Name; }

class OddExchangeFileTest : public AgentRunTest,
                            public testing::WithParamInterface<TOddExchangeFile> {};

TEST_P(OddExchangeFileTest, GetsTheFilesBox) {
  const TOddExchangeFile& c = GetParam();
  WriteLines(root / "dialogs", {"box ok"});
  StartBoth();
  const fs::path file = prog / (c.Plan ? "qx_compile.tmp" : "qx_presets.tmp");
  // The regular file is removed so that the fifo or the link to /dev/zero can take its name.
  fs::remove(file);
  if (c.Fifo)
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  else
    fs::create_symlink("/dev/zero", file);
  // A bad plan shows the box and sends 10 0, and the agent stays; a bad preset list ends the
  // agent.
  if (c.Plan) {
    PostStart();
    ASSERT_TRUE(WaitShellLine("send 10 0"));
    WaitRunOver();
    EXPECT_EQ(DialogLog(), (Lines{"box\tKVRT SHELL Agent\tОшибка при загрузке файла \"" +
                                  Win(file) + "\"\t16\t1"}));
    EXPECT_FALSE(agent->Ended());
  } else {
    int code = -1;
    // The shell's 50 makes the agent read the replaced preset list.
    ASSERT_TRUE(Qxmsg({"send", "TQXAgentWin", "50", "0"}, &code));
    ASSERT_TRUE(agent->WaitEnded());
    EXPECT_TRUE(WaitShellLine("post 0 0"));
    EXPECT_EQ(DialogLog(),
              (Lines{"box\tKVRT SHELL Agent\tКритическая ошибка при загрузке файла \"" + Win(file) +
                     "\". Работа с программой будет прервана!\t16\t1"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Files, OddExchangeFileTest,
                         testing::Values(TOddExchangeFile{"PlanFifo", true, true},
                                         TOddExchangeFile{"PlanZero", true, false},
                                         TOddExchangeFile{"ListFifo", false, true},
                                         TOddExchangeFile{"ListZero", false, false}),
                         [](const testing::TestParamInfo<TOddExchangeFile>& info) {
                           return info.param.Name;
                         });

// The second agent finds the first one running; its trace must hold no outgoing line, and the
// shell sees only the first agent's greeting.
TEST_F(AgentRunTest, SecondAgentEndsAtOnceAndSendsNothing) {
  StartBoth();
  auto second = StartAgent("second");
  ASSERT_TRUE(second->WaitEnded());
  EXPECT_EQ(second->ExitCode(), 0);
  for (const std::string& line : TraceOf(second->Pid()))
    EXPECT_NE(line.rfind("out ", 0), 0u) << line;
  EXPECT_EQ(ShellLines(), (Lines{"send 1 0", "send 3 0"}));
  EXPECT_FALSE(agent->Ended());
}

// Both agents start at almost the same moment; exactly one is expected to end, and the other
// greets the shell once.
TEST_F(AgentE2eTest, OfTwoAgentsStartedAtOnceOneStays) {
  StartShell();
  auto a = StartAgent("agent");
  auto b = StartAgent("second");
  ASSERT_TRUE(WaitUntil([&] { return a->Ended() || b->Ended(); }));
  ASSERT_TRUE(WaitAgentTitled());
  ASSERT_TRUE(WaitShellLine("send 3 0"));
  // Comparing the two flags with NE checks that one agent ended and the other did not.
  EXPECT_NE(a->Ended(), b->Ended());
  EXPECT_EQ(ShellLines(), (Lines{"send 1 0", "send 3 0"}));
}

}  // namespace
