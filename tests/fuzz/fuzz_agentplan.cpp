// The agent's compile plan "qx_compile.tmp" on any bytes: the run takes
// the plan's lines as it finds them (no tool really starts), never starts
// more tools than the plan has lines, and ends with the current folder it
// began in and its controls enabled again.
#include <unistd.h>

#include <cstdint>
#include <string>

#include "FuzzAgent.h"
#include "FuzzSupport.h"
#include "agent/TQXAgentWin.h"
#include "agent/qx_agentlink.h"
#include "platform/text/StringList.h"
#include "platform/vcl/SpeedButton.h"

namespace {

std::string CurrentFolder() {
  char here[4096];
  Check(getcwd(here, sizeof here) != nullptr);
  return here;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TQXAgentWin& agent = FuzzAgentWindow();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFuzzFile(FuzzProgramFolder() + "qx_compile.tmp", bytes);
  const std::string before = CurrentFolder();
  StopRequested = false;
  agent.RunCompile(0);
  Check(CurrentFolder() == before);
  Check(!agent.Running() && agent.StartCompile->Enabled());
  TStringList plan;
  plan.SetText(bytes);
  Check(TakeFuzzStarts().size() <= static_cast<std::size_t>(plan.Count()));
  return 0;
}
