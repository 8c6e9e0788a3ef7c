/*
 * Reads the system clock, adds the local zone's offset and counts days from 1899-12-30, unless a
 * source set through SetLocalNowSource answers instead.
 */
#include "platform/os/LocalClock.h"

#include <chrono>
#include <ctime>

namespace {
std::function<double()> g_source;
constexpr double kUnixEpochDays = 25569.0;  // 1970-01-01 counted from 1899-12-30
}  // namespace

double LocalNow() {
  if (g_source) return g_source();
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now - system_clock::from_time_t(seconds)).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  const double localSeconds = static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff);
  // Example: 0 seconds at UTC+3 gives 10800 local seconds, and 10800 / 86400 = 0.125, so the
  // result is 25569.125.
  return kUnixEpochDays + (localSeconds + static_cast<double>(ms) / 1000.0) / 86400.0;
}

void SetLocalNowSource(std::function<double()> source) { g_source = std::move(source); }
