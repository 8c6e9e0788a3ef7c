// Runs that do not go well, in the real shell with the real agent: a tool
// that fails or cannot be started, what a failed run does not do at its
// end, an agent that ends in the middle of a stage, a second start,
// a start before the agent's handle is known, a message log that cannot be
// written at the run's end.
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>

#include "CompileE2e.h"
#include "platform/os/SysError.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

// The agent among the test's programs.
pid_t AgentPid(const fs::path& prog) {
  for (const pid_t pid : ProgramsUnder(prog)) {
    std::error_code ec;
    if (fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename() == "QXAgent")
      return pid;
  }
  return 0;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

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
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const TTraceLine& l) { return l.Text() == text; }));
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
  // The built-in General options with the ninth and tenth off: the tools'
  // names come from the settings, not from the toolset description.
  std::string GeneralWithOwnToolNames() const {
    const std::string settings = BuiltInSettings();
    const std::size_t at = settings.find("\r\nGeneral=") + 10;
    std::string general = settings.substr(at, settings.find("\r\n", at) - at);
    general[8] = general[9] = '0';
    return general;
  }
  // Until the agent is on past its report of a failed stage: the shell has
  // handled the run's end, and whatever it does after a run, by then.
  bool WaitFailureHandled() {
    return WaitUntil([this] {
      bool failed = false;
      for (const TTraceLine& line : Trace()) {
        if (line.Text() == "QXAgent out send 55") failed = true;
        if (failed && line.Text() == "QXAgent out send 102") return true;
      }
      return false;
    });
  }
  bool SoundPlayed(const std::string& file) const {
    const auto sounds = Sounds();
    return std::any_of(sounds.begin(), sounds.end(),
                       [&](const std::string& s) { return Has(s, file); });
  }
};

struct TToolFailure {
  const char* Name;
  const char* Flags;
  std::string Said;  // the error line's end
};

void PrintTo(const TToolFailure& c, std::ostream* out) { *out << c.Name; }

class FailedStageTest : public CompileFaultTest,
                        public testing::WithParamInterface<TToolFailure> {};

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
  for (const char* ext : {".bsp", ".log"})
    WriteWholeFile(prog / "out" / (std::string("de_x") + ext), "good\n");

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
  EXPECT_TRUE(WaitUntil([this] {
    return Has(AllBoxes(), "Компиляция карты завершилась с ошибкой!");
  })) << AllBoxes();
  EXPECT_FALSE(Has(AllBoxes(), "Компиляция карты завершена!"));
  EXPECT_TRUE(ReadFakeToolCalls(game.string()).empty()) << "the game started after a failed run";
  EXPECT_EQ(TraceCount("QXAgent out send 54"), 1u);  // CSG's end only
}

INSTANTIATE_TEST_SUITE_P(
    Tools, FailedStageTest,
    testing::Values(TToolFailure{"Status", "--exit 134", "с ошибкой (код 134)"_cp},
                    TToolFailure{"Signal", "--raise 9", "аварийно (сигнал 9)"_cp}),
    [](const testing::TestParamInfo<TToolFailure>& info) { return info.param.Name; });

// A failed run leaves the user the shell and the machine as they were,
// whatever the after-compile choice, and has the error sound, not the
// finish sound.
struct TFailedRunAction {
  const char* Name;
  const char* Action;
};

void PrintTo(const TFailedRunAction& c, std::ostream* out) { *out << c.Name; }

class FailedRunActionTest : public CompileFaultTest,
                            public testing::WithParamInterface<TFailedRunAction> {};

TEST_P(FailedRunActionTest, IsNotDone) {
  PrepareRun({{"Confirm", "010000"}, {"AFTER COMPILE", GetParam().Action}});
  const fs::path powerOffs = root / "poweroff";
  // The suite's own setting (never a real power-off) comes back afterwards.
  const char* suite = getenv("QX_POWEROFF_LOG");
  const std::string before = suite ? suite : "/dev/null";
  setenv("QX_POWEROFF_LOG", powerOffs.c_str(), 1);
  const bool started = StartWithToolFlags("hlbsp", "--exit 2", {"box ok", "box ok"});
  setenv("QX_POWEROFF_LOG", before.c_str(), 1);
  ASSERT_TRUE(started);
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitFailureHandled()) << "the run never failed";

  EXPECT_FALSE(shell->Ended()) << "the shell closed after a failed run";
  EXPECT_EQ(TraceCount("QXAgent in send 104") + TraceCount("QXAgent in send 105"), 0u);
  EXPECT_TRUE(ReadLines(powerOffs).empty()) << "the computer was switched off after a failed run";
  EXPECT_TRUE(Has(AllBoxes(), "Компиляция карты завершилась с ошибкой!")) << AllBoxes();
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Процесс компиляции завершен с ошибкой!"_cp)) << log;
  EXPECT_FALSE(Has(log, "Выключение питания компьютера"_cp));
  EXPECT_TRUE(SoundPlayed("qx_Error.wav"));
  EXPECT_FALSE(SoundPlayed("qx_ProcFinished.wav"));
}

