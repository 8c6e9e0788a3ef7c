#pragma once
// The local date and time as the system counts it: days since 30 December
// 1899, the fraction being the time of day. It follows the computer's clock
// (a change of the clock shows at once). Tests replace the source.
#include <functional>

double LocalNow();
void SetLocalNowSource(std::function<double()> source);  // empty: the real clock
