// Runs that do not go well, in the real shell with the real agent: a tool
// that fails, an agent that ends in the middle of a stage, a second start,
// a start before the agent's handle is known, a message log that cannot be
// written at the run's end.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

// The agent among the test's programs.
pid_t AgentPid(const fs::path& prog) {
  for (const pid_t pid : ProgramsUnder(prog)) {
    std::error_code ec;
    if (fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename() == "QXAgent") return pid;
  }
  return 0;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class CompileFaultTest : public CompileE2eTest {
 protected:
  // The shell started with these flags for one tool (FAKETOOL_FLAGS_<tool>).
  bool StartWithToolFlags(const std::string& tool, const std::string& flags,
                          const std::vector<std::string>& answers = {"box ok"}) {
    const std::string name = "FAKETOOL_FLAGS_" + tool;
    setenv(name.c_str(), flags.c_str(), 1);
    const bool started = StartRunningShell(answers);
    unsetenv(name.c_str());
    return started;
  }
  std::size_t TraceCount(const std::string& text) const {
    const auto lines = Trace();
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const TTraceLine& l) { return l.Text() == text; }));
  }
  // Until the message log holds the end of a run.
  bool WaitLogged(const std::string& part) {
    return WaitUntil([&] { return Has(ReadWholeFile(prog / "qx_messages.log"), part); });
  }
  std::string AllBoxes() const {
    std::string text;
    for (const std::string& line : Boxes("shell")) text += line + "\n";
    return text;
  }
};

struct TToolFailure {
  const char* Name;
  const char* Flags;
  std::string Said;  // the error line's end
};

void PrintTo(const TToolFailure& c, std::ostream* out) { *out << c.Name; }

class FailedStageTest : public CompileFaultTest, public testing::WithParamInterface<TToolFailure> {};

TEST_P(FailedStageTest, FailsTheRunAndKeepsTheGoodOutputs) {
  const TToolFailure& c = GetParam();
  fs::create_directory(prog / "game");
  LinkOrCopy(FakeToolPath(), prog / "game" / "hl.exe");
  const fs::path game = root / "game.calls";
  // The end box on, the game to start after the run.
  PrepareRun({{"Confirm", "010000"},
              {"AFTER COMPILE", "1"},
              {"HL.EXE Path", WindowsForm(prog / "game" / "hl.exe")},
              {"HL PARAMS", "--record " + game.string()}});
  for (const char* ext : {".bsp", ".log"}) WriteWholeFile(prog / "out" / (std::string("de_x") + ext), "good\n");

  ASSERT_TRUE(StartWithToolFlags("hlbsp", c.Flags, {"box ok", "box ok"}));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp)) << "the run never ended";

  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Компиляция CSG завершена."_cp));
  EXPECT_TRUE(Has(log, "Компилятор BSP завершился "_cp + c.Said)) << log;
  EXPECT_FALSE(Has(log, "Компиляция BSP завершена."_cp));
  EXPECT_FALSE(Has(log, "Запуск компиляции VIS"_cp));
  EXPECT_TRUE(Has(log, "Процесс компиляции завершен с ошибкой!"_cp));
  EXPECT_FALSE(Has(log, "Процесс компиляции завершен!"_cp));
  EXPECT_FALSE(Has(log, "Копирование"_cp));
  EXPECT_FALSE(Has(log, "Запуск Half-life"_cp));
  // Only CSG and BSP ran; the good outputs of an earlier run stay.
  EXPECT_EQ(ReadFakeToolCalls((root / "calls").string()).size(), 2u);
  for (const char* ext : {".bsp", ".log"})
    EXPECT_EQ(ReadWholeFile(prog / "out" / (std::string("de_x") + ext)), "good\n") << ext;
  EXPECT_FALSE(fs::exists(prog / "out" / "de_x.prt"));
  // The end box comes after the log is saved. The dialog log is in UTF-8.
  EXPECT_TRUE(WaitUntil([this] { return Has(AllBoxes(), "Компиляция карты завершилась с ошибкой!"); }))
      << AllBoxes();
  EXPECT_FALSE(Has(AllBoxes(), "Компиляция карты завершена!"));
  EXPECT_TRUE(ReadFakeToolCalls(game.string()).empty()) << "the game started after a failed run";
  EXPECT_EQ(TraceCount("QXAgent out send 54"), 1u);  // CSG's end only
}

INSTANTIATE_TEST_SUITE_P(Tools, FailedStageTest,
                         testing::Values(TToolFailure{"Status", "--exit 134", "с ошибкой (код 134)"_cp},
                                         TToolFailure{"Signal", "--raise 9", "аварийно (сигнал 9)"_cp}),
                         [](const testing::TestParamInfo<TToolFailure>& info) { return info.param.Name; });

TEST_F(CompileFaultTest, AGoodRunRemovesOutputsItDidNotMake) {
  PrepareRun();
  for (const char* ext : {".err", ".prt", ".bsp"}) WriteWholeFile(prog / "out" / (std::string("de_x") + ext), "old\n");
  // This run makes only a ".bsp" and a ".log".
  const std::string map = (prog / "maps" / "de_x").string();
  setenv("FAKETOOL_FLAGS_hlrad", ("--write " + map + ".bsp=new --write " + map + ".log=log").c_str(), 1);
  shell = StartShell("shell", {"box ok"});
  unsetenv("FAKETOOL_FLAGS_hlrad");
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ReadWholeFile(prog / "out" / "de_x.bsp") == "new"; }));
  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp));
  EXPECT_FALSE(fs::exists(prog / "out" / "de_x.err"));
  EXPECT_FALSE(fs::exists(prog / "out" / "de_x.prt"));
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.log"), "log");
}

