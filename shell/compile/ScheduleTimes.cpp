#include "shell/compile/ScheduleTimes.h"

#include <cmath>

namespace {

long long WholeSeconds(double days) { return std::llround(days * 86400.0); }

}  // namespace

double NextTimeOfDay(double Now, double TimeOfDay) {
  const long long now = WholeSeconds(Now);
  const long long today = now - now % 86400;
  long long target = today + WholeSeconds(TimeOfDay) % 86400;
  if (target < now) target += 86400;
  return static_cast<double>(target) / 86400.0;
}

bool DeadlineReached(double Now, double Deadline) { return WholeSeconds(Now) >= WholeSeconds(Deadline); }

std::string TwoDigitHours(const std::string& ClockText) {
  return ClockText.size() == 7 ? "0" + ClockText : ClockText;
}
