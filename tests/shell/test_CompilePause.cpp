// The pause request: the tool-bar toggle and the menu item in step, the
// question at the next stage start after the first, its Yes and No.
#include <vector>

#include "CompileProgressFixture.h"
#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"

namespace {

class CompilePauseTest : public CompileProgressTest {
 protected:
  void RequestPause() {
    TUserInput::Click(win->CompilePauseButton);
    ASSERT_TRUE(win->CompilePauseButton->Down());
  }
  bool PauseRequested() const {
    EXPECT_EQ(win->CompilePauseButton->Down(), win->MakeCompilePause->Checked());
    return win->CompilePauseButton->Down();
  }
};

TEST_F(CompilePauseTest, TheButtonAndTheMenuItemStayInStep) {
  EXPECT_EQ(win->CompilePauseButton->Hint(),
            "Сделать паузу после завершения работы текущего компилятора"_cp);
  EXPECT_TRUE(win->CompilePauseButton->HasGlyph());
  EXPECT_EQ(win->MakeCompilePause->Caption(), "Сделать паузу"_cp);
  EXPECT_EQ(win->MakeCompilePause->ShortCut(), "Ctrl+P");
  EXPECT_FALSE(PauseRequested());
  TUserInput::Click(win->CompilePauseButton);
  EXPECT_TRUE(PauseRequested());
  TUserInput::Click(win->MakeCompilePause);
  EXPECT_FALSE(PauseRequested());
  TUserInput::Click(win->MakeCompilePause);
  EXPECT_TRUE(PauseRequested());
  TUserInput::Click(win->CompilePauseButton);
  EXPECT_FALSE(PauseRequested());
}

TEST_F(CompilePauseTest, NeverAskedAtCsgAndAnsweredYesOnlyOnce) {
  RequestPause();
  Start();
  Send(QXM_STAGESTART, STAGE_CSG);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_TRUE(PauseRequested()) << "the request waits for the next stage";
  Send(QXM_STAGEDONE, STAGE_CSG);

  env.Messages.Lines.clear();
  env.Dialogs.Answer(IDYES);
  Send(QXM_STAGESTART, STAGE_BSP);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Пауза перед BSP!\r\nПродолжить компиляцию?"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_FALSE(PauseRequested());
  EXPECT_EQ(Texts(), std::vector<std::string>{"Запуск компиляции BSP..."_cp});
  EXPECT_TRUE(win->CompileRunning);
  Send(QXM_STAGEDONE, STAGE_BSP);
  // Cleared: the next stage starts without a question.
  Send(QXM_STAGESTART, STAGE_VIS);
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
  for (const auto& [code, value] : received) EXPECT_NE(code, QXM_ABORTCOMPILE);
}

TEST_F(CompilePauseTest, TheFirstStageOfARunWithoutCsgAsks) {
  RequestPause();
  Start();
  env.Dialogs.Answer(IDYES);
  Send(QXM_STAGESTART, STAGE_VIS);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Пауза перед VIS!\r\nПродолжить компиляцию?"_cp);
}

TEST_F(CompilePauseTest, AnsweredNoTheRunEndsBeforeTheStage) {
  Start();
  Send(QXM_STAGESTART, STAGE_CSG);
  Send(QXM_STAGEDONE, STAGE_CSG);
  Send(QXM_STAGESTART, STAGE_BSP);
  Send(QXM_STAGEDONE, STAGE_BSP);
  RequestPause();
  env.Messages.Lines.clear();
  received.clear();
  const std::string planBefore = prog.Read("qx_compile.tmp");
  env.Dialogs.Answer(IDNO);
  Send(QXM_STAGESTART, STAGE_VIS);

  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_FALSE(PauseRequested());
  ASSERT_EQ(env.Messages.Lines.size(), 2u);
  // The time of the last tick, none yet in a run this short.
  EXPECT_EQ(env.Messages.Lines[0].Text.rfind("Общая длительность процесса компиляции: "_cp, 0), 0u);
  EXPECT_EQ(env.Messages.Lines[1].Text, "Компиляция была отменена пользователем!"_cp);
  EXPECT_EQ(env.Messages.Lines[1].Kind, MSG_WARNING);
  EXPECT_FALSE(env.Messages.Lines[1].Popup);
  EXPECT_EQ(received, (std::vector<std::pair<std::int64_t, std::int64_t>>{{QXM_ABORTCOMPILE, 0}}));
  EXPECT_FALSE(win->CompileRunning);
  EXPECT_FALSE(win->CompileTimer->Counting());
  EXPECT_FALSE(win->CompileTimer->Enabled());
  EXPECT_FALSE(win->CompilerTimer->Counting()) << "the stage timer never started";
  // The controls and the pages of the stages that ran come back; the VIS
  // stage was never started, so its page and plan are untouched.
  EXPECT_TRUE(win->CompileButton->Enabled());
  EXPECT_TRUE(win->DrovanType->Enabled());
  for (int stage : {STAGE_CSG, STAGE_BSP, STAGE_VIS})
    EXPECT_TRUE(win->ToolPresetBoxes[stage]->Enabled()) << stage;
  EXPECT_EQ(prog.Read("qx_compile.tmp"), planBefore);

  // Whatever the agent still sends about this run is ignored.
  env.Messages.Lines.clear();
  Send(QXM_STAGEDONE, STAGE_VIS);
  Send(QXM_STAGEDONE, STAGE_ALL);
  EXPECT_TRUE(env.Messages.Lines.empty());
}

}  // namespace
