// The agent's copy of the full-preset list: "qx_presets.tmp" in the program
// folder, then the reload code.
#include "common/qx_ListProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "shell/QXWin.h"

void TQXWin::SendPresetListToAgent() {
  // A failed write has shown its box; the agent is told all the same.
  SaveComboBoxToFile(Preset->Items(), ProgramDir + "qx_presets.tmp", true);
  SendMessage(AgentWnd, WM_USER, QXM_PRESETLIST, 0);
}
