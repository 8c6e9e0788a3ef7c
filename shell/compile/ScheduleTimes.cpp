/*
 * Computes the scheduled start's times as fractions of a day, rounding each to whole seconds
 * before comparing, and also reads the time field and shapes the label and refusal texts.
 */
#include "shell/compile/ScheduleTimes.h"

#include <cmath>

#include "platform/text/CpLiteral.h"

namespace {

long long WholeSeconds(double days) { return std::llround(days * 86400.0); }

}  // namespace

double NextTimeOfDay(double Now, double TimeOfDay) {
  const long long now = WholeSeconds(Now);
  const long long today = now - now % 86400;
  // The time of day is wrapped to under a day and set on today's midnight. For example, Now 0.75
  // (64800 s) and 0.25 (21600 s) give a target of 21600, which is below 64800, so it becomes
  // 108000 s, which is 1.25 days, tomorrow at 06:00.
  long long target = today + WholeSeconds(TimeOfDay) % 86400;
  if (target < now) target += 86400;
  return static_cast<double>(target) / 86400.0;
}

bool DeadlineReached(double Now, double Deadline) {
  return WholeSeconds(Now) >= WholeSeconds(Deadline);
}

bool ReadTimeOfDay(const std::string& Text, double& Time) {
  int parts[3] = {0, 0, 0};
  std::size_t at = 0;
  for (int part = 0; part < 3; ++part) {
    if (part > 0) {
      if (at >= Text.size() || Text[at] != ':') return false;
      ++at;
    }
    const std::size_t first = at;
    // Each part reads at most two digits, so "123:00:00" reads "12" and then fails because '3'
    // stands where the colon must be.
    while (at < Text.size() && at - first < 2 && Text[at] >= '0' && Text[at] <= '9')
      parts[part] = parts[part] * 10 + (Text[at++] - '0');
    if (at == first) return false;
  }
  if (at != Text.size() || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
  Time = static_cast<double>(parts[0] * 3600 + parts[1] * 60 + parts[2]) / 86400.0;
  return true;
}

std::string BadStartTimeText(const std::string& Text) {
  return "Неверно указано время запуска компиляции \""_cp + Text +
         "\" - часовой механизм не включён!"_cp + "\r\n" +
         "Время указывается в виде Ч:ММ:СС (от 0:00:00 до 23:59:59)."_cp;
}

std::string TwoDigitHours(const std::string& ClockText) {
  return ClockText.size() == 7 ? "0" + ClockText : ClockText;
}
