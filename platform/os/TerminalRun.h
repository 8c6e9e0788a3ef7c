#pragma once
// A waited tool shown in a terminal window (show mode 6): the terminal runs
// our launcher (LaunchChannel.h), which runs the tool and tells us how it
// ended. What is waited for and reported is the tool's end, whatever the
// terminal does: one that returns at once, one that is closed by the user
// (the tool then ends by its hang-up signal).
#include <optional>

#include "platform/os/Process.h"

// The tool's end; nothing when no terminal could show it (none installed,
// no display, no launcher beside us, or the terminal never ran the
// launcher): the caller then runs the tool hidden, and it has not run yet.
std::optional<TProcessEnd> RunInTerminal(const TProcessStart& start);

// The launcher's path; empty: QXLaunch in the program folder. For tests.
void SetLauncherPath(const std::string& nativePath);
