#pragma once
// A main window, an options window and the batch-template editor on a
// fresh program folder, with scripted boxes, a temporary desktop home for
// the registrations and the built-in settings file at hand.
#include <gtest/gtest.h>

#include <string>

#include "common/qx_GCR.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "platform/os/Paths.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/PrefWin.h"
#include "support/EnvScope.h"
#include "support/TestSupport.h"
#include "support/shell/ShellState.h"

class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    envVars.Set("HOME", home.Native());
    envVars.Set("XDG_DATA_HOME", home.Native("data"));
    envVars.Set("XDG_CONFIG_HOME", home.Native("config"));
    ResetShellState();
    ProgramDir = ToWindowsPath(prog.Native());
    // A group to read whenever a test ticks the CSG wadconfig box.
    prog.Write("wad.cfg", "noname\r\n{\r\n}\r\n");
    prefWin = new TPrefWin;
    win = new TQXWin;
    batWin = new TBatFormWin;
  }
  ~ShellTest() override {
    SettingsList = nullptr;
    delete batWin;
    delete win;
    delete prefWin;
    Application->ResetForTests();
    ResetShellState();
  }

  static std::string BuiltIn() { return LoadResourceBytes("EXEFILE", "INI"); }
  // The built-in file with one line replaced (or dropped when line is empty).
  static std::string BuiltInWith(const std::string& key, const std::string& line) {
    return With(BuiltIn(), key, line);
  }
  static std::string With(std::string text, const std::string& key, const std::string& line) {
    const std::size_t at = text.find("\r\n" + key + "=");
    if (at == std::string::npos) return text;
    const std::size_t end = text.find("\r\n", at + 2);
    text.replace(at, end - at, line.empty() ? std::string() : "\r\n" + line);
    return text;
  }
  void WriteSettings(const std::string& bytes) { prog.Write("kvrt shell.ini", bytes); }
  std::string ReadSettings() const { return prog.Read("kvrt shell.ini"); }
  bool SettingsExist() const { return std::filesystem::exists(prog.Path() / "kvrt shell.ini"); }

  TTempDir home;
  TTempDir prog;
  TEnvScope envVars;
  TScriptedEnvironment env;
  TPrefWin* prefWin = nullptr;
  TQXWin* win = nullptr;
  TBatFormWin* batWin = nullptr;
};
