#include "agent/AgentCloseRequest.h"

#include "platform/os/TerminationSignals.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"

namespace {

// The signal only sets a flag; the close itself runs in the event loop
// (a run in progress returns to it first).
constexpr int kPollMs = 50;

}  // namespace

void InstallAgentCloseRequest(TForm* agentForm) {
  auto* poll = new TTimer(agentForm, "CloseRequestTimer");
  poll->SetInterval(kPollMs);
  poll->OnTimer = [agentForm, poll](TComponent*) {
    if (!TerminationRequested()) return;
    poll->SetEnabled(false);
    agentForm->Close();
  };
  InstallTerminationSignals();
}
