// The toolset description with the binding of the five tool pages on any
// bytes: the selection either binds every page to the blocks the file holds
// or says it cannot, with its box, and ends the program; nothing escapes it.
// The first byte chooses the binding with defaults (odd) or without.
#include <cstdint>
#include <string>

#include "FuzzShell.h"
#include "FuzzSupport.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  TQXWin& win = FuzzShellWindow();
  const bool defaults = (data[0] & 1) != 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  WriteFuzzFile(FuzzProgramFile("Drovans/FUZZ.dvn"), bytes);

  ResetQuitProgramCalled();
  const int boxes = FuzzBoxes().Boxes;
  win.SelectToolset("FUZZ", defaults, false);
  if (QuitProgramCalled()) {
    Check(FuzzBoxes().Boxes > boxes);
    ResetQuitProgramCalled();
    return 0;
  }
  // Bound: the tool lists hold the file's blocks.
  const std::array<TStringList, 6> blocks = ReadToolBlocks(win.CONFIG->Items());
  for (int tool = 1; tool <= 5; ++tool)
    Check(win.ToolCfgLists[tool]->Items().Lines() == blocks[tool].Lines());
  Check(DescriptionFormatVer == win.CONFIG->Items().Values("Formatver"));
  return 0;
}
