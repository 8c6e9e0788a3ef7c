/*
 * Tests TBanner, a control that scrolls one line of text at a time across or up its area. Time
 * moves only through TManualTimers::Advance or direct TimerTick calls, so each step can be counted
 * exactly. Each tick moves the current line by Jump pixels. Once the line and its Gap have left
 * the control, the next line becomes current and LineIndex points past it. OnEndList fires when
 * the last line becomes current. SetLines, stopping and resizing all send the position back to the
 * starting edge.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/components/Banner.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "support/TestSupport.h"

namespace {

class BannerTest : public testing::Test {
 protected:
  void SetUp() override {
    Form.SetLayout(TLayoutKind::lkNone);
    Banner = new TBanner(&Form, "Autors");
  }
  static TStringList List(std::initializer_list<std::string> lines) { return TStringList(lines); }
  // Uses the banner's own canvas, so the width matches the font the banner draws with.
  int Width(const std::string& text) { return Banner->Canvas().TextWidth(text); }

  TScriptedEnvironment Env;
  TManualTimers Timers;
  TForm Form{nullptr, "AboutWin"};
  TBanner* Banner = nullptr;
};

// LineIndex is 1 because the first line is already current and the index names the next one.
TEST_F(BannerTest, StartsStoppedWithTheCreditsAndTheFirstLineCurrent) {
  EXPECT_FALSE(Banner->Run());
  EXPECT_EQ(Banner->Width(), 70);
  EXPECT_EQ(Banner->Height(), 18);
  EXPECT_EQ(Banner->Gap(), 0);
  EXPECT_EQ(Banner->Jump(), 2);
  EXPECT_EQ(Banner->Direction(), tDirection::dirRightLeft);
  EXPECT_EQ(Banner->Interval(), 50);
  ASSERT_EQ(Banner->Lines().Count(), 3);
  EXPECT_EQ(Banner->Lines()[0], "KVRT SHELL Professional");
  EXPECT_EQ(Banner->CurrentText(), "KVRT SHELL Professional");
  EXPECT_EQ(Banner->LineIndex(), 1);
}

// The speed is held to 2..200 and the interval is 10000 divided by it, rounded. 7 gives 1428.57,
// so 1429. 160 gives 62.5, which rounds to the even 62. Speed is read back from the interval:
// 10000/62 is about 161.3, so 161.
TEST_F(BannerTest, SpeedIsHeldToItsRangeAndRoundedToEven) {
  struct Case {
    int speed;
    int interval;
    int readBack;
  };
  const Case cases[] = {
      {500, 50, 200}, {200, 50, 200}, {1, 5000, 2},  {2, 5000, 2},   {3, 3333, 3},
      {7, 1429, 7},   {16, 625, 16},  {-4, 5000, 2}, {160, 62, 161},  // 62.5 rounds to 62
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Banner->SetSpeed(c.speed);
    EXPECT_EQ(Banner->Interval(), c.interval);
    EXPECT_EQ(Banner->Speed(), c.readBack);
  }
}

// Starting puts the text at the right edge, 70. Each 50 ms interval moves it by Jump 2: 68 after
// one interval, 64 after two more. Once stopped, the timer no longer moves it.
TEST_F(BannerTest, RunsOnItsTimerFromTheStartingEdge) {
  Banner->SetLines(List({"abc"}));
  Banner->SetRun(true);
  EXPECT_EQ(Banner->XPosition(), 70);
  Timers.Advance(50);
  EXPECT_EQ(Banner->XPosition(), 68);
  Timers.Advance(100);
  EXPECT_EQ(Banner->XPosition(), 64);
  Banner->SetRun(false);
  EXPECT_EQ(Banner->XPosition(), 70);  // back to the edge
  Timers.Advance(500);
  EXPECT_EQ(Banner->XPosition(), 70);
}

// The first tick places the text at the edge and steps it, 70 - 10 = 60. With two lines, LineIndex
// wraps to 0 once "bb" is current.
TEST_F(BannerTest, RightToLeftWithoutGapTakesTheNextLineOnceTheTextHasLeft) {
  Banner->SetLines(List({"a", "bb"}));
  Banner->SetJump(10);
  const int w = Width("a");
  Banner->TimerTick();  // the pending reset puts it at the edge first
  EXPECT_EQ(Banner->XPosition(), 60);
  int ticks = 1;
  while (Banner->CurrentText() == "a") {
    Banner->TimerTick();
    ASSERT_LT(++ticks, 100);
  }
  EXPECT_EQ(Banner->XPosition(), 70);
  EXPECT_EQ(Banner->LineIndex(), 0);
  // It left when its end was past the left edge.
  EXPECT_EQ(ticks, (70 + w) / 10 + 2);
}

// With Gap 5 and Jump 1, "bb" takes over at the pixel where it was already drawn behind "a" and
// the gap, which is x = -1.
TEST_F(BannerTest, RightToLeftWithAGapContinuesBehindTheGap) {
  Banner->SetLines(List({"a", "bb", "c"}));
  Banner->SetGap(5);
  Banner->SetJump(1);
  Banner->TimerTick();
  while (Banner->CurrentText() == "a") Banner->TimerTick();
  // "a" went once its end and the gap were one pixel past the left edge;
  // "bb" goes on where it was drawn, right behind them.
  EXPECT_EQ(Banner->CurrentText(), "bb");
  EXPECT_EQ(Banner->XPosition(), -1);
}

// With height 40 and Jump 1, the first tick gives y = 39. Each following line starts one spacing
// below the line that left, at y = -1. Only "one", the start of the list again, comes up from the
// bottom at 40.
TEST_F(BannerTest, UpwardsTheLinesRiseOneSpacingApartAndTheListStartsOverAtTheBottom) {
  Banner->SetDirection(tDirection::dirBottomTop);
  Banner->SetGap(18);
  Banner->SetJump(1);
  Banner->SetHeight(40);
  Banner->SetLines(List({"one", "two", "three"}));
  std::vector<std::string> order;
  int ends = 0;
  Banner->OnEndList = [&](TComponent*) { ++ends; };
  Banner->TimerTick();
  EXPECT_EQ(Banner->YPosition(), 39);
  for (int i = 0; i < 400 && order.size() < 4; ++i) {
    const std::string before = Banner->CurrentText();
    Banner->TimerTick();
    if (Banner->CurrentText() != before) {
      order.push_back(Banner->CurrentText());
      if (Banner->CurrentText() == "one")
        EXPECT_EQ(Banner->YPosition(), 40);  // from the bottom
      else
        EXPECT_EQ(Banner->YPosition(), -1);  // one spacing below the line that left
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"two", "three", "one", "two"}));
  EXPECT_EQ(ends, 1);  // "three" became current once
}

// A one-line list fires at once, because its first line is also its last. An empty list fires too
// and leaves the text empty.
TEST_F(BannerTest, EndOfListFiresWhenTheLastLineBecomesCurrent) {
  int ends = 0;
  Banner->OnEndList = [&](TComponent*) { ++ends; };
  Banner->SetLines(List({"only"}));
  EXPECT_EQ(ends, 1);
  Banner->SetLines(List({"x", "y"}));
  EXPECT_EQ(ends, 1);
  Banner->SetLines(List({}));
  EXPECT_EQ(ends, 2);  // an empty list fires at every line change
  EXPECT_EQ(Banner->CurrentText(), "");

  Banner->SetLines(List({"only"}));
  ends = 0;
  // With a Jump of 1000 the text leaves on the tick after it enters, so every second tick takes
  // "only" again and fires: 3 times in 6 ticks.
  Banner->SetJump(1000);
  for (int i = 0; i < 6; ++i) Banner->TimerTick();
  EXPECT_EQ(ends, 3);  // every second tick takes the line anew
  EXPECT_EQ(Banner->CurrentText(), "only");
}

// New lines discard the scrolled state: the first line is current, LineIndex is 1 and the position
// is at the edge.
TEST_F(BannerTest, AssigningLinesStartsOverFromTheFirstLineAtTheEdge) {
  Banner->SetLines(List({"a", "b", "c"}));
  Banner->SetJump(100);
  for (int i = 0; i < 5; ++i) Banner->TimerTick();
  ASSERT_NE(Banner->CurrentText(), "a");
  Banner->SetLines(List({"x", "y"}));
  EXPECT_EQ(Banner->CurrentText(), "x");
  EXPECT_EQ(Banner->LineIndex(), 1);
  EXPECT_EQ(Banner->XPosition(), 70);
  EXPECT_EQ(Banner->YPosition(), 0);
}

// Centring uses integer division, so a text wider than 70 gets a negative x rounded toward zero.
// Right alignment puts the text's end on the right border: x = 70 - width.
TEST_F(BannerTest, CentredTextWiderThanTheControlStartsLeftOfIt) {
  const std::string wide = "A line far wider than seventy pixels";
  Banner->SetAlignment(TAlignment::taCenter);
  Banner->SetDirection(tDirection::dirBottomTop);
  Banner->SetGap(18);
  Banner->SetLines(List({wide}));
  Banner->Paint();
  const int w = Width(wide);
  ASSERT_GT(w, 70);
  EXPECT_EQ(Banner->XPosition(), (70 - w) / 2);  // truncated toward zero
  EXPECT_LT(Banner->XPosition(), 0);

  Banner->SetAlignment(TAlignment::taRightJustify);
  Banner->SetLines(List({"ab"}));
  Banner->Paint();
  EXPECT_EQ(Banner->XPosition(), 70 - Width("ab"));
}

// Paint clears any caption and shows a bitmap the size of the control. The right-hand column keeps
// the blue background while the text draws in red. Jump 5 runs until x is 5 or less, so the text
// is fully inside when painted.
TEST_F(BannerTest, PaintShowsOnlyTheLinesAndClearsACaption) {
  Banner->SetCaption("stray");
  TCharFormat font;
  font.Color = RgbColor(255, 0, 0);
  Banner->SetFont(font);
  Banner->SetColor(RgbColor(0, 0, 255));
  Banner->SetLines(List({"WWWW"}));
  Banner->SetJump(5);
  do Banner->TimerTick();
  while (Banner->XPosition() > 5);  // the text well inside
  Banner->Paint();
  EXPECT_EQ(Banner->Caption(), "");
  const TBitmap* shown = Banner->Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), 70);
  EXPECT_EQ(shown->Height(), 18);
  EXPECT_EQ(shown->Pixel(69, 0), RgbColor(0, 0, 255));
  EXPECT_TRUE(shown->HasColor(RgbColor(255, 0, 0)));

  // Transparent: the background is left to the parent.
  Banner->SetTransparent(true);
  // Once transparent, the corner no longer shows the banner colour.
  Banner->Paint();
  EXPECT_EQ(Banner->Shown()->Pixel(69, 0), 0xFF000000u);
}

// A press fires OnMouseDown and then OnClick, before the release fires OnMouseUp. A double click
// of either button fires a down event carrying ssDouble and then OnDblClick. Moves pass the shift
// state.
TEST_F(BannerTest, MouseMessagesFireTheirEventsInOrder) {
  std::vector<std::string> seen;
  auto name = [](TMouseButton b) { return b == TMouseButton::mbLeft ? "left" : "right"; };
  Banner->OnMouseDown = [&](TComponent* s, TMouseButton b, int shift, int x, int y) {
    EXPECT_EQ(s, Banner);
    seen.push_back(std::string("down ") + name(b) + (shift & ssDouble ? " double" : "") +
                   (shift & ssShift ? " shift" : "") + " " + std::to_string(x) + "," +
                   std::to_string(y));
  };
  Banner->OnMouseUp = [&](TComponent*, TMouseButton b, int, int, int) {
    seen.push_back(std::string("up ") + name(b));
  };
  Banner->OnMouseMove = [&](TComponent*, int shift, int x, int y) {
    seen.push_back("move " + std::to_string(x) + "," + std::to_string(y) +
                   (shift & ssLeft ? " left" : ""));
  };
  Banner->OnClick = [&](TComponent*) { seen.push_back("click"); };
  Banner->OnDblClick = [&](TComponent*) { seen.push_back("dblclick"); };

  TMouseInput::Press(Banner, TMouseButton::mbRight, 3, 4);
  TMouseInput::Release(Banner, TMouseButton::mbRight, 3, 4);
  TMouseInput::Press(Banner, TMouseButton::mbLeft, 5, 6, ssShift);
  TMouseInput::Move(Banner, 7, 8, ssLeft);
  TMouseInput::Release(Banner, TMouseButton::mbLeft, 7, 8);
  TMouseInput::DoubleClick(Banner, TMouseButton::mbLeft, 1, 2);
  TMouseInput::DoubleClick(Banner, TMouseButton::mbRight, 1, 2);

  EXPECT_EQ(seen,
            (std::vector<std::string>{"down right 3,4", "click", "up right", "down left shift 5,6",
                                      "click", "move 7,8 left", "up left", "down left double 1,2",
                                      "dblclick", "down right double 1,2", "dblclick"}));
}

// Changing the width while shown fires OnSize and moves the text back to the new right edge, 90.
TEST_F(BannerTest, ResizeGoesBackToTheStartingEdge) {
  Banner->SetLines(List({"abc"}));
  for (int i = 0; i < 3; ++i) Banner->TimerTick();
  int sizes = 0;
  Banner->OnSize = [&](TComponent*) { ++sizes; };
  Form.Show();
  Banner->SetWidth(90);
  Form.Repaint();
  EXPECT_GE(sizes, 1);
  EXPECT_EQ(Banner->XPosition(), 90);
}

}  // namespace
