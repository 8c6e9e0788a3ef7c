// Compiles as a desktop runs them: the tools shown in a terminal window (the
// sixth "Confirm" option) on a private X display with a window manager, the
// shell and the agent on it too. What counts is how each tool ended, never
// the terminal's own status: xterm's is 0 whatever its command did, and a
// terminal that hands its command on returns before the tool has started.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"
#include "support/XDisplay.h"

namespace {

namespace fs = std::filesystem;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct TTerminal {
  const char* Name;
  const char* Program;  // the installed terminal; empty: the detaching stand-in
};

void PrintTo(const TTerminal& t, std::ostream* out) { *out << t.Name; }

class TerminalCompileTest : public CompileE2eTest {
 protected:
  // The terminal the agent finds first, as Debian's alternative.
  void UseTerminal(const TTerminal& terminal) {
    if (!TXDisplay::Installed()) GTEST_SKIP() << "Xvfb, openbox and xprop are needed";
    if (*terminal.Program && !fs::exists(terminal.Program))
      GTEST_SKIP() << terminal.Program << " is not installed";
    display = std::make_unique<TXDisplay>(root);
    ASSERT_TRUE(display->Ready()) << display->StartOutput();
    const fs::path bin = root / "termbin";
    fs::create_directory(bin);
    const fs::path chosen = bin / "x-terminal-emulator";
    if (*terminal.Program) {
      fs::create_symlink(terminal.Program, chosen);
    } else {
      // Its command reads the marker, so the tool tells where it ran.
      WriteWholeFile(chosen,
                     "#!/bin/sh\nwhile [ $# -gt 0 ] && [ \"$1\" != -e ]; do shift; done\nshift\n"
                     "setsid \"$@\" <'" +
                         Marker().string() + "' >/dev/null 2>&1 &\nexit 0\n");
      WriteWholeFile(Marker(), "");
      chmod(chosen.c_str(), 0700);
    }
    extraEnv = display->Env();
    extraEnv.push_back({"PATH", bin.string() + ":" + getenv("PATH")});
    detached = !*terminal.Program;
  }
  fs::path Marker() const { return root / "detached.in"; }
  // Every tool ran in the terminal: a real one gives it its terminal
  // device, the stand-in the marker.
  void ExpectRanInTheTerminal() const {
    for (const TFakeToolCall& call : ReadFakeToolCalls((root / "calls").string())) {
      if (detached)
        EXPECT_EQ(call.Stdin, Marker().string()) << call.Args[0];
      else
        EXPECT_TRUE(call.Stdin.rfind("/dev/pts/", 0) == 0)
            << call.Args[0] << " read " << call.Stdin;
    }
  }
  bool WaitLogged(const std::string& part) {
    return WaitUntil([&] { return Has(ReadWholeFile(prog / "qx_messages.log"), part); });
  }
  bool StartWithToolFlags(const std::string& tool, const std::string& flags) {
    const std::string name = "FAKETOOL_FLAGS_" + tool;
    setenv(name.c_str(), flags.c_str(), 1);
    const bool started = StartRunningShell();
    unsetenv(name.c_str());
    return started;
  }
  // The tools shown in their terminal window, the good outputs of an
  // earlier run in the output folder.
  void PrepareTerminalRun() {
    PrepareRun({{"Confirm", "000001"}});
    for (const char* ext : {".bsp", ".log"})
      WriteWholeFile(prog / "out" / (std::string("de_x") + ext), "good\n");
  }
  // A program of the test's folder, by its file name; 0 when none runs.
  pid_t Running(const std::string& name) const {
    for (const pid_t pid : ProgramsUnder(prog)) {
      std::error_code ec;
      if (fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename() == name)
        return pid;
    }
    return 0;
  }

  std::unique_ptr<TXDisplay> display;
  bool detached = false;
};

class EveryTerminalTest : public TerminalCompileTest,
                          public testing::WithParamInterface<TTerminal> {};

TEST_P(EveryTerminalTest, AFailingToolFailsTheRunAndKeepsTheGoodOutputs) {
  ASSERT_NO_FATAL_FAILURE(UseTerminal(GetParam()));
  if (IsSkipped()) return;
  PrepareTerminalRun();
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--exit 134"));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp)) << "the run never ended";

  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Компиляция CSG завершена."_cp)) << log;
  EXPECT_TRUE(Has(log, "Компилятор BSP завершился с ошибкой (код 134)"_cp)) << log;
  EXPECT_FALSE(Has(log, "Компиляция BSP завершена."_cp));
  EXPECT_FALSE(Has(log, "Запуск компиляции VIS"_cp));
  EXPECT_TRUE(Has(log, "Процесс компиляции завершен с ошибкой!"_cp));
  EXPECT_EQ(ReadFakeToolCalls((root / "calls").string()).size(), 2u);
  for (const char* ext : {".bsp", ".log"})
    EXPECT_EQ(ReadWholeFile(prog / "out" / (std::string("de_x") + ext)), "good\n") << ext;
  ExpectRanInTheTerminal();
}

TEST_P(EveryTerminalTest, AGoodRunRunsEveryStageInTurn) {
  ASSERT_NO_FATAL_FAILURE(UseTerminal(GetParam()));
  if (IsSkipped()) return;
  PrepareTerminalRun();
  // A slow CSG: a terminal that returned at once must not let BSP start early.
  ASSERT_TRUE(StartWithToolFlags("hlcsg", "--sleep 500"));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp)) << "the run never ended";

  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Процесс компиляции завершен!"_cp)) << log;
  EXPECT_TRUE(Has(log, "Компиляция RAD завершена."_cp));
  const auto calls = ReadFakeToolCalls((root / "calls").string());
  ASSERT_EQ(calls.size(), 4u);  // NETVIS is off
  // The copies come after the log is saved, the ".bsp" last.
  EXPECT_TRUE(WaitUntil([this] { return ReadWholeFile(prog / "out" / "de_x.bsp") == "hlrad\n"; }));
  // Each tool adds its line to the map's log when it is done.
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.log"), "hlcsg\nhlbsp\nhlvis\nhlrad\n");
  ExpectRanInTheTerminal();
}

