#pragma once
// Whole-program tests of the agent: a fresh program folder holding a copy of
// the real QXAgent, substitute tools in their own folder, a private message
// folder, trace and dialog script, and qxmsg playing the shell.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/FakeTool.h"

class AgentE2eTest : public testing::Test {
 protected:
  AgentE2eTest();
  ~AgentE2eTest() override;
  // Ends whatever still runs from the test's folder (the agent the shell
  // started lives in a session of its own, out of reach of the group kill)
  // and fails the test when some program is left.
  void TearDown() override;

  // Windows form of a native path ("Z:\..." under the root).
  static std::string Win(const std::filesystem::path& native);
  // Writes a file of lines joined by CR LF (the tests use ASCII text only).
  static void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

  // qxmsg listening as the shell's window; waits for it to be ready.
  void StartShell(const std::vector<std::string>& rules = {});
  // The messages the shell received (its lines after "ready").
  std::vector<std::string> ShellLines() const;
  bool WaitShellLine(const std::string& line, std::size_t count = 1);

  // Started in cwd, by default the program folder.
  std::unique_ptr<TChild> StartAgent(const std::string& name = "agent",
                                     const std::filesystem::path& cwd = {});
  // Until an agent window carries its title (its start-up is done).
  bool WaitAgentTitled();
  // qxmsg run to its end; false when it did not end within the bound.
  bool Qxmsg(const std::vector<std::string>& args, int* exitCode = nullptr,
             std::string* output = nullptr, int timeoutMs = kWaitMs);

  // Trace lines of one process, fields 3..7 (direction kind code argument depth).
  std::vector<std::string> TraceOf(pid_t pid) const;
  std::vector<TFakeToolCall> ToolCalls() const { return ReadFakeToolCalls(record_.string()); }
  std::vector<std::string> DialogLog() const;
  std::string Diagnostics() const;

  std::filesystem::path root, prog, tools, maps;

 private:
  TEnvironment Env() const;
  std::filesystem::path trace_, script_, record_, shellOut_;
  std::unique_ptr<TListener> shell_;
  int runs_ = 0;
};
