#pragma once
// A main window in its program folder with a map, the tools and an output
// folder, a recording agent window that says it is ready, and process
// starts, power-off requests and close requests recorded instead of done.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "CommandLineFixture.h"
#include "common/qx_Dialogs.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "platform/os/Paths.h"
#include "platform/os/PowerOff.h"
#include "platform/os/Process.h"
#include "support/SoundRecorder.h"

class CompileProgressTest : public CommandLineTest {
 protected:
  CompileProgressTest() {
    Bind(kBuiltInToolsets[3]);
    before = std::filesystem::current_path();
    ProgramTitle = "KVRT SHELL Professional";
    std::filesystem::current_path(prog.Path());
    MainWnd = win->Handle();
    std::filesystem::create_directory(prog.Path() / "maps");
    std::filesystem::create_directory(prog.Path() / "out");
    std::filesystem::create_directory(prog.Path() / "tools");
    std::filesystem::create_directory(prog.Path() / "game");
    prog.Write("game/hl.exe", "");
    std::filesystem::permissions(prog.Path() / "game" / "hl.exe",
                                 std::filesystem::perms::owner_all);
    prog.Write("maps/de_x.map", "{}\r\n");
    for (const char* exe : {"hlcsg.exe", "hlbsp.exe", "hlvis.exe", "hlrad.exe"})
      prog.Write(std::string("tools/") + exe, "");
    win->FMAPpath->SetText(ProgramDir + "maps\\de_x.map");
    win->DrovanPath->SetText(ProgramDir + "tools");
    win->FBSPpath->SetText(ProgramDir + "out");
    agent = RegisterWindowEndpoint("TQXAgentWin", "KVRT SHELL Agent",
                                   [this](unsigned, std::int64_t code, std::int64_t value) {
                                     received.push_back({code, value});
                                     return std::int64_t{0};
                                   });
    AgentWnd = agent;
    Send(QXM_AGENTREADY, 0);
    SetPowerOffRequest([this] { return ++powerOffs, true; });
    SetProcessStarter([this](const TProcessStart& start) {
      starts.push_back(start);
      return true;
    });
    // Refused, so the window under test stays.
    win->OnCloseQuery = [this](TComponent*, bool& canClose) {
      ++closeRequests;
      canClose = false;
    };
  }
  ~CompileProgressTest() override {
    SetProcessStarter({});
    SetPowerOffRequest({});
    if (agent != 0) UnregisterWindowEndpoint(agent);
    AgentWnd = 0;
    MainWnd = 0;
    ProgramTitle.clear();
    std::filesystem::current_path(before);
  }
  void Send(int code, int value) {
    TMessage m{WM_USER, code, value, 0};
    win->WMUser(m);
  }
  void Start() {
    win->StartCompile(false);
    ASSERT_TRUE(win->CompileRunning);
    env.Messages.Lines.clear();
  }
  // The finish sound switched on, in a file of its own for a recorder to
  // name; returns its path.
  std::string UseFinishSound() {
    prog.Write("done.wav", TinyWaveFile());
    SettingsList = &win->Ini->Items();
    SettingsList->SetValue("USESOUNDS", "1");
    SettingsList->SetValue("SOUND2", ProgramDir + "done.wav");
    return ProgramDir + "done.wav";
  }
  // The map's reports as a tool leaves them.
  void WriteOutputs(std::initializer_list<const char*> exts) {
    for (const char* ext : exts)
      prog.Write(std::string("maps/de_x") + ext, std::string("new") + ext + "\r\n");
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& line : env.Messages.Lines) texts.push_back(line.Text);
    return texts;
  }
  bool HasLine(const std::string& text) const {
    for (const auto& line : env.Messages.Lines)
      if (line.Text == text) return true;
    return false;
  }

  std::filesystem::path before;
  HWND agent = 0;
  int powerOffs = 0;
  int closeRequests = 0;
  std::vector<TProcessStart> starts;
  // What the agent was sent or posted, as code and value.
  std::vector<std::pair<std::int64_t, std::int64_t>> received;
};
