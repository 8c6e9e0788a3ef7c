// The compile run inside the agent, with the tool starts recorded instead
// of run: order, folder, title, show mode, tray hints and controls at each
// start, the messages to the shell, and every way a run ends.
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "AgentFixture.h"
#include "agent/qx_agentlink.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TrayIcon.h"

namespace {

// The hint at rest and the program title. During a run, hints add a bracketed note to it.
const std::string kRest = "KVRT SHELL Agent";
// Hint while a block's extra lines run before the named stage. StageHint is the hint while the
// stage's own tool runs.
std::string ExtraHint(const std::string& name) {
  return kRest + "[Работа специальной утилиты перед "_cp + name + "...]";
}
std::string StageHint(const std::string& name) { return kRest + "[Компиляция "_cp + name + "...]"; }

// Program names in the order the agent asked for them to start.
std::vector<std::string> Programs(const std::vector<TToolStart>& starts) {
  std::vector<std::string> names;
  for (const auto& s : starts) names.push_back(s.Program);
  return names;
}

// Every test starts with these tools in the tools folder, a running shell and a fresh agent. REM
// and SET are tools too, so a line that is skipped is told apart from a tool that is missing.
class RunTest : public AgentTest {
 protected:
  RunTest() {
    for (const char* tool : {"hlcsg", "hlbsp", "hlrad", "prep", "after", "REM", "SET"})
      MakeTool(tool);
    StartShell();
    MakeAgent();
    shell->Received.clear();
    char cwd[4096];
    // The working directory before any run. ExpectRestored checks that a run, which starts its
    // tools in the tools folder, puts it back.
    startCwd = getcwd(cwd, sizeof cwd) ? cwd : "";
    // The map path is written in Windows form; tools receive it in native form.
    map = WinPath("maps/de_x");
  }

  std::vector<std::string> Head() const {
    return {"ExeDir=" + WinPath("tools"), "TargetDir=" + WinPath("out"), "MapName=de_x.map",
            "HL=hl.exe"};
  }
  // Block("CSG", {"prep.exe"}) gives "[CSGMIDLINES]", "prep.exe", "[END_CSGMIDLINES]",
  // "BEFORECSG". An empty block gets no BEFORE line.
  static std::vector<std::string> Block(const std::string& name,
                                        const std::vector<std::string>& lines) {
    std::vector<std::string> out{"[" + name + "MIDLINES]"};
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back("[END_" + name + "MIDLINES]");
    if (!lines.empty()) out.push_back("BEFORE" + name);
    return out;
  }
  // The plan file is the head lines followed by the parts in the order given.
  void WritePlan(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> lines = Head();
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    WriteProgramFile("qx_compile.tmp", lines);
  }
  std::string Cwd() const {
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? cwd : "";
  }
  // The state every finished run must leave, whether it ends well or not: original working folder,
  // resting hint, StartCompile on, no run in progress.
  void ExpectRestored() {
    EXPECT_EQ(Cwd(), startCwd);
    EXPECT_EQ(agent->AgentTray->Hint(), kRest);
    EXPECT_TRUE(agent->StartCompile->Enabled());
    EXPECT_FALSE(agent->Running());
  }

