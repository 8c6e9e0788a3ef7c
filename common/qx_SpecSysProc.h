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

// Plays the event sound "SOUND3" to its end, then asks the system to power
// the computer off at once (applications are not asked). A refusal leaves
// the program running; nothing is reported.
void ShutdownComputer();
// The power-off right is the login manager's per-call decision here, so
// there is nothing to enable beforehand; kept for the start-up's call.
void EnableShutdownPrivilege();
// Adds the file to the desktop's recently used files; failures are ignored.
void AddToRecentDocs(const std::string& fileName);
// Writes the built-in resource byte for byte to fileName (created or
// replaced whole). Raises EResNotFound for a resource that does not exist;
// a failed write (EFCreateError) leaves an old file intact.
void ExtractResourceToFile(const std::string& resType, const std::string& resName,
                           const std::string& fileName);
