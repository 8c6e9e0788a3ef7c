#include <gtest/gtest.h>

#include <cstdint>

#include "common/qx_defines.h"
#include "common/qx_special.h"
#include "common/qx_stages.h"
#include "platform/os/Clock.h"

TEST(Tables, StageNamesAndOptionCharacters) {
  const std::array<std::string, 8> expected = {"Nocompiler", "CSG", "BSP", "VIS",
                                               "NETVIS",     "RAD", "HL",  "All compilers"};
  EXPECT_EQ(CompilerNames, expected);
  EXPECT_EQ(CompilerNames[STAGE_ALL], "All compilers");
  EXPECT_FALSE(ExitAllowed);

  EXPECT_TRUE(OptionOn("0010", 3));
  EXPECT_FALSE(OptionOn("0010", 2));
  EXPECT_FALSE(OptionOn("0010", 5));  // beyond the end counts as off
  EXPECT_FALSE(OptionOn("1", 0));
}

// Delay against a simulated clock: every sleep advances it.
class DelayTest : public ::testing::Test {
 protected:
  void Start(std::uint32_t startTick) {
    now = startTick;
    SetTickSource([this] { return now; });
    SetSleepFunction([this](int ms) {
      now += static_cast<std::uint32_t>(ms);
      slept += ms;
    });
  }
  void TearDown() override {
    SetTickSource(nullptr);
    SetSleepFunction(nullptr);
  }
  std::uint32_t now = 0;
  long long slept = 0;
};

TEST_F(DelayTest, WholeSecondsOfTheTickCount) {
  struct Case {
    std::uint32_t start;
    int seconds;
    long long minMs, maxMs;
  } cases[] = {
      {0, 4, 4000, 4000},    // on a second boundary: the full time
      {999, 4, 3001, 3010},  // just before a boundary: one second less
      {500, 1, 500, 510},   {5000, 0, 0, 0}, {5000, -3, 0, 0},
  };
  for (const auto& c : cases) {
    slept = 0;
    Start(c.start);
    Delay(c.seconds);
    EXPECT_GE(slept, c.minMs) << c.start << " " << c.seconds;
    EXPECT_LE(slept, c.maxMs) << c.start << " " << c.seconds;
  }
}

TEST_F(DelayTest, TickWrapDoesNotProlongTheWait) {
  Start(0xFFFFFFFFu - 1500);  // ...94967.295 s: wraps 1.5 s into the wait
  Delay(4);
  EXPECT_GE(slept, 3001);
  EXPECT_LE(slept, 4010);
}