  std::string startCwd;
  std::string map;
};

TEST_F(RunTest, RunsEveryLineInOrderAndReportsEachStage) {
  // In the CSG block, "rem ..." lines and set lines in any case are skipped. A bare "REM" starts
  // the REM tool with no arguments. "nosuch.exe" has no file in the tools folder and is never
  // asked for. A blank line is skipped. "prep.exe one" starts prep with the argument "one".
  WritePlan({{"CSG=hlcsg.exe -estimate \"" + map + "\""},
             Block("CSG", {"rem prep.exe skipped", "set X=1", "SeT Y=2", "REM", "nosuch.exe 1", "",
                           "prep.exe one"}),
             {"BSP=hlbsp.exe \"" + map + "\""},
             Block("BSP", {}),
             Block("VIS", {}),
             Block("NETVIS", {}),
             {"RAD=hlrad.exe -extra \"" + map + "\""},
             Block("RAD", {}),
             Block("HL", {"after.exe hl"})});
  agent->RunCompile(0);

  // A block's extras run before its stage's tool. Empty blocks, and stages with no command line
  // (VIS, NETVIS), start nothing. The HL block's "after" runs last. ".exe" is dropped from the
  // program names.
  EXPECT_EQ(Programs(starts),
            (std::vector<std::string>{"REM", "prep", "hlcsg", "hlbsp", "hlrad", "after"}));
  const std::string nativeMap = dir.Native("maps/de_x");
  EXPECT_TRUE(starts[0].Args.empty());
  EXPECT_EQ(starts[1].Args, (std::vector<std::string>{"one"}));
  // The quotes around the map are removed and its path turned into native form.
  EXPECT_EQ(starts[2].Args, (std::vector<std::string>{"-estimate", nativeMap}));
  EXPECT_EQ(starts[4].Args, (std::vector<std::string>{"-extra", nativeMap}));
  const std::vector<std::string> hints{ExtraHint("CSG"), ExtraHint("CSG"), StageHint("CSG"),
                                       StageHint("BSP"), StageHint("RAD"), ExtraHint("HL")};
  for (std::size_t i = 0; i < starts.size() && i < hints.size(); ++i) {
    SCOPED_TRACE(starts[i].Program);
    EXPECT_EQ(starts[i].Cwd, dir.Native("tools"));
    EXPECT_EQ(starts[i].Hint, hints[i]);
    EXPECT_FALSE(starts[i].ControlsEnabled);
    EXPECT_EQ(starts[i].Title, "KVRT SHELL - Компиляция...");
  }
  // Stage messages come only for stages with a command line (1, 2, 5). The whole run closes with
  // STAGEDONE 7 and a final AGENTHIDE.
  EXPECT_EQ(shell->Received,
            (std::vector<TShellMessage>{Sent(QXM_AGENTHIDE), Sent(QXM_RUNINPROGRESS),
                                        Sent(QXM_STAGESTART, 1), Sent(QXM_STAGEDONE, 1),
                                        Sent(QXM_STAGESTART, 2), Sent(QXM_STAGEDONE, 2),
                                        Sent(QXM_STAGESTART, 5), Sent(QXM_STAGEDONE, 5),
                                        Sent(QXM_STAGEDONE, 7), Sent(QXM_AGENTHIDE)}));
  ExpectRestored();
  EXPECT_FALSE(agent->Showing());
}

TEST_F(RunTest, ShowModeReachesEveryStart) {
  WritePlan({{"CSG=hlcsg.exe \"" + map + "\""}, Block("CSG", {"prep.exe"})});
  // The mode given to RunCompile reaches every start, extra lines included.
  for (const int mode : {0, 6}) {
    starts.clear();
    agent->RunCompile(mode);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].ShowMode, mode);
    EXPECT_EQ(starts[1].ShowMode, mode);
  }
}

// A plan with only the head still reports the whole run done (stage 7) and restores the state.
TEST_F(RunTest, PlanWithoutStagesStartsNothingAndFinishes) {
  WritePlan({});
  agent->RunCompile(0);
  EXPECT_TRUE(starts.empty());
  EXPECT_EQ(Codes(), (std::vector<std::int64_t>{QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_STAGEDONE,
                                                QXM_AGENTHIDE}));
  EXPECT_EQ(shell->Received[2], Sent(QXM_STAGEDONE, 7));
  ExpectRestored();
}

