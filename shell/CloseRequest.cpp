#include "shell/CloseRequest.h"

#include <csignal>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"

namespace {

volatile std::sig_atomic_t g_closeRequested = 0;

void OnTerminate(int) { g_closeRequested = 1; }

// The signal only sets a flag; the close itself runs in the event loop.
constexpr int kPollMs = 100;

}  // namespace

void InstallCloseRequestHandler(TForm* mainForm) {
  auto* poll = new TTimer(mainForm, "CloseRequestTimer");
  poll->SetInterval(kPollMs);
  poll->OnTimer = [mainForm](TComponent*) {
    if (!g_closeRequested) return;
    g_closeRequested = 0;
    mainForm->Close();
  };
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
}
