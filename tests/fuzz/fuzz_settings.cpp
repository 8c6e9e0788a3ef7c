// The settings file "kvrt shell.ini" on any bytes: the load either takes
// the file, its values reaching the menu and the options window, or calls
// it broken with its box and ends the program (the user declines the
// rebuild); nothing escapes it.
#include <cstdint>
#include <string>

#include "FuzzShell.h"
#include "FuzzSupport.h"
#include "common/qx_SpecSysProc.h"
#include "shell/QXWin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TQXWin& win = FuzzShellWindow();
  WriteFuzzFile(FuzzProgramFile(SettingsFileName),
                std::string(reinterpret_cast<const char*>(data), size));
  ResetQuitProgramCalled();
  const int boxes = FuzzBoxes().Boxes;
  win.LoadSettings();
  if (QuitProgramCalled()) Check(FuzzBoxes().Boxes > boxes);
  ResetQuitProgramCalled();
  return 0;
}
