/*
 * Sets up tests of the agent window without running a shell or real tools. TShellDouble registers
 * a window endpoint under the class name TQXWin. It records every WM_USER message it receives,
 * noting whether the message was sent or posted, and runs any callback keyed by the message code.
 * AgentTest resets the application and points the program folder at its directory dir. It also
 * replaces the process starter with one that records each launch and lets test hooks run while the
 * tool runs and decide how it ends. The destructor undoes these steps and restores the working
 * folder.
 */
#include "AgentFixture.h"

#include <unistd.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>

#include "agent/qx_agentlink.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/text/Cp1251.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/TrayIcon.h"

std::ostream& operator<<(std::ostream& out, const TShellMessage& m) {
  // Prints, for example, "post 5 1", so failed expectations about messages read clearly.
  return out << (m.Sent ? "send " : "post ") << m.Code << " " << m.Value;
}

TShellDouble::TShellDouble() {
  handle_ =
      RegisterWindowEndpoint("TQXWin", "", [this](unsigned msg, std::int64_t w, std::int64_t l) {
        // Other message numbers are ignored and answered with 0.
        if (msg != WM_USER) return std::int64_t{0};
        // InSendMessage tells a sent message from a posted one.
        Received.push_back({InSendMessage(), w, l});
        if (auto it = OnCode.find(w); it != OnCode.end()) it->second(l);
        return std::int64_t{0};
      });
}

TShellDouble::~TShellDouble() { UnregisterWindowEndpoint(handle_); }

AgentTest::AgentTest() {
  char cwd[4096];
  // The working folder is saved so the destructor can change back to it.
  if (getcwd(cwd, sizeof cwd)) savedCwd_ = cwd;
  Application->ResetForTests();
  TTrayIcon::SetTrayAvailableForTests(1);
  SetProgramFolderNative(dir.Native());
  std::filesystem::create_directories(dir.Path() / "tools");
  // The link globals are reset so nothing carries over from an earlier test.
  ShellWnd = 0;
  ShellFound = false;
  StopRequested = false;
  SetProcessStarter([this](const TProcessStart& s) {
    char here[4096];
    TToolStart start;
    start.Program = std::filesystem::path(s.Executable).filename().string();
    // Arguments[0] is the program itself, so only the arguments after it are recorded.
    start.Args.assign(s.Arguments.begin() + 1, s.Arguments.end());
    // Records the folder that is current at launch, or an empty string when it cannot be read.
    start.Cwd = getcwd(here, sizeof here) ? here : "";
    start.Title = s.Title;
    start.ShowMode = s.ShowMode;
    // The tray hint and the compile button's state are captured only after MakeAgent has run.
    if (agent) {
      start.Hint = agent->AgentTray->Hint();
      start.ControlsEnabled = agent->StartCompile->Enabled();
    }
    starts.push_back(start);
    if (whileToolRuns) whileToolRuns(start);
    // Without toolEnds every tool ends with TProcessEnd(true).
    return toolEnds ? toolEnds(start) : TProcessEnd(true);
  });
}

AgentTest::~AgentTest() {
  // The starter is unhooked first, because its lambda captures this.
  SetProcessStarter(nullptr);
  Application->ResetForTests();
  agent = nullptr;
  QXAgentWin = nullptr;
  shell.reset();
  // Messages still queued are processed here so they do not reach the next test.
  DrainPosts();
  SetProgramFolderNative("");
  TTrayIcon::SetTrayAvailableForTests(-1);
  if (!savedCwd_.empty() && chdir(savedCwd_.c_str()) != 0) ADD_FAILURE() << "cwd not restored";
}

void AgentTest::StartShell() { shell = std::make_unique<TShellDouble>(); }

void AgentTest::MakeAgent() {
  // The agent is created through the application and also published in the global QXAgentWin.
  agent = Application->CreateForm<TQXAgentWin>();
  QXAgentWin = agent;
}

void AgentTest::WriteProgramFile(const std::string& name, const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line gets a CRLF ending, the last one included.
  for (const std::string& line : lines) bytes += line + "\r\n";
  dir.Write(name, bytes);
}

void AgentTest::MakeTool(const std::string& name) {
  const auto path = dir.Path() / "tools" / name;
  // A minimal shell script, made executable by its owner, so the tool path exists and can be run.
  std::ofstream(path) << "#!/bin/sh\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::string AgentTest::WinPath(const std::string& relative) const {
  std::string native = dir.Native(relative);
  // A trailing slash in relative is kept, so "tools/" stays a folder path after conversion.
  if (!relative.empty() && relative.back() == '/') native += '/';
  return ToWindowsPath(native);
}

void AgentTest::DrainPosts() {
  // Runs event processing a fixed number of rounds, so messages posted while other posts are
  // handled are delivered too.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

std::vector<std::int64_t> AgentTest::Codes() const {
  std::vector<std::int64_t> codes;
  if (shell)
    for (const auto& m : shell->Received) codes.push_back(m.Code);
  return codes;
}
