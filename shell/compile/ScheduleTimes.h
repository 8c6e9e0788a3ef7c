#pragma once
// The times of the scheduled start, in days as the local clock counts them.
#include <string>

// The first moment at or after Now whose time of day is TimeOfDay (a time
// already passed today falls on tomorrow).
double NextTimeOfDay(double Now, double TimeOfDay);
// True once Now has reached Deadline, to the second; a tick that skips the
// exact second still fires.
bool DeadlineReached(double Now, double Deadline);
// A time of day as the time field holds it, "H:MM:SS" (hours 0 to 23,
// with or without a leading zero; minutes and seconds 0 to 59, one or two
// digits), read as days into Time; false for anything else ("0:10", "abc",
// "-1:00:00", "24:00:00"), and Time is left alone.
bool ReadTimeOfDay(const std::string& Text, double& Time);
// The box that refuses a time field that holds no time.
std::string BadStartTimeText(const std::string& Text);
// A clock text as the remaining-time label shows it: "9:59:50" becomes
// "09:59:50".
std::string TwoDigitHours(const std::string& ClockText);
