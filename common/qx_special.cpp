#include "common/qx_special.h"

#include <cstdint>

#include "platform/os/Clock.h"

void Delay(int seconds) {
  if (seconds <= 0) return;
  const std::uint32_t s0 = GetTickCount() / 1000;
  // Measured as a difference from s0 so that the wrap of the tick counter
  // does not prolong the wait; sleeps in short slices instead of spinning.
  while (static_cast<std::uint32_t>(GetTickCount() / 1000 - s0) <
         static_cast<std::uint32_t>(seconds))
    SleepMilliseconds(10);
}
