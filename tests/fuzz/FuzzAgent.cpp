#include "FuzzAgent.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "FuzzSupport.h"
#include "agent/TQXAgentWin.h"
#include "common/qx_SpecSysProc.h"
#include "platform/os/Process.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/TrayIcon.h"

namespace {
std::vector<std::vector<std::string>> g_starts;
}  // namespace

TQXAgentWin& FuzzAgentWindow() {
  static TQXAgentWin* agent = [] {
    StartFuzzApplication();
    TTrayIcon::SetTrayAvailableForTests(1);
    // The plan's tools are never run: a plan may name any program.
    SetProcessStarter([](const TProcessStart& start) {
      g_starts.push_back(start.Arguments);
      return true;
    });
    auto* win = Application->CreateForm<TQXAgentWin>();
    QXAgentWin = win;
    Check(!QuitProgramCalled() && FuzzBoxes().Boxes == 0);
    // The window goes before the statics it uses.
    std::atexit([] { Application->ResetForTests(); });
    return win;
  }();
  return *agent;
}

std::vector<std::vector<std::string>> TakeFuzzStarts() { return std::exchange(g_starts, {}); }

// Made before the first input, so that what Qt and the font libraries keep
// for good is not taken for a leak of one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzAgentWindow();
  return 0;
}