// A stage whose tool fails, is killed or never starts ends the run there:
// no later tool, extra line or game runs on a broken map, the shell hears
// why, and the agent is ready again.
TEST_F(RunTest, AStageThatFailsEndsTheRunThere) {
  // The failure code for each case, worked out: exit 3 at stage 2 gives (3 << 8) | 2 = 0x302;
  // signal 9 at stage 1 gives ((256 + 9) << 8) | 1 = 0x10901; ENOENT (2) at stage 5 gives ((512 +
  // 2) << 8) | 5 = 0x20205.
  const struct {
    const char* What;
    const char* Failing;  // the tool whose end is the failure
    TProcessEnd End;
    int Stage;
    // What the shell is told: the stage in the low byte, above it the exit
    // status, 256 + the signal, or 512 + the error number.
    std::int64_t Failure;
    std::vector<std::string> Started;
  } cases[] = {
      {"exit status",
       "hlbsp",
       [] {
         TProcessEnd e(true);
         e.ExitCode = 3;
         return e;
       }(),
       2,
       0x00302,
       {"prep", "hlcsg", "after", "hlbsp"}},
      {"signal",
       "hlcsg",
       [] {
         TProcessEnd e(true);
         e.Signal = 9;
         return e;
       }(),
       1,
       0x10901,
       {"prep", "hlcsg"}},
      {"not started",
       "hlrad",
       TProcessEnd::NotStarted(ENOENT),
       5,
       0x20205,
       {"prep", "hlcsg", "after", "hlbsp", "hlrad"}},
  };
  // The BSP block follows the BSP line in the file, yet its "after" still starts before hlbsp, as
  // the Started lists show.
  WritePlan({Block("CSG", {"prep.exe"}),
             {"CSG=hlcsg.exe \"" + map + "\""},
             {"BSP=hlbsp.exe \"" + map + "\""},
             Block("BSP", {"after.exe bsp"}),
             {"RAD=hlrad.exe \"" + map + "\""},
             Block("HL", {"after.exe hl"})});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    starts.clear();
    shell->Received.clear();
    // Only the failing tool ends with the case's end; every other tool exits normally.
    toolEnds = [&c](const TToolStart& start) {
      return start.Program == c.Failing ? c.End : TProcessEnd(true);
    };
    agent->RunCompile(0);
    EXPECT_EQ(Programs(starts), c.Started);
    ASSERT_GE(shell->Received.size(), 3u);
    // A failed run ends with the failing stage's start, its failure code and AGENTHIDE, and never
    // reports that stage or the whole run done.
    EXPECT_EQ(shell->Received[shell->Received.size() - 3], Sent(QXM_STAGESTART, c.Stage));
    EXPECT_EQ(shell->Received[shell->Received.size() - 2], Sent(QXM_STAGEFAILED, c.Failure));
    EXPECT_EQ(shell->Received.back(), Sent(QXM_AGENTHIDE));
    for (const TShellMessage& m : shell->Received) {
      EXPECT_NE(m, Sent(QXM_STAGEDONE, c.Stage));
      EXPECT_NE(m, Sent(QXM_STAGEDONE, STAGE_ALL));
    }
    ExpectRestored();
  }
}

// CSG has no command line, so stage 2 is the first stage started. The BSP block's prep runs before
// the shell answers that start with 106.
TEST_F(RunTest, NoAtAStageStartStopsBeforeItsCommandLine) {
  WritePlan({Block("CSG", {}),
             {"BSP=hlbsp.exe \"" + map + "\""},
             Block("BSP", {"prep.exe bsp"}),
             {"RAD=hlrad.exe \"" + map + "\""}});
  shell->OnCode[QXM_STAGESTART] = [this](std::int64_t stage) {
    if (stage == 2) SendMessage(agent->Handle(), WM_USER, QXM_ABORTCOMPILE, 0);
  };
  agent->RunCompile(0);
  EXPECT_EQ(Programs(starts), (std::vector<std::string>{"prep"}));
  // After the abort the shell hears nothing more, not even the final hide, yet the state is
  // restored.
  EXPECT_EQ(Codes(), (std::vector<std::int64_t>{QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_STAGESTART}));
  ExpectRestored();

  // The next run starts with the request cleared.
  shell->OnCode.clear();
  shell->Received.clear();
  starts.clear();
  // The abort request is cleared when a run starts, so this run goes through all its stages.
  agent->RunCompile(0);
  EXPECT_EQ(Programs(starts), (std::vector<std::string>{"prep", "hlbsp", "hlrad"}));
  EXPECT_EQ(Codes().back(), QXM_AGENTHIDE);
}

// The handler for stage 1's start rewrites the plan. hlcsg still gets "first", read before that
// start, and hlbsp gets "rewritten". Each stage's line is read from the file just before that
// stage starts.
TEST_F(RunTest, CommandLineIsTheOneReadBeforeItsStageStart) {
  const std::vector<std::string> second{"CSG=hlcsg.exe rewritten", "BSP=hlbsp.exe rewritten"};
  WritePlan({{"CSG=hlcsg.exe first", "BSP=hlbsp.exe first"}});
  shell->OnCode[QXM_STAGESTART] = [&](std::int64_t stage) {
    if (stage == 1) WritePlan({second});
  };
  agent->RunCompile(0);
  ASSERT_EQ(Programs(starts), (std::vector<std::string>{"hlcsg", "hlbsp"}));
  EXPECT_EQ(starts[0].Args, (std::vector<std::string>{"first"}));
  EXPECT_EQ(starts[1].Args, (std::vector<std::string>{"rewritten"}));
}

// A plan file that breaks in one of three ways, with the shell codes each must give.
struct TBrokenPlan {
  const char* Name;
  bool MissingAtStart;
  bool DeletedByCsg;
  bool BspBlockUnended;
  std::vector<std::int64_t> Codes;
};

