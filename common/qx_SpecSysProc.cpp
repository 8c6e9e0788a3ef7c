/*
 * Routes error, warning and plain text lines to the current message target, and keeps the quit
 * request in two globals: a flag and a handler the main window installs. QuitProgram sets the flag
 * first, then tells the agent, then runs the handler if one is set. Code polling QuitProgramCalled
 * therefore sees the request even before any handler exists.
 */
#include "common/qx_SpecSysProc.h"

#include "common/qx_MessageTarget.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_sounds.h"
#include "platform/os/Files.h"
#include "platform/os/PowerOff.h"
#include "platform/os/RecentDocuments.h"
#include "platform/os/Resources.h"

namespace {
// Empty until SetQuitProgramHandler is called; QuitProgram tests it before calling.
std::function<void()> g_quitHandler;
bool g_quitCalled = false;
}  // namespace

void AddErrorMessage(const std::string& text, bool popup) {
  CurrentMessageTarget().AddMessage(text, MSG_ERROR, popup);
}

void AddWarningMessage(const std::string& text, bool popup) {
  CurrentMessageTarget().AddMessage(text, MSG_WARNING, popup);
}

void AddTextMessage(const std::string& text, bool popup) {
  CurrentMessageTarget().AddMessage(text, MSG_TEXT, popup);
}

void QuitProgram() {
  g_quitCalled = true;
  // The agent is told while the main window still exists, since the handler may tear it down.
  SendToAgent(QXM_AGENTQUIT, 0);
  if (g_quitHandler) g_quitHandler();
}

void SetQuitProgramHandler(std::function<void()> handler) { g_quitHandler = std::move(handler); }
bool QuitProgramCalled() { return g_quitCalled; }
void ResetQuitProgramCalled() { g_quitCalled = false; }

void ShutdownComputer() {
  PlayEventSound("SOUND3");
  RequestPowerOff();
}

void EnableShutdownPrivilege() {}

void AddToRecentDocs(const std::string& fileName) { AddToRecentDocuments(fileName); }

void ExtractResourceToFile(const std::string& resType, const std::string& resName,
                           const std::string& fileName) {
  WriteFileAtomic(fileName, LoadResourceBytes(resType, resName));
}
