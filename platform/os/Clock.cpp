/*
 * Supplies the millisecond tick count and sleeping, each replaceable through a stored function.
 * With none set, the steady clock and a real thread sleep are used.
 */
#include "platform/os/Clock.h"

#include <chrono>
#include <thread>

namespace {
std::function<std::uint32_t()> g_tickSource;
std::function<void(int)> g_sleeper;
}  // namespace

std::uint32_t GetTickCount() {
  if (g_tickSource) return g_tickSource();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps only the low 32 bits, so the count wraps.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SetTickSource(std::function<std::uint32_t()> source) { g_tickSource = std::move(source); }

void SleepMilliseconds(int ms) {
  if (g_sleeper) {
    g_sleeper(ms);
    return;
  }
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SetSleepFunction(std::function<void(int)> sleeper) { g_sleeper = std::move(sleeper); }