// Lets gtest print the case name in place of raw bytes.
void PrintTo(const TBrokenPlan& plan, std::ostream* out) { *out << plan.Name; }

class BrokenPlanTest : public RunTest, public testing::WithParamInterface<TBrokenPlan> {};

TEST_P(BrokenPlanTest, ReportsTheFileAndAbortsWithControlsBack) {
  const TBrokenPlan& c = GetParam();
  std::vector<std::vector<std::string>> parts{{"CSG=hlcsg.exe \"" + map + "\""},
                                              {"BSP=hlbsp.exe \"" + map + "\""}};
  // The BSP block has no end marker, so its prep line must never run.
  if (c.BspBlockUnended) parts.push_back({"[BSPMIDLINES]", "prep.exe never", "BEFOREBSP"});
  if (!c.MissingAtStart) WritePlan(parts);
  if (c.DeletedByCsg)
    whileToolRuns = [this](const TToolStart& s) {
      if (s.Program == "hlcsg") std::filesystem::remove(dir.Path() / "qx_compile.tmp");
    };
  // The answer is queued so that the error box closes and the run can end.
  env.Dialogs.Answer(IDOK);
  agent->RunCompile(0);

  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text,
            "Ошибка при загрузке файла \""_cp + WinPath("qx_compile.tmp") + "\"");
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Agent");
  // A missing file fails before any stage starts. A file deleted during hlcsg, or a block with no
  // end, fails only when stage 2 is read, after stage 1 is done. Every case ends with 106 to the
  // shell.
  EXPECT_EQ(Codes(), c.Codes);
  for (const auto& s : starts) EXPECT_NE(s.Program, "prep");
  ExpectRestored();
}

INSTANTIATE_TEST_SUITE_P(
    Plans, BrokenPlanTest,
    testing::Values(TBrokenPlan{"MissingAtStart",
                                true,
                                false,
                                false,
                                {QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_ABORTCOMPILE}},
                    TBrokenPlan{"DeletedBetweenStages",
                                false,
                                true,
                                false,
                                {QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_STAGESTART, QXM_STAGEDONE,
                                 QXM_ABORTCOMPILE}},
                    TBrokenPlan{"BlockWithoutEnd",
                                false,
                                false,
                                true,
                                {QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_STAGESTART, QXM_STAGEDONE,
                                 QXM_ABORTCOMPILE}}),
    [](const testing::TestParamInfo<TBrokenPlan>& info) { return std::string(info.param.Name); });

// Inside the shell's handler for the last STAGEDONE, a 105 ends the application at once and a 104
// turns the controls off.
TEST_F(RunTest, ShellClosingInsideTheLastReportEndsTheAgentAfterTheRun) {
  WritePlan({{"CSG=hlcsg.exe \"" + map + "\""}});
  bool terminatedInside = true;
  shell->OnCode[QXM_STAGEDONE] = [&](std::int64_t stage) {
    if (stage != 7) return;
    SendMessage(agent->Handle(), WM_USER, QXM_AGENTCLOSE, 0);
    SendMessage(agent->Handle(), WM_USER, QXM_SHELLCLOSING, 0);
    terminatedInside = Application->Terminated();
    EXPECT_FALSE(agent->StartCompile->Enabled());
  };
  agent->RunCompile(0);
  // Set inside the handler; true means termination had already begun before the run finished.
  EXPECT_TRUE(terminatedInside);
  EXPECT_EQ(Codes().back(), QXM_AGENTHIDE);
  // The run's last step enables the controls the 104 took away.
  EXPECT_TRUE(agent->StartCompile->Enabled());
  DrainPosts();
  EXPECT_EQ(shell->Received.back(), Posted(QXM_AGENTGONE));
}

// A start sent while a tool runs does not nest a second run. It waits, and runs once the posts are
// handled after the first run ends.
TEST_F(RunTest, StartSentDuringARunWaitsForItsEnd) {
  WritePlan({{"CSG=hlcsg.exe \"" + map + "\""}});
  whileToolRuns = [this](const TToolStart&) {
    // The size check keeps the second run's own tool from asking again.
    if (starts.size() == 1) SendMessage(agent->Handle(), WM_USER, QXM_STARTCOMPILE, 6);
  };
  agent->RunCompile(0);
  ASSERT_EQ(starts.size(), 1u);
  // One run only: stage 1 done, then the whole run (7) done.
  EXPECT_EQ(Codes(), (std::vector<std::int64_t>{QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_STAGESTART,
                                                QXM_STAGEDONE, QXM_STAGEDONE, QXM_AGENTHIDE}));
  DrainPosts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].ShowMode, 6);
}

