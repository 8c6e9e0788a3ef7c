#include "common/qx_SpecSysProc.h"

#include "common/qx_MessageTarget.h"

namespace {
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
  if (g_quitHandler) g_quitHandler();
}

void SetQuitProgramHandler(std::function<void()> handler) { g_quitHandler = std::move(handler); }
bool QuitProgramCalled() { return g_quitCalled; }
void ResetQuitProgramCalled() { g_quitCalled = false; }
