/*
 * Builds the shell's main window once per process for the fuzz targets, and lets each run put it
 * back on the fuzz toolset. The first call starts the application, points the program folder at
 * the fuzz folder, writes a minimal wad.cfg and the built-in descriptions, then creates the
 * options, shell and batch windows. It then loads the built-in settings and selects kFuzzToolset.
 * The global lists are pointed at the windows' items only after those windows exist.
 */
#include "FuzzShell.h"

#include <cstdlib>

#include "FuzzSupport.h"
#include "common/qx_GCR.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/PrefWin.h"

TQXWin& FuzzShellWindow() {
  static TQXWin* win = [] {
    StartFuzzApplication();
    // ProgramDir is kept in Windows form, converted from the native folder that
    // StartFuzzApplication just made.
    ProgramDir = ToWindowsPath(FuzzProgramFolder());
    WriteFuzzFile(FuzzProgramFile("wad.cfg"), "noname\r\n{\r\n}\r\n");
    for (const char* name : {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"})
      RestoreBuiltInDescription(ToolsetDescriptionPath(std::string(name) + ".dvn"));
    new TPrefWin;
    auto* shell = new TQXWin;
    new TBatFormWin;
    // BatTemplateList and SettingsList point into the windows' item lists, so they can only be set
    // once those windows exist.
    BatTemplateList = &BatFormWin->BatList->Items();
    shell->Ini->Items().SetText(LoadResourceBytes("EXEFILE", "INI"));
    SettingsList = &shell->Ini->Items();
    shell->DrovanType->SetText(kFuzzToolset);
    shell->SelectToolset(kFuzzToolset, true, false);
    // Setup must finish without a quit or any box; a fault aborts before the first input is tried.
    Check(!QuitProgramCalled() && FuzzBoxes().Boxes == 0);
    // The windows go before the statics they use.
    std::atexit([] { Application->ResetForTests(); });
    return shell;
  }();
  return *win;
}

std::string FuzzProgramFile(const std::string& relative) { return FuzzProgramFolder() + relative; }

void RestoreFuzzToolset(TQXWin& win) {
  // The quit flag is cleared even on the early return, so a quit from the last run does not carry
  // over.
  ResetQuitProgramCalled();
  // Most runs leave the toolset alone, so reselecting is skipped when the combo still names it.
  if (win.DrovanType->Text() == kFuzzToolset) return;
  win.DrovanType->SetText(kFuzzToolset);
  win.SelectToolset(kFuzzToolset, true, false);
  Check(!QuitProgramCalled());
}

// Made before the first input, so that what Qt and the font libraries keep
// for good is not taken for a leak of one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzShellWindow();
  return 0;
}
