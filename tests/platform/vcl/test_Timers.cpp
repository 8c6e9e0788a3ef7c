// Timers driven by the manual clock: no waiting, no real time.
#include "VclFixture.h"
#include "platform/vcl/Timer.h"

namespace {

using TimersTest = VclTest;

// After 299 ms nothing is due; 1201 more bring the clock to 1500, where fast has fired at each
// multiple of 300 and slow at each multiple of 500. At 1500 both are due, and the expected list
// puts fast first.
TEST_F(TimersTest, TimersFireEveryIntervalInTheOrderTheyFallDue) {
  TManualTimers clock;
  TTimer fast(form, "fast"), slow(form, "slow");
  fast.SetInterval(300);
  slow.SetInterval(500);
  std::vector<std::pair<std::string, std::int64_t>> fired;
  auto record = [&](TComponent* sender) { fired.emplace_back(sender->Name(), clock.Now()); };
  fast.OnTimer = record;
  slow.OnTimer = record;

  clock.Advance(299);
  EXPECT_TRUE(fired.empty());
  clock.Advance(1201);
  const std::vector<std::pair<std::string, std::int64_t>> want = {
      {"fast", 300},  {"slow", 500},  {"fast", 600},  {"fast", 900},
      {"slow", 1000}, {"fast", 1200}, {"fast", 1500}, {"slow", 1500}};
  EXPECT_EQ(fired, want);
}

TEST_F(TimersTest, EnabledAndIntervalStartThePeriodAnew) {
  TManualTimers clock;
  TTimer timer(form);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  int ticks = 0;
  timer.OnTimer = [&](TComponent*) { ++ticks; };
  clock.Advance(600);
  // Setting the same interval still restarts the period from 600, so 1200 brings no tick and 1600
  // brings one.
  timer.SetInterval(1000);  // restarts: due at 1600 now
  clock.Advance(600);
  EXPECT_EQ(ticks, 0);
  clock.Advance(400);
  EXPECT_EQ(ticks, 1);

  timer.SetEnabled(false);
  clock.Advance(5000);
  EXPECT_EQ(ticks, 1);
  // Re-enabling starts a full period from now: 999 ms give nothing, the next millisecond gives the
  // tick.
  timer.SetEnabled(true);
  clock.Advance(999);
  EXPECT_EQ(ticks, 1);
  clock.Advance(1);
  EXPECT_EQ(ticks, 2);

  timer.SetInterval(0);  // no period: never fires
  clock.Advance(10000);
  EXPECT_EQ(ticks, 2);
}

// At 100 ms, 1000 ms would give ten ticks; disabling inside the second handler call stops the rest
// at once.
TEST_F(TimersTest, AHandlerThatStopsItsTimerStopsItAtOnce) {
  TManualTimers clock;
  TTimer timer(form);
  timer.SetInterval(100);
  int ticks = 0;
  timer.OnTimer = [&](TComponent*) {
    if (++ticks == 2) timer.SetEnabled(false);
  };
  clock.Advance(1000);
  EXPECT_EQ(ticks, 2);
}

// A subclass hooks the tick, as the elapsed-time counter does.
TEST_F(TimersTest, SubclassesHookTheTick) {
  // Timer() runs on each tick and the base call runs OnTimer; with the default interval of 1000,
  // 3000 ms give three of each.
  struct TCountingTimer : TTimer {
    using TTimer::TTimer;
    int own = 0;
    void Timer() override {
      ++own;
      TTimer::Timer();
    }
  };
  TManualTimers clock;
  TCountingTimer timer(form);
  int handler = 0;
  timer.OnTimer = [&](TComponent*) { ++handler; };
  clock.Advance(3000);
  EXPECT_EQ(timer.own, 3);
  EXPECT_EQ(handler, 3);
}

}  // namespace
