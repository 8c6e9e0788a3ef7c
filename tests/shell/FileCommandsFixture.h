#pragma once
// A main window bound to a toolset, with its settings loaded from the
// program folder (so that the recent files reach the file) and an
// untitled configuration on screen.
#include <string>

#include "PresetFixture.h"
#include "common/qx_GCR.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"

class FileCommandsTest : public PresetTest {
 protected:
  FileCommandsTest() {
    WriteSettings(BuiltIn());
    win->LoadSettings();
    win->InitControlTables();
    Select("QTOOLS");
    win->DefaultCompilePathes();
    CurrentPresetName = "Безымянный"_cp;
    PresetIsBat = false;
    LastPreset.clear();
    // The agent's requests are taken once the start-up is over.
    StartupCompleted = true;
    LastOpenDir = ProgramDir;
    LastSaveDir = ProgramDir;
    ConfigModified = false;
  }
  ~FileCommandsTest() override {
    EXPECT_EQ(env.Dialogs.AnswersLeft(), 0u);
    BatTemplateList = nullptr;
  }

  // A full preset of the configuration on screen, written as NAME in the
  // program folder; its Windows path.
  std::string WritePreset(const std::string& name) {
    EXPECT_TRUE(win->SaveFullPreset("Безымянный"_cp, ProgramDir, name, false));
    return ProgramDir + name;
  }
  std::string Recent(int i) const { return win->FileItems[i]->Caption(); }
  const TShownBox& LastBox() const { return env.Dialogs.Shown().back(); }
};
