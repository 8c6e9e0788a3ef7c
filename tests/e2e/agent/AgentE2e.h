#pragma once
// Whole-program tests of the agent: a fresh program folder holding a copy of
// the real QXAgent, substitute tools in their own folder, a private message
// folder, trace and dialog script, and qxmsg playing the shell. Every child
// runs in its own process group, killed with whatever it started when the
// test ends. Waits are for conditions, each with a generous bound.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeTool.h"

inline constexpr int kWaitMs = 60000;

// Polls until done() or the bound; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
std::vector<std::string> ReadLines(const std::filesystem::path& file);

class TChild {
 public:
  // argv[0] is the program's path; stdout and stderr go to outFile.
  TChild(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
         const std::vector<std::pair<std::string, std::string>>& env,
         const std::filesystem::path& outFile);
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  pid_t Pid() const { return pid_; }
  // True once it has ended (reaped); its exit code then in ExitCode().
  bool Ended();
  bool WaitEnded(int timeoutMs = kWaitMs);
  int ExitCode() const { return exitCode_; }
  // Its current folder, read from /proc.
  std::string Cwd() const;
  void Kill();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
};

class AgentE2eTest : public testing::Test {
 protected:
  AgentE2eTest();
  ~AgentE2eTest() override;

  // Windows form of a native path ("Z:\..." under the root).
  static std::string Win(const std::filesystem::path& native);
  // Writes a file of lines joined by CR LF (the tests use ASCII text only).
  static void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

  // qxmsg listening as the shell's window; waits for it to be ready.
  void StartShell(const std::vector<std::string>& rules = {});
  // The messages the shell received (its lines after "ready").
  std::vector<std::string> ShellLines() const;
  bool WaitShellLine(const std::string& line, std::size_t count = 1);

  std::unique_ptr<TChild> StartAgent(const std::string& name = "agent");
  // Until an agent window carries its title (its start-up is done).
  bool WaitAgentTitled();
  // qxmsg run to its end; false when it did not end within the bound.
  bool Qxmsg(const std::vector<std::string>& args, int* exitCode = nullptr, std::string* output = nullptr,
             int timeoutMs = kWaitMs);

  // Trace lines of one process, fields 3..7 (direction kind code argument depth).
  std::vector<std::string> TraceOf(pid_t pid) const;
  std::vector<TFakeToolCall> ToolCalls() const { return ReadFakeToolCalls(record_.string()); }
  std::vector<std::string> DialogLog() const;
  std::string Diagnostics() const;

  std::filesystem::path root, prog, tools, maps;

 private:
  std::vector<std::pair<std::string, std::string>> Env() const;
  std::filesystem::path trace_, script_, record_, shellOut_;
  std::unique_ptr<TChild> shell_;
  int runs_ = 0;
};
