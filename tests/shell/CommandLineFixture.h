/*
 * Prepares a main window for building tool command lines: Bind takes a built-in toolset by name,
 * puts its executable into each tool's path field and fills the map, game and after-compile
 * fields. For the fixture's life the batch template points at the batch window's list.
 */
#pragma once
// A main window bound to a built-in toolset with the toolset's executables,
// a map and the game fields filled in, and the batch template in place.
#include <array>

#include "ToolPagesFixture.h"
#include "common/qx_GCR.h"

struct TToolsetFiles {
  const char* Toolset;
  // Slot 0 is unused, so indices match tool numbers 1 to 5.
  std::array<const char*, 6> Exe;  // 1..5
};

inline const TToolsetFiles kBuiltInToolsets[] = {
    {"QTOOLS", {"", "qcsg.exe", "qbsp2.exe", "vis.exe", "netvis.exe", "qrad.exe"}},
    {"KVRT 2.5.3-1.6", {"", "hlcsg.exe", "hlbsp.exe", "hlvis.exe", "netvis.exe", "hlrad.exe"}},
    {"KVRT 2.5.3-1.6.1", {"", "hlcsg.exe", "hlbsp.exe", "hlvis.exe", "netvis.exe", "hlrad.exe"}},
    {"KVRT 2.5.3-1.7", {"", "hlcsg.exe", "hlbsp.exe", "hlvis.exe", "netvis.exe", "hlrad.exe"}},
};

class CommandLineTest : public ToolPagesTest {
 protected:
  CommandLineTest() { BatTemplateList = &batWin->BatList->Items(); }
  // Cleared so the global no longer points into the window once the fixture is gone.
  ~CommandLineTest() override { BatTemplateList = nullptr; }

  void Bind(const TToolsetFiles& files) {
    BindBuiltIn(files.Toolset);
    const std::array<TEdit*, 6> fields = {nullptr,      win->CSGpath,    win->BSPpath,
                                          win->VISpath, win->NETVISpath, win->RADpath};
    // fields[0] is null and never read, since the loop starts at 1.
    for (int tool = 1; tool <= 5; ++tool) fields[tool]->SetText(files.Exe[tool]);
    win->FMAPpath->SetText("C:\\maps\\de_x.map");
    win->HLpath->SetText("C:\\Games\\Half-Life");
    win->HLEXEpath->SetText("C:\\Games\\Half-Life\\hl.exe");
    win->HLparams->SetText("+map %mapfile% -console");
    win->AfterCompile->SetItemIndex(0);
  }
  // Batch passes false and Plan passes true as the second argument.
  std::string Batch(int tool) { return win->BuildToolCommandLine(tool, false); }
  std::string Plan(int tool) { return win->BuildToolCommandLine(tool, true); }
};
