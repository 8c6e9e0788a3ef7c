#pragma once
// Whole-program test support: real programs started as children, each in its
// own process group and killed with whatever it started when its owner goes;
// waits for conditions, each with a generous bound; the files the children
// write (output, IPC trace) read back; qxmsg listening as a partner window.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Bounded wait, generous for a loaded machine.
inline constexpr int kWaitMs = 60000;

// Polls until done() or the bound; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
// Until lines() holds line (exactly) count times.
bool WaitForLine(const std::function<std::vector<std::string>()>& lines, const std::string& line,
                 std::size_t count = 1);

// The file's lines without their CR; none when it does not exist.
std::vector<std::string> ReadLines(const std::filesystem::path& file);
std::string ReadWholeFile(const std::filesystem::path& file);
// Written under another name and renamed, so a child never reads half of it.
void WriteWholeFile(const std::filesystem::path& file, const std::string& bytes);
// A hard link where the file system allows one, else a copy.
void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to);
// A fresh folder under the system's temporary folder, named prefix-XXXXXX,
// as its canonical path.
std::filesystem::path MakeTestRoot(const std::string& prefix);

// The running programs whose executable lies in folder or below it (a
// program a test started from its folder, or one that program started on
// its own, as the shell starts the agent in a session of its own).
std::vector<pid_t> ProgramsUnder(const std::filesystem::path& folder);
// Kills them, and whatever they start meanwhile, until none is left;
// false when some is still there after the bound.
bool EndProgramsUnder(const std::filesystem::path& folder, int timeoutMs = kWaitMs);

using TEnvironment = std::vector<std::pair<std::string, std::string>>;
// What every child of a whole-program test gets: the private message folder,
// the IPC trace, its dialog script, no display.
TEnvironment ChildEnvironment(const std::filesystem::path& ipcDir,
                              const std::filesystem::path& trace,
                              const std::filesystem::path& dialogScript);

class TChild {
 public:
  // argv[0] is the program's path; stdin is /dev/null, stdout and stderr
  // are appended to outFile; env is added to the test's own environment.
  TChild(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
         const TEnvironment& env, const std::filesystem::path& outFile);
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
  // To the program alone, not its group.
  void Signal(int sig);
  // The whole group.
  void Kill();

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = -1;
};

// Runs a program to its end; false when it did not end within the bound.
bool RunToEnd(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
              const TEnvironment& env, const std::filesystem::path& outFile,
              int* exitCode = nullptr, int timeoutMs = kWaitMs);

// One line of the IPC trace (format in platform/os/WindowMessages.h).
struct TTraceLine {
  std::string Program;
  pid_t Pid = 0;
  std::string Direction, Kind;
  long long Code = 0;
  long long Argument = 0;
  int Depth = 0;
  // "QXpro out send 7"
  std::string Text() const {
    return Program + " " + Direction + " " + Kind + " " + std::to_string(Code);
  }
};
// The trace's lines in order; none when there is no trace yet.
std::vector<TTraceLine> ReadTrace(const std::filesystem::path& file);

// qxmsg listening as a window (qxmsg listen CLASS TITLE RULE...), in place of
// a partner program; its lines tell what the window received.
class TListener {
 public:
  // listenArgs: CLASS, TITLE and the rules, as qxmsg takes them.
  TListener(const std::string& qxmsgPath, const std::vector<std::string>& listenArgs,
            const std::filesystem::path& cwd, const TEnvironment& env,
            const std::filesystem::path& outFile);

  // Until its window is registered.
  bool WaitReady();
  // What it printed after "ready": "send CODE VALUE", "post CODE VALUE",
  // "answer CODE RESULT".
  std::vector<std::string> Lines() const;
  bool WaitLine(const std::string& line, std::size_t count = 1) const;
  TChild& Child() { return child_; }

 private:
  std::filesystem::path out_;
  TChild child_;
};
