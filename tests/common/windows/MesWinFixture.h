#pragma once
// A message window for one test: scripted boxes, recorded sounds with the
// event sounds switched on, a temporary program folder and fresh counters.
#include <gtest/gtest.h>

#include <string>

#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/text/StringList.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StatusBar.h"
#include "support/SoundRecorder.h"
#include "support/TestSupport.h"

class MesWinTest : public testing::Test {
 protected:
  void SetUp() override {
    Settings.SetText("USESOUNDS=1\nSOUND0=error.wav\nSOUND1=warning.wav\n");
    SettingsList = &Settings;
    savedConfirm_ = ConfirmOptions;
    ConfirmOptions = "0000000";
    MainLeftSaved = 0;
    Win = MakeWindow();
  }

  void TearDown() override {
    delete Win;
    Win = nullptr;
    SettingsList = nullptr;
    LogMemo = nullptr;
    ErrorMemo = nullptr;
    ConfirmOptions = savedConfirm_;
    StartupMessageRecorder().Lines.clear();
    Application->ResetForTests();
  }

  static TMessageWin* MakeWindow() {
    auto* win = new TMessageWin;
    win->DoCreate();
    win->ClearMessages();
    return win;
  }

  // The system's name of a file in the temporary folder.
  std::string File(const std::string& name) const { return ToWindowsPath(Temp.Native(name)); }

  std::string Panel(int i) const { return Win->StatusBar->Panels(i).Text(); }
  std::string Line(int i) const { return Win->MessageList->Lines().Get(i); }
  TColor LineColour(int i) const { return Win->MessageList->ParagraphFormat(i).Color; }

  TScriptedEnvironment Env;
  TSoundRecorder Sounds;
  TTempDir Temp;
  TStringList Settings;
  TMessageWin* Win = nullptr;

 private:
  std::string savedConfirm_;
};
