#include "common/qx_special.h"

#include <cstdint>

#include "platform/os/Clock.h"

void Delay(int seconds) {
  if (seconds <= 0) return;
  const std::uint32_t t0 = GetTickCount();
  const std::uint64_t s0 = t0 / 1000;
  // Whole seconds of the tick count are compared; the elapsed time is taken
  // as a difference from the start so that the counter's wrap changes
  // nothing. Sleeps in short slices instead of spinning.
  for (;;) {
    const std::uint32_t elapsed = GetTickCount() - t0;
    if ((std::uint64_t{t0} + elapsed) / 1000 - s0 >= static_cast<std::uint64_t>(seconds)) return;
    SleepMilliseconds(10);
  }
}