INSTANTIATE_TEST_SUITE_P(Actions, FailedRunActionTest,
                         testing::Values(TFailedRunAction{"CloseTheShell", "2"},
                                         TFailedRunAction{"PowerOff", "3"}),
                         [](const testing::TestParamInfo<TFailedRunAction>& info) {
                           return info.param.Name;
                         });

// A stage whose program cannot be started fails the run there, naming the
// program as the shell knows it and the system's reason.
struct TNotStarted {
  const char* Name;
  const char* Executable;  // the BSP field
  int Error;
};

void PrintTo(const TNotStarted& c, std::ostream* out) { *out << c.Name; }

class NotStartedStageTest : public CompileFaultTest,
                            public testing::WithParamInterface<TNotStarted> {};

TEST_P(NotStartedStageTest, FailsTheRunAndKeepsTheGoodOutputs) {
  const TNotStarted& c = GetParam();
  fs::create_directory(prog / "game");
  LinkOrCopy(FakeToolPath(), prog / "game" / "hl.exe");
  const fs::path game = root / "game.calls";
  PrepareRun({{"General", GeneralWithOwnToolNames()},
              {"BSP File", c.Executable},
              {"AFTER COMPILE", "1"},
              {"HL.EXE Path", WindowsForm(prog / "game" / "hl.exe")},
              {"HL PARAMS", "--record " + game.string()}});
  WriteWholeFile(prog / "out" / "de_x.bsp", "good\n");
  const fs::path bsp = prog / "tools" / "hlbsp";
  // A file of its own, never the faketool it may be linked to.
  fs::remove(bsp);
  std::string flagsOfCsg;
  switch (c.Error) {
    case EACCES:
      fs::copy_file(FakeToolPath(), bsp);
      fs::permissions(bsp, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
      break;
    case ENOEXEC:
      WriteWholeFile(bsp, std::string("MZ\x90\0\3\0\0\0", 8) + std::string(120, '\0'));
      fs::permissions(bsp, fs::perms::owner_all);
      break;
    default:
      // There at the shell's start check, gone when its stage comes.
      fs::copy_file(FakeToolPath(), bsp);
      flagsOfCsg = "--delete " + bsp.string();
      break;
  }
  ASSERT_TRUE(flagsOfCsg.empty() ? StartRunningShell() : StartWithToolFlags("hlcsg", flagsOfCsg));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitTrace("QXAgent out send 55")) << "the stage never failed";
  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp)) << "the run never ended";

  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  const std::string said = "Компилятор BSP не запущен: "_cp + WindowsForm(prog / "tools") + "\\" +
                           c.Executable + ": " + SysErrorText(c.Error);
  EXPECT_TRUE(Has(log, said)) << log;
  EXPECT_TRUE(Has(log, "Процесс компиляции завершен с ошибкой!"_cp));
  EXPECT_FALSE(Has(log, "Запуск компиляции VIS"_cp));
  EXPECT_FALSE(Has(log, "Запуск Half-life"_cp));
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.bsp"), "good\n");
  // CSG alone ran, and no game.
  EXPECT_EQ(ReadFakeToolCalls((root / "calls").string()).size(), 1u);
  EXPECT_TRUE(ReadFakeToolCalls(game.string()).empty()) << "the game started after a failed run";
  for (const TTraceLine& line : Trace()) {
    if (line.Text() == "QXAgent out send 55") {
      EXPECT_EQ(line.Argument & 0xff, 2) << "not BSP's failure";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, NotStartedStageTest,
    testing::Values(TNotStarted{"NoExecuteBit", "hlbsp", EACCES},
                    TNotStarted{"NotANativeProgram", "hlbsp", ENOEXEC},
                    TNotStarted{"DeletedAfterTheStartCheck", "hlbsp.exe", ENOENT}),
    [](const testing::TestParamInfo<TNotStarted>& info) { return info.param.Name; });

// A program chosen with a blank in its name is one word on the plan's line:
// it runs.
TEST_F(CompileFaultTest, AProgramWithABlankInItsNameRuns) {
  PrepareRun({{"General", GeneralWithOwnToolNames()}, {"CSG File", "my csg.exe"}});
  LinkOrCopy(FakeToolPath(), prog / "tools" / "my csg");
  ASSERT_TRUE(StartRunningShell());
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";
  ASSERT_TRUE(WaitLogged("Процесс компиляции завершен!"_cp));
  const std::vector<TFakeToolCall> run = ReadFakeToolCalls((root / "calls").string());
  ASSERT_EQ(run.size(), 4u);
  EXPECT_EQ(run[0].Args, (std::vector<std::string>{(prog / "tools" / "my csg").string(),
                                                   (prog / "maps" / "de_x").string()}));
  EXPECT_EQ(TraceCount("QXAgent out send 55"), 0u);
}

TEST_F(CompileFaultTest, AGoodRunRemovesOutputsItDidNotMake) {
  PrepareRun();
  for (const char* ext : {".err", ".prt", ".bsp"})
    WriteWholeFile(prog / "out" / (std::string("de_x") + ext), "old\n");
  // This run makes only a ".bsp" and a ".log".
  const std::string map = (prog / "maps" / "de_x").string();
  setenv("FAKETOOL_FLAGS_hlrad",
         ("--write " + map + ".bsp=new --write " + map + ".log=log").c_str(), 1);
  shell = StartShell("shell", {"box ok"});
  unsetenv("FAKETOOL_FLAGS_hlrad");
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ReadWholeFile(prog / "out" / "de_x.bsp") == "new"; }));
  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp));
  EXPECT_FALSE(fs::exists(prog / "out" / "de_x.err"));
  EXPECT_FALSE(fs::exists(prog / "out" / "de_x.prt"));
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.log"), "log");
  // A clean run: the reports it need not write are no fault.
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  const std::size_t run = log.find("Запуск компиляции карты"_cp);
  ASSERT_NE(run, std::string::npos) << log;
  EXPECT_FALSE(Has(log.substr(run), "Файл не найден!"_cp)) << log;
  EXPECT_FALSE(Has(log.substr(run), "Ошибка: "_cp)) << log;
  EXPECT_TRUE(WaitUntil([this] { return SoundPlayed("qx_ProcFinished.wav"); }))
      << "no finish sound";
}

