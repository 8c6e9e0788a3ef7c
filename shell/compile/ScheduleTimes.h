#pragma once
// The times of the scheduled start, in days as the local clock counts them.
#include <string>

// The first moment at or after Now whose time of day is TimeOfDay (a time
// already passed today falls on tomorrow).
double NextTimeOfDay(double Now, double TimeOfDay);
// True once Now has reached Deadline, to the second; a tick that skips the
// exact second still fires.
bool DeadlineReached(double Now, double Deadline);
// A clock text as the remaining-time label shows it: "9:59:50" becomes
// "09:59:50".
std::string TwoDigitHours(const std::string& ClockText);