// A box of the run handles posts as any modal loop does: a start waiting in
// the queue then must not be taken over and over while the box is open.
TEST_F(RunTest, StartWaitingWhileABoxOfTheRunIsOpenRunsOnceAfterIt) {
  WritePlan({{"CSG=hlcsg.exe \"" + map + "\""}, {"BSP=hlbsp.exe \"" + map + "\""}});
  // While hlcsg runs, a start is posted and the plan is removed, so reading stage 2 fails and the
  // error box opens.
  whileToolRuns = [this](const TToolStart& s) {
    if (s.Program != "hlcsg" || starts.size() != 1) return;
    PostMessage(agent->Handle(), WM_USER, QXM_STARTCOMPILE, 6);
    std::filesystem::remove(dir.Path() / "qx_compile.tmp");
  };
  int openLoops = 0;
  // The box's loop handles the waiting posts, as a modal loop would.
  env.Dialogs.WhileOpen = [&] {
    ++openLoops;
    DrainPosts();
  };
  env.Dialogs.Answer(IDOK);
  // This first run is started through the message, as the shell would start it.
  SendMessage(agent->Handle(), WM_USER, QXM_STARTCOMPILE, 0);
  // The waiting start taken inside the box neither begins a run nor comes back round in the same
  // loop: the box opens only once.
  EXPECT_EQ(openLoops, 1);
  EXPECT_EQ(Codes(), (std::vector<std::int64_t>{QXM_AGENTHIDE, QXM_RUNINPROGRESS, QXM_STAGESTART,
                                                QXM_STAGEDONE, QXM_ABORTCOMPILE}));
  ExpectRestored();

  // After the run the start comes round once: the plan is back by then.
  env.Dialogs.WhileOpen = nullptr;
  // The plan is written again, so the delayed start has a plan to run.
  WritePlan({{"CSG=hlcsg.exe \"" + map + "\""}});
  DrainPosts();
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].ShowMode, 6);
  // A second drain starts nothing: the delayed start ran only once.
  DrainPosts();
  EXPECT_EQ(starts.size(), 2u);
}

}  // namespace

namespace {

// A shell started again in the middle of a run greets the agent: it hears
// of the run (and its stage) before it hears that the agent is ready, and
// the agent's own controls stay off until the run's end.
TEST_F(RunTest, AShellThatGreetsDuringARunHearsOfItFirst) {
  WritePlan({{"CSG=hlcsg.exe \"" + map + "\""}, {"BSP=hlbsp.exe \"" + map + "\""}});
  bool enabledInside = true;
  // While hlbsp runs, the shell greets the agent again, as a newly started shell would.
  whileToolRuns = [&](const TToolStart& s) {
    if (s.Program != "hlbsp") return;
    shell->Received.clear();
    SendMessage(agent->Handle(), WM_USER, QXM_SHELLSTARTED, 0);
    // The controls stay off inside the run, though a greeting between runs turns them on.
    enabledInside = agent->StartCompile->Enabled();
  };
  agent->RunCompile(0);
  EXPECT_FALSE(enabledInside);
  DrainPosts();
  std::vector<TShellMessage> posted;
  // Only posted messages are kept: the sends of the continuing run mix in with them.
  for (const TShellMessage& m : shell->Received)
    if (!m.Sent) posted.push_back(m);
  // The new shell first hears of the run and its current stage (2), then that the agent is ready,
  // then the hide.
  EXPECT_EQ(posted, (std::vector<TShellMessage>{Posted(QXM_RUNINPROGRESS, 2),
                                                Posted(QXM_AGENTREADY), Posted(QXM_AGENTHIDE)}));
  ExpectRestored();
  // Between runs a greeting hears of none.
  shell->Received.clear();
  // Between runs a greeting gives only AGENTREADY and AGENTHIDE.
  SendMessage(agent->Handle(), WM_USER, QXM_SHELLSTARTED, 0);
  DrainPosts();
  EXPECT_EQ(shell->Received,
            (std::vector<TShellMessage>{Posted(QXM_AGENTREADY), Posted(QXM_AGENTHIDE)}));
}

}  // namespace
