// A run's inputs and a modal window's work against what else may come, in
// the real shell with the real agent: the agent's requests while the batch
// import's map-name window is open, files dropped during a run, a scheduled
// start whose time field holds no time, and the agent's (or anyone's) preset
// choice, open request and ten thousand start requests during a run.
#include <stdlib.h>

#include <algorithm>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class OutsideRequestsE2eTest : public CompileE2eTest {
 protected:
  // The shell as StartRunningShell starts it, with the user's steps and
  // the flags for one tool.
  bool StartWithSteps(const std::vector<std::string>& steps,
                      const std::vector<std::string>& answers, const std::string& tool = "",
                      const std::string& flags = "") {
    const std::string flagsName = "FAKETOOL_FLAGS_" + tool;
    if (!tool.empty()) setenv(flagsName.c_str(), flags.c_str(), 1);
    const bool connected = StartRecordingShell([&] { return StartShell("shell", answers, steps); });
    if (!tool.empty()) unsetenv(flagsName.c_str());
    return connected;
  }
  std::size_t TraceCount(const std::string& text) const {
    const std::vector<std::string> texts = TraceTexts();
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
  }
  std::string MessageLog() const { return ReadWholeFile(prog / "qx_messages.log"); }
  bool WaitLogged(const std::string& part) {
    return WaitUntil([&] { return MessageLog().find(part) != std::string::npos; });
  }
  bool WaitStep(const std::string& step) {
    return WaitForLine([this] { return ReadLines(root / "shell.input.log"); }, step);
  }
  bool WaitCalls(std::size_t count) {
    return WaitUntil([&] { return ReadFakeToolCalls((root / "calls").string()).size() == count; });
  }
  void EndShell() {
    shell->Signal(SIGTERM);
    ASSERT_TRUE(shell->WaitEnded());
    EXPECT_EQ(shell->ExitCode(), 0);
  }
  // Every tool was called on the run's own map.
  void ExpectEveryCallOnTheRunsMap(std::size_t calls) {
    const std::vector<TFakeToolCall> made = ReadFakeToolCalls((root / "calls").string());
    ASSERT_EQ(made.size(), calls);
    for (const TFakeToolCall& call : made) {
      EXPECT_EQ(fs::path(call.Args[0]).parent_path(), prog / "tools") << call.Args[0];
      EXPECT_EQ(call.Args.back(), (prog / "maps" / "de_x").string()) << call.Args[0];
    }
  }
};

TEST_F(OutsideRequestsE2eTest, AnImportWindowHoldsTheAgentAndNoRequestRunsBehindIt) {
  PrepareRun();
  // The first argument and the last word could both be the map: the
  // map-name window asks.
  const fs::path bat = root / "import.bat";
  WriteWholeFile(bat, "hlcsg.exe foo C:\\maps\\x\r\n");
  const fs::path ready = root / "ready", go = root / "go";
  ASSERT_TRUE(
      StartWithSteps({"wait " + ready.string(), "click QXWin.openButton", "wait " + go.string(),
                      "click SelMapnameWin.ButOK", "wait " + root.string()},
                     {"box ok", "open " + bat.string()}));
  WriteWholeFile(ready, "");
  // The open dialog's pair, then the map-name window's notice: it is open.
  ASSERT_TRUE(WaitTrace("QXAgent in send 107", 2)) << Diagnostics();
  ASSERT_TRUE(WaitTrace("QXAgent in send 108", 1));

  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "2", "0"}));
    ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "51", "0"}));
  }
  ASSERT_TRUE(RunQxmsg({"post", "TQXWin", "52", "0", "3"}));
  ASSERT_TRUE(RunQxmsg({"post", "TQXWin", "2", "0", "100"}));
  ASSERT_TRUE(WaitTrace("QXpro in post 2", 100));
  ASSERT_TRUE(WaitTrace("QXpro in post 52", 3));
  // Nothing started, and the agent's commands are still off.
  EXPECT_EQ(TraceCount("QXpro out post 2"), 0u);
  EXPECT_FALSE(fs::exists(prog / "qx_compile.tmp"));
  EXPECT_EQ(TraceCount("QXAgent in send 108"), 1u);

  WriteWholeFile(go, "");
  ASSERT_TRUE(WaitStep("wait " + root.string()));
  ASSERT_TRUE(WaitTrace("QXAgent in send 108", 2)) << "the window's close never reached the agent";
  EndShell();
  EXPECT_EQ(TraceCount("QXpro out post 2"), 0u);
  EXPECT_EQ(TraceCount("QXAgent in send 107"), 2u);
  const std::string log = MessageLog();
  EXPECT_EQ(CountOf(log, "Открыто диалоговое окно: запуск компиляции отклонён."_cp), 1u)
      << Diagnostics();
  EXPECT_EQ(CountOf(log, "Открыто диалоговое окно: выбор настройки отклонён."_cp), 1u);
  EXPECT_EQ(CountOf(log, "Открыто диалоговое окно: открытие файла конфигурации отклонено."_cp), 1u);
}

