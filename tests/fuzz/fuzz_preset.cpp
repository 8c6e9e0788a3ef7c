// The preset loader on any file: the load either applies the preset or
// refuses it with its box or message line, and leaves a configuration the
// pages can show; nothing escapes it. The window is bound to the same
// toolset before every run.
#include <cstdint>
#include <string>

#include "FuzzShell.h"
#include "FuzzSupport.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "shell/QXWin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TQXWin& win = FuzzShellWindow();
  RestoreFuzzToolset(win);
  WriteFuzzFile(FuzzProgramFile("fuzz.qxp"),
                std::string(reinterpret_cast<const char*>(data), size));
  const int boxes = FuzzBoxes().Boxes;
  const bool loaded = win.LoadPresetFile("", "", ToWindowsPath(FuzzProgramFolder()), "fuzz.qxp");
  // A refused file said so.
  Check(loaded || FuzzBoxes().Boxes > boxes);
  return 0;
}
