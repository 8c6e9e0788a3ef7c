// A shell that ends in the middle of a run (killed, or it crashed) and is
// started again: the agent goes on with the run, and the new shell finds it
// busy, keeps Compile locked, shows the run's stages from then on and ends
// the run as its own, with the map the run was started for.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <ostream>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class ShellRestartTest : public CompileE2eTest {
 protected:
  std::size_t TraceCount(const std::string& text) const {
    const auto lines = Trace();
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const TTraceLine& l) { return l.Text() == text; }));
  }
  // A run started by the shell that has reached BSP, which waits there
  // until the file go is written.
  void StartRunHeldAtBsp(const std::vector<std::string>& answers = {"box ok"}) {
    setenv("FAKETOOL_FLAGS_hlbsp", ("--wait-for " + go.string()).c_str(), 1);
    const bool started = StartRunningShell(answers);
    unsetenv("FAKETOOL_FLAGS_hlbsp");
    ASSERT_TRUE(started);
    ASSERT_TRUE(SendCompileCommand());
    ASSERT_TRUE(WaitUntil([this] {
      return ReadFakeToolCalls((root / "calls").string()).size() == 2;
    })) << "BSP never ran";
  }

  const fs::path go = root / "go";
};

TEST_F(ShellRestartTest, TheNewShellTakesOverTheRunningCompile) {
  // The end box on: the new shell ends the run as its own.
  PrepareRun({{"Confirm", "010000"}});
  ASSERT_NO_FATAL_FAILURE(StartRunHeldAtBsp());

  // The first shell goes without a word; the agent, in a session of its
  // own, runs on.
  shell->Kill();
  // Another map in the settings the new shell starts with: the run keeps
  // the map it was started for.
  fs::create_directory(prog / "maps2");
  WriteWholeFile(prog / "maps2" / "other.map", "{}\r\n");
  WriteWholeFile(prog / "kvrt shell.ini",
                 WithValue(ReadWholeFile(prog / "kvrt shell.ini"), "Map Path",
                           WindowsForm(prog / "maps2" / "other.map")));
  auto again = StartShell("again", {"box ok", "box ok", "box ok"});
  ASSERT_TRUE(WaitTrace("QXpro in post 56")) << "the agent never said it is busy";
  ASSERT_TRUE(WaitTrace("QXpro in post 1"));

  // Compile stays locked: the agent's button reaches a shell that refuses.
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "2", "0"}));
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u) << "a compile request reached the busy agent";

  WriteWholeFile(go, "");
  ASSERT_TRUE(WaitUntil([this] {
    return Has(ReadWholeFile(prog / "qx_messages.log"),
               "Общая длительность процесса компиляции: "_cp);
  })) << "the new shell never ended the run";
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Компиляция BSP завершена."_cp)) << log;
  EXPECT_TRUE(Has(log, "Запуск компиляции VIS..."_cp));
  EXPECT_TRUE(Has(log, "Процесс компиляции завершен!"_cp));
  EXPECT_TRUE(Has(log, "Компиляция уже выполняется: повторный запуск отклонён."_cp));
  // The run's own map: its tools and its copies.
  const auto calls = ReadFakeToolCalls((root / "calls").string());
  ASSERT_EQ(calls.size(), 4u);
  for (const TFakeToolCall& call : calls)
    EXPECT_EQ(call.Args.back(), (prog / "maps" / "de_x").string());
  // The copies and the end box come after the log is saved.
  EXPECT_TRUE(WaitUntil([this] {
    const auto boxes = Boxes("again");
    return std::any_of(boxes.begin(), boxes.end(),
                       [](const std::string& b) { return Has(b, "Компиляция карты завершена!"); });
  }));
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.bsp"), "hlrad\n");
  EXPECT_FALSE(fs::exists(prog / "out" / "other.bsp"));
  // Unlocked again once the run has ended: the next compile goes to the agent.
  ASSERT_TRUE(WaitUntil([this] {
    RunQxmsg({"send", "TQXWin", "2", "0"});
    return TraceCount("QXpro out post 2") == 2;
  }));
}

// What stands at the plan's name when the new shell takes the run over may
// be no plan at all: a pipe would hold a reader for good, a device would
// feed it without end. The shell is not held, says it cannot read the plan,
// and follows the run until the agent, which cannot read it either, aborts.
struct TOddPlan {
  const char* Name;
  bool Fifo;  // else a link to /dev/zero
};

void PrintTo(const TOddPlan& c, std::ostream* out) { *out << c.Name; }

class OddPlanTakeoverTest : public ShellRestartTest,
                            public testing::WithParamInterface<TOddPlan> {};

TEST_P(OddPlanTakeoverTest, NeitherHoldsTheNewShellNorPassesForAPlan) {
  PrepareRun();
  // The agent, started by this shell, answers its own box from the same script.
  ASSERT_NO_FATAL_FAILURE(StartRunHeldAtBsp({"box ok", "box ok"}));
  shell->Kill();

  const fs::path plan = prog / "qx_compile.tmp";
  fs::remove(plan);
  if (GetParam().Fifo)
    ASSERT_EQ(mkfifo(plan.c_str(), 0600), 0);
  else
    fs::create_symlink("/dev/zero", plan);
  auto again = StartShell("again", {"box ok", "box ok"});
  ASSERT_TRUE(WaitTrace("QXpro in post 56")) << "the agent never said it is busy";
  // A shell held by the plan does not answer: a pipe holds it for good, a
  // device until it has read the memory full. The send gives up long before.
  int code = -1;
  ASSERT_TRUE(RunToEnd({QXMSG_PATH, "send", "TQXWin", "2", "0"}, root,
                       ChildEnvironment(root / "ipc", root / "trace", root / "qxmsg.dialogs"),
                       root / "qxmsg.out", &code, 20000))
      << "the new shell does not answer";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u) << "a compile request reached the busy agent";

  WriteWholeFile(go, "");
  ASSERT_TRUE(WaitTrace("QXpro in send 10")) << "the agent never aborted the run";
  again->Signal(SIGTERM);
  ASSERT_TRUE(again->WaitEnded());
  EXPECT_EQ(again->ExitCode(), 0);
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Ошибка: Ошибка при загрузке файла \""_cp + WindowsForm(plan) + "\""))
      << log;
  EXPECT_TRUE(Has(log, "Агент выполняет начатую ранее компиляцию карты \""_cp +
                           WindowsForm(prog / "maps" / "de_x.map") + "\""))
      << log;
  EXPECT_TRUE(Has(log, "Компиляция прервана!"_cp)) << log;
  // Only the tools that ran before the plan was replaced.
  EXPECT_EQ(ReadFakeToolCalls((root / "calls").string()).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Plans, OddPlanTakeoverTest,
                         testing::Values(TOddPlan{"Fifo", true}, TOddPlan{"DevZero", false}),
                         [](const testing::TestParamInfo<TOddPlan>& info) {
                           return info.param.Name;
                         });

}  // namespace