TEST_F(OutsideRequestsE2eTest, FilesDroppedDuringARunLeaveItAndTakeEffectAfterIt) {
  PrepareRun();
  fs::create_directory(prog / "tools2");
  WriteWholeFile(prog / "maps" / "other.map", "{}\r\n");
  LinkOrCopy(FakeToolPath(), prog / "tools2" / "hlvis.exe");
  const fs::path map = prog / "maps" / "other.map", vis = prog / "tools2" / "hlvis.exe";
  const fs::path dropNow = root / "drop-now", after = root / "after", go = root / "go";
  const fs::path during = root / "during.bat", later = root / "later.bat";
  ASSERT_TRUE(StartWithSteps(
      {"wait " + dropNow.string(), "drop QXWin " + map.string() + "|" + vis.string(),
       "wait " + root.string(), "wait " + after.string(), "click QXWin.SaveasButton",
       "drop QXWin " + map.string(), "click QXWin.SaveasButton", "wait " + prog.string()},
      {"box ok", "save:2 " + during.string(), "save:2 " + later.string()}, "hlbsp",
      "--wait-for " + go.string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitCalls(2)) << Diagnostics();
  WriteWholeFile(dropNow, "");
  // The drop has been handled once the step after it is taken.
  ASSERT_TRUE(WaitStep("wait " + root.string()));
  WriteWholeFile(go, "");
  ASSERT_TRUE(WaitRunEnd());
  ASSERT_TRUE(WaitLogged("Процесс компиляции завершен!"_cp));

  ExpectEveryCallOnTheRunsMap(4);
  // The copies come after the log is saved.
  EXPECT_TRUE(WaitUntil([this] { return ReadWholeFile(prog / "out" / "de_x.bsp") == "hlrad\n"; }));
  EXPECT_FALSE(fs::exists(prog / "out" / "other.bsp"));
  const std::string log = MessageLog();
  for (const fs::path& file : {map, vis})
    EXPECT_EQ(CountOf(log, "(Перетаскивание файла \""_cp + WindowsForm(file) +
                               "\") Компиляция уже выполняется: файл не принят."_cp),
              1u)
        << file;

  // After the run the same drop takes effect.
  WriteWholeFile(after, "");
  ASSERT_TRUE(WaitStep("wait " + prog.string())) << Diagnostics();
  const std::string before = ReadWholeFile(during), afterwards = ReadWholeFile(later);
  EXPECT_NE(before.find("de_x"), std::string::npos) << before;
  EXPECT_EQ(before.find("other"), std::string::npos) << before;
  EXPECT_NE(afterwards.find("other"), std::string::npos) << afterwards;
  EndShell();
}

TEST_F(OutsideRequestsE2eTest, AScheduledStartWithoutATimeIsRefusedAndStaysUnarmed) {
  // With the computer to be switched off after the run.
  PrepareRun({{"AFTER COMPILE", "3"}});
  const fs::path powerOffs = root / "poweroff";
  const char* suite = getenv("QX_POWEROFF_LOG");
  const std::string kept = suite ? suite : "/dev/null";
  setenv("QX_POWEROFF_LOG", powerOffs.c_str(), 1);
  const fs::path ready = root / "ready", good = root / "good";
  const std::vector<std::string> bad = {"0:10", "abc", "-1:00:00"};
  std::vector<std::string> steps = {"wait " + ready.string(), "click QXWin.RBstartCompileThrough"};
  for (const std::string& text : bad)
    steps.insert(steps.end(),
                 {"type QXWin.TimeOfStartCompile " + text, "click QXWin.SetStartTimeCompile"});
  steps.insert(steps.end(), {"wait " + good.string(), "type QXWin.TimeOfStartCompile 0:00:01",
                             "click QXWin.SetStartTimeCompile"});
  const bool started = StartWithSteps(steps, {"box ok", "box ok", "box ok", "box ok"});
  setenv("QX_POWEROFF_LOG", kept.c_str(), 1);
  ASSERT_TRUE(started);
  WriteWholeFile(ready, "");

  const auto refusals = [this] {
    std::size_t count = 0;
    for (const std::string& box : Boxes("shell"))
      if (box.find("Неверно указано время запуска компиляции") != std::string::npos) ++count;
    return count;
  };
  ASSERT_TRUE(WaitUntil([&] { return refusals() == bad.size(); })) << Diagnostics();
  for (const std::string& text : bad) {
    const std::vector<std::string> boxes = Boxes("shell");
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const std::string& box) {
      return box.find("\"" + text + "\" - часовой механизм не включён!") != std::string::npos;
    })) << text;
  }
  // Unarmed each time: the one start is the good time's.
  WriteWholeFile(good, "");
  ASSERT_TRUE(WaitRunEnd()) << Diagnostics();
  ASSERT_TRUE(
      WaitUntil([&] { return ReadLines(powerOffs) == std::vector<std::string>{"poweroff"}; }));
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u);
  EXPECT_EQ(CountOf(MessageLog(), "Запуск компиляции карты"_cp), 1u);
  EXPECT_EQ(refusals(), bad.size());
}

