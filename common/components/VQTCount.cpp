/*
 * Converts durations in days to and from "H:MM:SS" text, and measures elapsed time as now minus a
 * start point while counting. While stopped, the elapsed time is kept instead, and a restart moves
 * the start point back by it.
 */
#include "common/components/VQTCount.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/os/LocalClock.h"

namespace {
constexpr long long kMsPerDay = 86400000LL;
}

std::string ClockText(double days) {
  // Milliseconds first, as the platform rounds a date-time; the time of day
  // of a negative value is that of its magnitude.
  long long ms = std::llabs(std::llround(days * static_cast<double>(kMsPerDay))) % kMsPerDay;
  const long long seconds = ms / 1000;
  char text[16];
  // For example, 0.5 days is 43200000 ms, 43200 s, printed as "12:00:00".
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

double ClockTextToTime(const std::string& text) {
  int h = 0, m = 0, s = 0;
  char tail = 0;
  // Needs exactly three numbers with nothing after them, so "1:02:03x" and "1:2" both read as
  // zero.
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3) return 0;
  return static_cast<double>((h * 3600LL + m * 60LL + s) * 1000LL) / static_cast<double>(kMsPerDay);
}

TVQTimeCounter::TVQTimeCounter(TComponent* owner, const std::string& name) : TTimer(owner, name) {
  startPoint_ = LocalNow();
  elapsedText_ = ClockText(0);
  SetCounting(true);
}

void TVQTimeCounter::SetCounting(bool value) {
  if (counting_ == value) return;
  if (counting_)
    storedElapsed_ = ClockTextToTime(ClockText(LocalNow() - startPoint_));
  else
    startPoint_ = LocalNow() - storedElapsed_;
  counting_ = value;
}

std::string TVQTimeCounter::Elapsed() const {
  return ClockText(counting_ ? LocalNow() - startPoint_ : storedElapsed_);
}

void TVQTimeCounter::Reset() {
  startPoint_ = LocalNow();
  // When stopped, Elapsed then reads zero; when counting, it restarts from zero because the start
  // point is now.
  storedElapsed_ = 0;
}
