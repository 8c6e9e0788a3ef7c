// The agent's preset list "qx_presets.tmp" on any bytes, as the shell's
// message has it read: the combo box holds the file's lines, and a chosen
// index the shell sends either names one of them or leaves none chosen.
#include <cstdint>
#include <string>

#include "FuzzAgent.h"
#include "FuzzSupport.h"
#include "agent/TQXAgentWin.h"
#include "common/qx_msgcodes.h"
#include "platform/os/WindowMessages.h"
#include "platform/text/StringList.h"
#include "platform/vcl/ComboBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TQXAgentWin& agent = FuzzAgentWindow();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFuzzFile(FuzzProgramFolder() + "qx_presets.tmp", bytes);
  const int boxes = FuzzBoxes().Boxes;
  SendMessage(agent.Handle(), WM_USER, QXM_PRESETLIST, 0);
  Check(FuzzBoxes().Boxes == boxes);
  TStringList lines;
  lines.SetText(bytes);
  const TStringList& items = agent.Presets->Items();
  Check(items.Lines() == lines.Lines());

  const std::int64_t count = items.Count();
  for (const std::int64_t index :
       {std::int64_t{-1}, std::int64_t{0}, count - 1, count, count + 1, std::int64_t{1} << 40}) {
    SendMessage(agent.Handle(), WM_USER, QXM_SELECTPRESET, index);
    const int chosen = agent.Presets->ItemIndex();
    Check(chosen >= -1 && chosen < count);
    if (index >= 0 && index < count)
      Check(chosen == index && agent.Presets->Text() == items[chosen]);
  }
  return 0;
}
