// The pause answered No with the real agent running the plan: the main
// window is here, so the test can press its pause button as a user would;
// the agent is the real program in the window's program folder, with
// faketool as the tools.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandLineFixture.h"
#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"
#include "support/ChildProcess.h"
#include "support/FakeTool.h"

namespace {

namespace fs = std::filesystem;

class CompilePauseWithAgentTest : public CommandLineTest {
 protected:
  CompilePauseWithAgentTest() {
    Bind(kBuiltInToolsets[3]);
    before = fs::current_path();
    ProgramTitle = "KVRT SHELL Professional";
    fs::current_path(prog.Path());
    MainWnd = win->Handle();
    for (const char* dir : {"maps", "tools", "out"}) fs::create_directory(prog.Path() / dir);
    prog.Write("maps/de_x.map", "{}\r\n");
    for (const char* exe : {"hlcsg.exe", "hlbsp.exe", "hlvis.exe", "hlrad.exe"})
      LinkOrCopy(FakeToolPath(), prog.Path() / "tools" / exe);
    win->FMAPpath->SetText(ProgramDir + "maps\\de_x.map");
    win->DrovanPath->SetText(ProgramDir + "tools");
    win->FBSPpath->SetText(ProgramDir + "out");
    LinkOrCopy(QXAGENT_PATH, prog.Path() / "QXAgent");
  }
  ~CompilePauseWithAgentTest() override {
    agent.reset();
    AgentWnd = 0;
    MainWnd = 0;
    ProgramTitle.clear();
    fs::current_path(before);
  }
  void StartAgent() {
    prog.Write("agent.dialogs", "");
    TEnvironment env = ChildEnvironment(getenv("QX_IPC_DIR"), prog.Path() / "trace",
                                        prog.Path() / "agent.dialogs");
    env.insert(env.end(), {{"FAKETOOL_RECORD", (prog.Path() / "calls").string()},
                           {"QX_SOUND_LOG", (prog.Path() / "sounds").string()},
                           {"HOME", home.Native()}});
    agent = std::make_unique<TChild>(std::vector<std::string>{(prog.Path() / "QXAgent").string()},
                                     prog.Path(), env, prog.Path() / "agent.out");
  }
  // Waits while the window handles what the agent sends and posts.
  static bool Pump(const std::function<bool()>& done) {
    return WaitUntil([&] {
      Application->ProcessMessages();
      return done();
    });
  }
  int AgentFrames(long long code) const {
    int count = 0;
    for (const TTraceLine& line : ReadTrace(prog.Path() / "trace"))
      if (line.Program == "QXAgent" && line.Direction == "out" && line.Code == code) ++count;
    return count;
  }
  bool HasLine(const std::string& text) const {
    for (const auto& line : env.Messages.Lines)
      if (line.Text == text) return true;
    return false;
  }

  fs::path before;
  std::unique_ptr<TChild> agent;
};

TEST_F(CompilePauseWithAgentTest, NoStopsTheRunBeforeTheNextStage) {
  StartAgent();
  ASSERT_TRUE(Pump([] { return AgentWnd != 0; })) << "the agent never connected";
  ASSERT_TRUE(Pump([this] { return win->CompileButton->Enabled(); }));

  TUserInput::Click(win->CompilePauseButton);
  env.Dialogs.Answer(IDNO);
  env.Messages.Lines.clear();
  win->StartCompile(false);
  ASSERT_TRUE(win->CompileRunning);
  ASSERT_TRUE(Pump([this] { return !win->CompileRunning; })) << "the run never ended";
  // A posted message waits until the agent's run is over; it answers this
  // one with its hide (its first came at the run's start).
  PostMessage(AgentWnd, WM_USER, QXM_SHELLSTARTED, 0);
  ASSERT_TRUE(Pump([this] { return AgentFrames(QXM_AGENTHIDE) == 2; }))
      << "the agent did not stop\n"
      << ReadWholeFile(prog.Path() / "trace");
  ASSERT_TRUE(Pump([this] { return win->CompileButton->Enabled(); }))
      << "the controls stayed locked";

  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Пауза перед BSP!\r\nПродолжить компиляцию?"_cp);
  EXPECT_TRUE(HasLine("Запуск компиляции CSG..."_cp));
  EXPECT_TRUE(HasLine("Компиляция CSG завершена."_cp));
  EXPECT_FALSE(HasLine("Запуск компиляции BSP..."_cp));
  EXPECT_FALSE(HasLine("Процесс компиляции завершен!"_cp));
  ASSERT_GE(env.Messages.Lines.size(), 2u);
  const auto last = env.Messages.Lines.end() - 1;
  EXPECT_EQ(last->Text, "Компиляция была отменена пользователем!"_cp);
  EXPECT_EQ(last->Kind, MSG_WARNING);
  EXPECT_EQ((last - 1)->Text.rfind("Общая длительность процесса компиляции: "_cp, 0), 0u);
  // Only the first tool ran; no stage report came after the stop.
  const std::vector<TFakeToolCall> calls = ReadFakeToolCalls((prog.Path() / "calls").string());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(fs::path(calls[0].Args[0]).filename(), "hlcsg.exe");
  EXPECT_EQ(AgentFrames(QXM_STAGESTART), 2);
  EXPECT_EQ(AgentFrames(QXM_STAGEDONE), 1);
  EXPECT_TRUE(win->DrovanType->Enabled());
  EXPECT_TRUE(win->ToolPresetBoxes[1]->Enabled());

  agent->Kill();
  EXPECT_TRUE(agent->WaitEnded());
}

}  // namespace
