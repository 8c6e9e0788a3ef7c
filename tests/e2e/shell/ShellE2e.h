#pragma once
// Whole-program tests of the shell: the real QXpro and QXAgent in a fresh
// program folder, with a private message folder, the IPC trace, scripted
// boxes, a sound log and a temporary desktop home.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Bounded wait, generous for a loaded machine.
inline constexpr int kWaitMs = 60000;
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// A program started in its own process group; killed with it at the end.
class TChild {
 public:
  TChild(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
         const std::vector<std::pair<std::string, std::string>>& env,
         const std::filesystem::path& outFile);
  ~TChild();
  pid_t Pid() const { return pid_; }
  bool Ended();
  bool WaitEnded(int timeoutMs = kWaitMs);
  int ExitCode() const { return exitCode_; }
  void Signal(int sig);
  void Kill();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
};

// One line of the IPC trace.
struct TTraceLine {
  std::string Program;
  pid_t Pid = 0;
  std::string Direction, Kind;
  int Code = 0;
  int Depth = 0;
  std::string Text() const { return Program + " " + Direction + " " + Kind + " " + std::to_string(Code); }
};

class ShellE2eTest : public testing::Test {
 protected:
  ShellE2eTest();
  ~ShellE2eTest() override;

  std::unique_ptr<TChild> StartShell(const std::string& name, const std::vector<std::string>& answers);
  std::unique_ptr<TChild> StartAgent();
  // The trace lines, in order, as "QXpro out send 7".
  std::vector<TTraceLine> Trace() const;
  std::vector<std::string> TraceTexts() const;
  bool WaitTrace(const std::string& text, std::size_t count = 1);
  // The boxes a shell started as name showed (log of its dialog script).
  std::vector<std::string> Boxes(const std::string& name) const;
  std::vector<std::string> Sounds() const { return ReadLines(root / "sounds"); }
  bool AgentWindowExists();
  std::string BuiltInSettings() const;
  void WriteFile(const std::filesystem::path& file, const std::string& bytes) const;
  std::string ReadFile(const std::filesystem::path& file) const;
  std::string Diagnostics() const;

  std::filesystem::path root, prog;

 private:
  std::vector<std::pair<std::string, std::string>> Env(const std::string& name) const;
  int runs_ = 0;
};
