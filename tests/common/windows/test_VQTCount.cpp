/*
 * Tests the elapsed-time counter and the clock-text helpers against a local clock and timers that
 * are moved by hand. The fixture replaces the local "now" source with the member now_, and Pass
 * advances it in fractions of a day, so each test decides exactly what the counter reads.
 * ClockText and ClockTextToTime are checked on their own for rounding, day loss and round trips.
 * The counter tests show that the elapsed time comes from differences between clock readings and
 * not from timer ticks, and that Stop keeps whole seconds only.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/components/VQTCount.h"
#include "platform/os/LocalClock.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"

namespace {

// One second in the day-fraction unit that clock values use, so Pass(65) adds 65/86400, about
// 0.000752.
constexpr double kSecond = 1.0 / 86400.0;

// The computer's clock, moved by hand.
class TimeCounterTest : public testing::Test {
 protected:
  void SetUp() override {
    // This must take effect before a counter is built, so that the counter reads its creation time
    // from now_. TearDown empties the source so that later code is back on the real clock.
    SetLocalNowSource([this] { return now_; });
  }
  void TearDown() override { SetLocalNowSource({}); }
  void Pass(double seconds) { now_ += seconds * kSecond; }

  TManualTimers Timers;
  TForm Owner{nullptr, "Owner"};

 private:
  double now_ = 45123.5;  // a day at noon
};

TEST(ClockTextTest, HoursWithoutLeadingZeroAndTheTimeOfDayOnly) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 3.7 s reads 0:00:03 because seconds are cut, not rounded. 59.9996 s becomes 60.000 s at
  // millisecond precision and so reads 0:01:00. A negative 5 s drops its sign.
  const Case cases[] = {
      {0, "0:00:00"},     {3.7, "0:00:03"},    {59.9996, "0:01:00"},  // to the millisecond first
      {3661, "1:01:01"},  {36000, "10:00:00"}, {86399, "23:59:59"},
      {90000, "1:00:00"},  // 25 hours lose their day
      {-5, "0:00:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds * kSecond), c.text) << c.seconds;
}

TEST(ClockTextTest, ReadsBackWhatItWrites) {
  for (const char* text : {"0:00:00", "0:00:03", "1:01:01", "23:59:59"})
    EXPECT_EQ(ClockText(ClockTextToTime(text)), text);
  // Text that does not parse converts to zero.
  EXPECT_EQ(ClockTextToTime("garbage"), 0);
}

TEST_F(TimeCounterTest, CountsFromCreation) {
  TVQTimeCounter counter(&Owner);
  EXPECT_TRUE(counter.Counting());
  Pass(65);
  EXPECT_EQ(counter.Elapsed(), "0:01:05");
}

TEST_F(TimeCounterTest, StopKeepsWholeSecondsAndStartResumes) {
  TVQTimeCounter counter(&Owner);
  Pass(3.7);
  // Stop stores the elapsed time cut to whole seconds, so the 3.7 s are kept as 3 and counting
  // resumes from there.
  counter.Stop();
  EXPECT_FALSE(counter.Counting());
  EXPECT_EQ(counter.Elapsed(), "0:00:03");
  Pass(100);  // stopped: nothing counts
  EXPECT_EQ(counter.Elapsed(), "0:00:03");
  counter.Start();
  Pass(2);
  EXPECT_EQ(counter.Elapsed(), "0:00:05");
  // 3.7 stored as 3, so another 0.9 s is still five.
  Pass(0.9);
  EXPECT_EQ(counter.Elapsed(), "0:00:05");
}

TEST_F(TimeCounterTest, StartingTwiceDoesNotMoveTheStartPoint) {
  TVQTimeCounter counter(&Owner);
  Pass(10);
  // A second start, by SetCounting(true) or by Start, keeps the original start point. A second
  // Stop keeps the stored 11 s and does not add the 4 s that passed.
  counter.SetCounting(true);
  counter.Start();
  Pass(1);
  EXPECT_EQ(counter.Elapsed(), "0:00:11");
  counter.Stop();
  Pass(4);
  counter.Stop();
  EXPECT_EQ(counter.Elapsed(), "0:00:11");
}

TEST_F(TimeCounterTest, ResetRestartsFromZeroAndKeepsTheState) {
  TVQTimeCounter counter(&Owner);
  Pass(30);
  counter.Reset();
  EXPECT_EQ(counter.Elapsed(), "0:00:00");
  EXPECT_TRUE(counter.Counting());
  Pass(4);
  EXPECT_EQ(counter.Elapsed(), "0:00:04");

  counter.Stop();
  counter.Reset();
  EXPECT_FALSE(counter.Counting());
  EXPECT_EQ(counter.Elapsed(), "0:00:00");
  counter.Start();
  Pass(2);
  EXPECT_EQ(counter.Elapsed(), "0:00:02");
}

TEST_F(TimeCounterTest, DurationsOfADayOrMoreLoseTheirDays) {
  TVQTimeCounter counter(&Owner);
  // 25 h is 90000 s. Only the time of day is shown, so one hour remains. After Stop and Start the
  // display carries on from that value.
  Pass(25 * 3600);
  EXPECT_EQ(counter.Elapsed(), "1:00:00");
  counter.Stop();
  counter.Start();
  Pass(1);
  EXPECT_EQ(counter.Elapsed(), "1:00:01");
}

TEST_F(TimeCounterTest, WrittenElapsedTextChangesNothing) {
  TVQTimeCounter counter(&Owner);
  Pass(7);
  // SetElapsed accepts any text, but the counter keeps reporting its own measured time, whether it
  // is running or stopped.
  counter.SetElapsed("5:55:55");
  EXPECT_EQ(counter.Elapsed(), "0:00:07");
  counter.Stop();
  counter.SetElapsed("garbage");
  EXPECT_EQ(counter.Elapsed(), "0:00:07");
}

TEST_F(TimeCounterTest, AClockChangeShowsInTheMeasuredTime) {
  TVQTimeCounter counter(&Owner);
  Pass(10);
  // Elapsed time is a difference of clock readings, so moving the clock forward adds the whole
  // hour.
  Pass(3600);  // the user sets the clock an hour ahead
  EXPECT_EQ(counter.Elapsed(), "1:00:10");
}

TEST_F(TimeCounterTest, TicksAreTheInheritedTimersWhetherCountingOrNot) {
  TVQTimeCounter counter(&Owner);
  EXPECT_EQ(counter.Interval(), 1000);
  EXPECT_TRUE(counter.Enabled());
  int ticks = 0;
  counter.OnTimer = [&](TComponent* sender) {
    EXPECT_EQ(sender, &counter);
    ++ticks;
  };
  // With a 1000 ms interval, 3000 ms of manual time gives three OnTimer calls. Stop leaves the
  // ticks running; only SetEnabled(false) stops them.
  Timers.Advance(3000);
  EXPECT_EQ(ticks, 3);
  counter.Stop();
  Timers.Advance(2000);
  EXPECT_EQ(ticks, 5);
  counter.SetEnabled(false);
  Timers.Advance(2000);
  EXPECT_EQ(ticks, 5);
  // The measured time does not come from the ticks.
  EXPECT_EQ(counter.Elapsed(), "0:00:00");
}

}  // namespace
