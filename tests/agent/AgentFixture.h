#pragma once
// An agent window made afresh for each test, with a shell window of this
// process that records what it is sent and can answer, and a process
// starter that records each tool start with the agent's state at that
// moment instead of running anything.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "agent/TQXAgentWin.h"
#include "platform/os/Process.h"
#include "platform/os/WindowMessages.h"
#include "support/TestSupport.h"

struct TShellMessage {
  bool Sent = false;
  std::int64_t Code = 0;
  std::int64_t Value = 0;
  bool operator==(const TShellMessage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TShellMessage& m);
inline TShellMessage Sent(std::int64_t code, std::int64_t value = 0) { return {true, code, value}; }
inline TShellMessage Posted(std::int64_t code, std::int64_t value = 0) {
  return {false, code, value};
}

// The shell's main window, played by the test.
class TShellDouble {
 public:
  TShellDouble();
  ~TShellDouble();
  HWND Handle() const { return handle_; }
  std::vector<TShellMessage> Received;
  // Runs after the message is recorded, before a send returns.
  std::map<std::int64_t, std::function<void(std::int64_t value)>> OnCode;

 private:
  HWND handle_ = 0;
};

// One tool start as the agent asked for it.
struct TToolStart {
  std::string Program;            // file name of the executable
  std::vector<std::string> Args;  // after the program
  std::string Cwd;                // native
  std::string Title;              // UTF-8
  int ShowMode = -1;
  std::string Hint;             // the tray hint then (CP1251)
  bool ControlsEnabled = true;  // StartCompile then
};

class AgentTest : public testing::Test {
 protected:
  AgentTest();
  ~AgentTest() override;

  // The shell window first (when wanted), then the agent, as at a start
  // where the shell runs.
  void StartShell();
  void MakeAgent();
  // Writes a file of the program folder, lines in CP1251 joined by CR LF.
  void WriteProgramFile(const std::string& name, const std::vector<std::string>& lines);
  // An executable file in the tools folder (never run: the starter stands in).
  void MakeTool(const std::string& name);
  // Windows form of a path under the temporary folder.
  std::string WinPath(const std::string& relative) const;
  // Handles the posts waiting in this process.
  void DrainPosts();
  std::vector<std::int64_t> Codes() const;

  TScriptedEnvironment env;
  TTempDir dir;
  std::unique_ptr<TShellDouble> shell;
  TQXAgentWin* agent = nullptr;
  std::vector<TToolStart> starts;
  // Runs inside each recorded start (a tool "running").
  std::function<void(const TToolStart&)> whileToolRuns;
  // How each recorded start ends; empty: it ran and exited with 0.
  std::function<TProcessEnd(const TToolStart&)> toolEnds;

 private:
  std::string savedCwd_;
};
