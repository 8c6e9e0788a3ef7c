#pragma once
// The time text of the shell's timers: " Дней (" + days + ") " + the
// timer's elapsed text, days being the whole days of its tick count.
#include <string>

std::string TimerTimeText(int Seconds, const std::string& Elapsed);