// The agent ends in the middle of a stage: the tool and its child go with
// it, and the shell ends the run as aborted and takes a new agent's run.
struct TAgentEnd {
  const char* Name;
  int Signal;
};

void PrintTo(const TAgentEnd& c, std::ostream* out) { *out << c.Name; }

class AgentEndsMidRunTest : public CompileFaultTest, public testing::WithParamInterface<TAgentEnd> {};

TEST_P(AgentEndsMidRunTest, UnlocksTheShell) {
  PrepareRun();
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--spawn-child --wait-for " + (root / "never").string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ProgramsUnder(prog / "tools").size() == 2; })) << "BSP never ran";
  const pid_t agent = AgentPid(prog);
  ASSERT_NE(agent, 0);
  kill(agent, GetParam().Signal);
  EXPECT_TRUE(WaitUntil([this] { return ProgramsUnder(prog / "tools").empty(); }))
      << "a process of the run outlived the agent";
  // The shell hears of it on its own (0 posted, or the window gone).
  ASSERT_TRUE(WaitUntil([this] {
    const auto sounds = Sounds();
    return std::any_of(sounds.begin(), sounds.end(),
                       [](const std::string& s) { return Has(s, "qx_AgentDisconnect.wav"); });
  })) << "the shell never noticed the agent's end";

  // A new agent: the shell, unlocked, runs the whole compile with it.
  auto again = StartAgent();
  ASSERT_TRUE(WaitTrace("QXAgent in send 101", 2));
  ASSERT_TRUE(WaitUntil([this] {
    SendCompileCommand();
    return TraceCount("QXpro out post 2") == 2;
  })) << "the shell stayed locked";
  ASSERT_TRUE(WaitLogged("Процесс компиляции завершен!"_cp));
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Агент завершил работу во время компиляции!"_cp)) << log;
  EXPECT_TRUE(Has(log, "Компиляция прервана!"_cp));
  EXPECT_FALSE(Has(log, "Компиляция уже выполняется"_cp));
}

INSTANTIATE_TEST_SUITE_P(Signals, AgentEndsMidRunTest,
                         testing::Values(TAgentEnd{"Term", SIGTERM}, TAgentEnd{"Kill", SIGKILL}),
                         [](const testing::TestParamInfo<TAgentEnd>& info) { return info.param.Name; });

TEST_F(CompileFaultTest, ASecondStartDuringARunIsRefused) {
  PrepareRun();
  const fs::path go = root / "go";
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--wait-for " + go.string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ReadFakeToolCalls((root / "calls").string()).size() == 2; }));
  const std::string planBefore = ReadWholeFile(prog / "qx_compile.tmp");
  ASSERT_TRUE(SendCompileCommand());
  EXPECT_EQ(ReadWholeFile(prog / "qx_compile.tmp"), planBefore);
  WriteWholeFile(go, "");
  ASSERT_TRUE(WaitRunEnd());
  ASSERT_TRUE(WaitLogged("Процесс компиляции завершен!"_cp));
  // Leave the agent time to take a second start if one had been queued.
  ASSERT_TRUE(RunQxmsg({"send", "TQXAgentWin", "7", "0"}));
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_EQ(CountOf(log, "Компиляция уже выполняется: повторный запуск отклонён."_cp), 1u);
  EXPECT_EQ(CountOf(log, "Запуск компиляции карты"_cp), 1u);
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u);
  EXPECT_EQ(ReadFakeToolCalls((root / "calls").string()).size(), 4u);
}

TEST_F(CompileFaultTest, CompileWaitsForTheAgentsHandle) {
  PrepareRun();
  // No agent to start: the test plays it.
  fs::remove(prog / "QXAgent");
  shell = StartShell("shell", {"box ok"});
  ASSERT_TRUE(WaitUntil([this] { return RunQxmsg({"find", "TQXWin"}); }));
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "1", "0"}));
  // Between 1 and 3: the start reaches no one and aborts nothing.
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "2", "0"}));
  auto agent = StartListeningAgent();
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "3", "0"}));
  ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "2", "0"}));
  ASSERT_TRUE(WaitTrace("QXpro out post 2"));
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u);
  for (const TTraceLine& line : Trace())
    EXPECT_FALSE(line.Program == "QXpro" && line.Code == 10) << line.Text();
}

TEST_F(CompileFaultTest, AnUnwritableMessageLogStopsNothingAtTheRunEnd) {
  // The end box on, the shell to close after the run.
  PrepareRun({{"Confirm", "010000"}, {"AFTER COMPILE", "2"}});
  const fs::path go = root / "go";
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--wait-for " + go.string(), {"box ok", "box ok", "box ok", "box ok"}));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ReadFakeToolCalls((root / "calls").string()).size() == 2; }));
  // Read-only for everyone (the superuser too): neither the log nor the
  // settings can be written any more.
  WriteWholeFile(prog / "qx_messages.log", "");
  for (const char* file : {"qx_messages.log", "kvrt shell.ini"}) chmod((prog / file).c_str(), 0444);
  WriteWholeFile(go, "");
  ASSERT_TRUE(shell->WaitEnded()) << "the shell did not close after the run";
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.bsp"), "hlrad\n");
  const std::string boxes = AllBoxes();
  // The dialog log is in UTF-8.
  EXPECT_EQ(CountOf(boxes, "Не удалось сохранить журнал сообщений \"qx_messages.log\"!"), 1u) << boxes;
  EXPECT_TRUE(Has(boxes, "Компиляция карты завершена!"));
  EXPECT_EQ(CountOf(boxes, "kvrt shell.ini"), 1u) << "the settings box once at the close";
  EXPECT_FALSE(Has(boxes, "Cannot create file"));
}

}  // namespace
