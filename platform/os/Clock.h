#pragma once
// The millisecond tick count (wraps after about 49.7 days, as the system
// expects) and sleeping. Tests replace the tick source.
#include <cstdint>
#include <functional>

std::uint32_t GetTickCount();
void SetTickSource(std::function<std::uint32_t()> source);  // empty: the real clock
void SleepMilliseconds(int ms);
void SetSleepFunction(std::function<void(int)> sleeper);  // empty: really sleep
