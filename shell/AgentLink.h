#pragma once
// How the shell finds and names its agent.
#include <string>

#include "platform/os/WindowMessages.h"

// The first window of class "TQXAgentWin"; 0 when there is none.
HWND FindAgentWindow();
// ProgramDir + "QXAgent.exe" (found without the extension on this system).
std::string AgentProgramPath();
