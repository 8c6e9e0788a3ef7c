#pragma once
// A main window bound to a built-in toolset, with the settings of the
// built-in file in memory and a folder for preset files.
#include <string>

#include "ShellFixture.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "shell/toolsets/ToolsetDescription.h"

class PresetTest : public ShellTest {
 protected:
  PresetTest() {
    for (const char* name : {"QTOOLS", "KVRT 2.5.3-1.6", "KVRT 2.5.3-1.6.1", "KVRT 2.5.3-1.7"})
      RestoreBuiltInDescription(ToolsetDescriptionPath(std::string(name) + ".dvn"));
    win->Ini->Items().SetText(BuiltIn());
  }
  void Select(const std::string& name, bool setDefaults = true) {
    win->DrovanType->SetText(name);
    win->SelectToolset(name, setDefaults, false);
  }
  // The Windows form of a folder below the program folder.
  std::string Folder(const std::string& relative) const { return ProgramDir + relative; }
  std::string ReadPreset(const std::string& relative) const { return prog.Read(relative); }
};
