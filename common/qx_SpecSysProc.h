#pragma once
// System procedures and the shortcuts to the message window.
#include <functional>
#include <string>

void AddErrorMessage(const std::string& text, bool popup);
void AddWarningMessage(const std::string& text, bool popup);
void AddTextMessage(const std::string& text, bool popup);

// Ends the program in order: the partner is told, the main window leaves the
// screen and the application terminates once the current handler has
// returned. Saves nothing and asks nothing.
void QuitProgram();
// The main window puts the steps of its own program here (tell the agent,
// move off screen, terminate). Until then QuitProgram only records the
// request.
void SetQuitProgramHandler(std::function<void()> handler);
// True once QuitProgram has been called; callers stop their work then.
bool QuitProgramCalled();
void ResetQuitProgramCalled();