TEST_F(OutsideRequestsE2eTest, PresetOpenAndStartRequestsDuringARunAreRefusedInOneLineEach) {
  PrepareRun();
  // The registered full preset names another map, whose outputs lie in
  // the output folder: chosen during the run, it would have its later
  // stages compile that map and its end replace those files.
  WriteWholeFile(prog / "maps" / "other.map", "{}\r\n");
  WriteWholeFile(prog / "out" / "other.bsp", "kept\n");
  std::string preset =
      ReadWholeFile(fs::path(QX_SETTINGS_RESOURCE).parent_path() / "presets" / "160368729.qxp");
  preset = WithValue(preset, "Map Path", WindowsForm(prog / "maps" / "other.map"));
  preset = WithValue(preset, "Drovan Path", WindowsForm(prog / "tools"));
  preset = WithValue(preset, "Bsp Path", WindowsForm(prog / "out"));
  fs::create_directories(prog / "Presets" / "Full");
  WriteWholeFile(prog / "Presets" / "Full" / "160368729.qxp", preset);
  const fs::path go = root / "go", after = root / "after", bat = root / "after.bat";
  ASSERT_TRUE(StartWithSteps(
      {"wait " + after.string(), "click QXWin.SaveasButton", "wait " + prog.string()},
      {"box ok", "save:2 " + bat.string()}, "hlbsp", "--wait-for " + go.string()));
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitCalls(2)) << Diagnostics();

  for (int i = 0; i < 2; ++i) ASSERT_TRUE(RunQxmsg({"send", "TQXWin", "51", "0"}));
  ASSERT_TRUE(RunQxmsg({"post", "TQXWin", "52", "0", "3"}));
  ASSERT_TRUE(RunQxmsg({"post", "TQXWin", "2", "0", "10000"}));
  ASSERT_TRUE(WaitTrace("QXpro in post 2", 10000));
  ASSERT_TRUE(WaitTrace("QXpro in post 52", 3));
  WriteWholeFile(go, "");
  ASSERT_TRUE(WaitRunEnd());
  ASSERT_TRUE(WaitLogged("Процесс компиляции завершен!"_cp));

  ExpectEveryCallOnTheRunsMap(4);
  // The copies come after the log is saved.
  EXPECT_TRUE(WaitUntil([this] { return ReadWholeFile(prog / "out" / "de_x.bsp") == "hlrad\n"; }));
  EXPECT_EQ(ReadWholeFile(prog / "out" / "other.bsp"), "kept\n");
  EXPECT_EQ(TraceCount("QXpro out post 2"), 1u);
  const std::string log = MessageLog();
  EXPECT_EQ(CountOf(log, "Компиляция уже выполняется: повторный запуск отклонён."_cp), 1u);
  EXPECT_EQ(CountOf(log, "Компиляция уже выполняется: выбор настройки отклонён."_cp), 1u);
  EXPECT_EQ(CountOf(log, "Компиляция уже выполняется: открытие файла конфигурации отклонено."_cp),
            1u);
  // A few lines of the run, not ten thousand refusals.
  EXPECT_LT(log.size(), 20000u);
  // The configuration on screen is still the run's.
  WriteWholeFile(after, "");
  ASSERT_TRUE(WaitStep("wait " + prog.string())) << Diagnostics();
  const std::string lines = ReadWholeFile(bat);
  EXPECT_NE(lines.find("de_x"), std::string::npos) << lines;
  EXPECT_EQ(lines.find("other"), std::string::npos) << lines;
  EndShell();
}

}  // namespace