INSTANTIATE_TEST_SUITE_P(Terminals, EveryTerminalTest,
                         testing::Values(TTerminal{"Xterm", "/usr/bin/xterm"},
                                         TTerminal{"Rxvt", "/usr/bin/urxvt"},
                                         TTerminal{"Detaching", ""}),
                         [](const testing::TestParamInfo<TTerminal>& info) {
                           return info.param.Name;
                         });

// The agent ends in the middle of a stage shown in a terminal: the tool,
// what it started, and our launcher go with it, also where the terminal
// handed the launcher on and is no child of the agent's.
struct TAgentEnd {
  TTerminal Terminal;
  int Signal;
};

void PrintTo(const TAgentEnd& c, std::ostream* out) { *out << c.Terminal.Name << " " << c.Signal; }

class AgentEndsInTerminalTest : public TerminalCompileTest,
                                public testing::WithParamInterface<TAgentEnd> {};

TEST_P(AgentEndsInTerminalTest, LeavesNoTool) {
  ASSERT_NO_FATAL_FAILURE(UseTerminal(GetParam().Terminal));
  if (IsSkipped()) return;
  PrepareTerminalRun();
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--spawn-child --wait-for " + (root / "never").string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ProgramsUnder(prog / "tools").size() == 2; }))
      << "BSP never ran";
  ASSERT_NE(Running("QXLaunch"), 0);
  const pid_t agent = Running("QXAgent");
  ASSERT_NE(agent, 0);
  kill(agent, GetParam().Signal);
  EXPECT_TRUE(WaitUntil([this] { return ProgramsUnder(prog / "tools").empty(); }))
      << "a process of the run outlived the agent";
  EXPECT_TRUE(WaitUntil([this] { return Running("QXLaunch") == 0; }))
      << "the launcher outlived the agent";
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.bsp"), "good\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, AgentEndsInTerminalTest,
                         testing::Values(TAgentEnd{{"Xterm", "/usr/bin/xterm"}, SIGTERM},
                                         TAgentEnd{{"Xterm", "/usr/bin/xterm"}, SIGKILL},
                                         TAgentEnd{{"Detaching", ""}, SIGTERM},
                                         TAgentEnd{{"Detaching", ""}, SIGKILL}),
                         [](const testing::TestParamInfo<TAgentEnd>& info) {
                           return std::string(info.param.Terminal.Name) +
                                  (info.param.Signal == SIGTERM ? "Term" : "Kill");
                         });

// The user closes the tool's terminal window in the middle of a stage, as
// the window manager's close does (Alt+F4).
TEST_F(TerminalCompileTest, ClosingTheTerminalWindowFailsTheStage) {
  ASSERT_NO_FATAL_FAILURE(UseTerminal({"Xterm", "/usr/bin/xterm"}));
  if (IsSkipped()) return;
  PrepareTerminalRun();
  ASSERT_TRUE(StartWithToolFlags("hlbsp", "--wait-for " + (root / "never").string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] { return ProgramsUnder(prog / "tools").size() == 1; }))
      << "BSP never ran";
  // The terminal window the window manager took in last (CSG's may still be
  // on its way out), made the active one.
  ASSERT_TRUE(WaitUntil([&] {
    std::string found, clients, active;
    if (!display->Xdotool({"search", "--class", "XTerm"}, &found) ||
        !display->Xprop({"-root", "_NET_CLIENT_LIST"}, &clients))
      return false;
    std::vector<unsigned long> terminals;
    std::istringstream ids(found);
    for (unsigned long id; ids >> id;) terminals.push_back(id);
    unsigned long newest = 0;
    for (std::size_t at = clients.find("0x"); at != std::string::npos;
         at = clients.find("0x", at + 2)) {
      const unsigned long id = std::stoul(clients.substr(at), nullptr, 16);
      if (std::find(terminals.begin(), terminals.end(), id) != terminals.end()) newest = id;
    }
    if (newest == 0) return false;
    if (display->Xdotool({"getactivewindow"}, &active) &&
        std::strtoul(active.c_str(), nullptr, 10) == newest)
      return true;
    display->Xdotool({"windowactivate", std::to_string(newest)});
    return false;
  })) << "the terminal's window never became the active one";
  ASSERT_TRUE(display->Xdotool({"key", "--clearmodifiers", "alt+F4"}));

  ASSERT_TRUE(WaitLogged("Общая длительность процесса компиляции: "_cp)) << "the run never ended";
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_TRUE(Has(log, "Компилятор BSP завершился аварийно (сигнал 1)"_cp)) << log;
  EXPECT_FALSE(Has(log, "Компиляция BSP завершена."_cp));
  EXPECT_FALSE(Has(log, "Запуск компиляции VIS"_cp));
  EXPECT_EQ(ReadWholeFile(prog / "out" / "de_x.bsp"), "good\n");
  EXPECT_TRUE(ProgramsUnder(prog / "tools").empty());
}

}  // namespace