// The agent ends in the middle of a stage: the tool and its child go with
// it, and the shell ends the run as aborted and takes a new agent's run.
struct TAgentEnd {
  const char* Name;
  int Signal;
};

void PrintTo(const TAgentEnd& c, std::ostream* out) { *out << c.Name; }

class AgentEndsMidRunTest : public CompileFaultTest,
                            public testing::WithParamInterface<TAgentEnd> {};

TEST_P(AgentEndsMidRunTest, UnlocksTheShell) {
  PrepareRun();
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--spawn-child --wait-for " + (root / "never").string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ProgramsUnder(prog / "tools").size() == 2; }))
      << "BSP never ran";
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
                         [](const testing::TestParamInfo<TAgentEnd>& info) {
                           return info.param.Name;
                         });

TEST_F(CompileFaultTest, ASecondStartDuringARunIsRefused) {
  PrepareRun();
  const fs::path go = root / "go";
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--wait-for " + go.string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(
      WaitUntil([this] { return ReadFakeToolCalls((root / "calls").string()).size() == 2; }));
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
  // A start before the shell's own start-up has ended is not taken.
  ASSERT_TRUE(WaitUntil([this] {
    RunQxmsg({"send", "TQXWin", "2", "0"});
    return TraceCount("QXpro out post 2") > 0;
  }));
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u);
  for (const TTraceLine& line : Trace())
    EXPECT_FALSE(line.Program == "QXpro" && line.Code == 10) << line.Text();
  EXPECT_FALSE(Has(AllBoxes(), "Компиляция невозможна")) << AllBoxes();
}

TEST_F(CompileFaultTest, AnUnwritableMessageLogStopsNothingAtTheRunEnd) {
  // The end box on, the shell to close after the run.
  PrepareRun({{"Confirm", "010000"}, {"AFTER COMPILE", "2"}});
  const fs::path go = root / "go";
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--wait-for " + go.string(),
                                 {"box ok", "box ok", "box ok", "box ok"}));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(
      WaitUntil([this] { return ReadFakeToolCalls((root / "calls").string()).size() == 2; }));
  // Read-only for everyone (the superuser too): neither the log nor the
  // settings can be written any more.
  WriteWholeFile(prog / "qx_messages.log", "");
  for (const char* file : {"qx_messages.log", "kvrt shell.ini"}) chmod((prog / file).c_str(), 0444);
  WriteWholeFile(go, "");
  ASSERT_TRUE(shell->WaitEnded()) << "the shell did not close after the run";
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.bsp"), "hlrad\n");
  const std::string boxes = AllBoxes();
  // The dialog log is in UTF-8.
  EXPECT_EQ(CountOf(boxes, "Не удалось сохранить журнал сообщений \"qx_messages.log\"!"), 1u)
      << boxes;
  EXPECT_TRUE(Has(boxes, "Компиляция карты завершена!"));
  EXPECT_EQ(CountOf(boxes, "kvrt shell.ini"), 1u) << "the settings box once at the close";
  EXPECT_FALSE(Has(boxes, "Cannot create file"));
}

}  // namespace
