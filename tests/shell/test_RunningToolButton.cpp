// The running stage's page button: marked at its stage start, its own
// picture and caption colour back at its stage end.
#include "CompileProgressFixture.h"
#include "common/qx_stages.h"
#include "platform/vcl/Graphics.h"

namespace {

class RunningToolButtonTest : public CompileProgressTest {
 protected:
  // Returns whether the button's picture differs from the unmarked one. It also checks that the
  // caption colour agrees: clHotLight when marked, clWindowText otherwise.
  bool Marked(int stage) const {
    const TSpeedButton* button = win->PageToolButtons[stage];
    const bool pictureChanged = !(button->Glyph() == ownGlyph);
    EXPECT_EQ(button->FontColor() == clHotLight, pictureChanged) << stage;
    EXPECT_TRUE(button->FontColor() == clHotLight || button->FontColor() == clWindowText) << stage;
    return pictureChanged;
  }
  // Taken from the CSG button when the fixture is built, before anything is marked; every button
  // is compared against this picture.
  const TGlyph ownGlyph = win->PageToolButtons[STAGE_CSG]->Glyph();
};

TEST_F(RunningToolButtonTest, MarkingAndRestoring) {
  win->MarkRunningToolButton(STAGE_VIS);
  EXPECT_TRUE(Marked(STAGE_VIS));
  EXPECT_TRUE(win->PageToolButtons[STAGE_VIS]->HasGlyph());
  for (int stage : {STAGE_CSG, STAGE_BSP, STAGE_NETVIS, STAGE_RAD}) EXPECT_FALSE(Marked(stage));
  // 254 names no stage and puts the marked button back to its own picture.
  win->MarkRunningToolButton(254);
  EXPECT_FALSE(Marked(STAGE_VIS));
  EXPECT_EQ(win->PageToolButtons[STAGE_VIS]->Glyph(), ownGlyph);
  // Restoring while nothing is marked changes nothing.
  win->MarkRunningToolButton(254);
  for (int stage = STAGE_CSG; stage <= STAGE_RAD; ++stage) EXPECT_FALSE(Marked(stage));
}

TEST_F(RunningToolButtonTest, EachStageIsMarkedFromItsStartToItsEnd) {
  Start();
  for (int stage : {STAGE_CSG, STAGE_BSP, STAGE_RAD}) {
    SCOPED_TRACE(stage);
    Send(QXM_STAGESTART, stage);
    for (int other = STAGE_CSG; other <= STAGE_RAD; ++other)
      EXPECT_EQ(Marked(other), other == stage);
    Send(QXM_STAGEDONE, stage);
    for (int other = STAGE_CSG; other <= STAGE_RAD; ++other) EXPECT_FALSE(Marked(other));
  }
  // STAGE_ALL done, after every stage has finished, leaves nothing marked.
  Send(QXM_STAGEDONE, STAGE_ALL);
  for (int stage = STAGE_CSG; stage <= STAGE_RAD; ++stage) EXPECT_FALSE(Marked(stage));
}

TEST_F(RunningToolButtonTest, AnAbortInTheMiddleOfAStageUnmarksItsButton) {
  Start();
  Send(QXM_STAGESTART, STAGE_BSP);
  ASSERT_TRUE(Marked(STAGE_BSP));
  // An abort during BSP clears the mark without any stage-done message.
  Send(QXM_ABORTCOMPILE, 0);
  for (int stage = STAGE_CSG; stage <= STAGE_RAD; ++stage) EXPECT_FALSE(Marked(stage));
}

}  // namespace
