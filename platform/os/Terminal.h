#pragma once
// The terminal emulator that shows a console tool's window (show mode 6).
#include <string>
#include <vector>

struct TProcessStart;

// The argv that runs start's program in a terminal window titled
// start.Title, started minimised where the terminal supports it. Empty when
// no terminal can be used: none installed, or no display to show it on (a
// local display whose socket is missing counts as none).
std::vector<std::string> TerminalCommandFor(const TProcessStart& start);
