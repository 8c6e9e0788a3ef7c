// A shell that ends in the middle of a run (killed, or it crashed) and is
// started again: the agent goes on with the run, and the new shell finds it
// busy, keeps Compile locked, shows the run's stages from then on and ends
// the run as its own, with the map the run was started for.
#include <signal.h>
#include <stdlib.h>

#include <algorithm>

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
};

TEST_F(ShellRestartTest, TheNewShellTakesOverTheRunningCompile) {
  // The end box on: the new shell ends the run as its own.
  PrepareRun({{"Confirm", "010000"}});
  const fs::path go = root / "go";
  setenv("FAKETOOL_FLAGS_hlbsp", ("--wait-for " + go.string()).c_str(), 1);
  ASSERT_TRUE(StartRunningShell());
  unsetenv("FAKETOOL_FLAGS_hlbsp");
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitUntil([this] {
    return ReadFakeToolCalls((root / "calls").string()).size() == 2;
  })) << "BSP never ran";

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

}  // namespace
