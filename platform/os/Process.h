#pragma once
// Starting programs. The agent runs each compile tool as one process and
// waits for it; the programs start the partner program and the game without
// waiting. The first word is found in the current folder, then on PATH (with
// the ".exe" rule of Paths.h); words that are drive paths reach the program
// as native paths. No shell is involved.
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The window show commands the system passes.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// One start, in native form.
struct TProcessStart {
  std::string Executable;              // absolute native path
  std::vector<std::string> Arguments;  // native argv; [0] is the program
  std::string WorkingFolder;           // native; empty: our current folder
  std::string Title;                   // window title (UTF-8) of a terminal
  int ShowMode = SW_SHOWNORMAL;
  bool Wait = false;  // run and wait, else run on its own
};

// How a waited process ended; Started is false when it never ran, and
// Error then says why (the system's error number).
struct TProcessEnd {
  TProcessEnd(bool started = false) : Started(started) {}
  static TProcessEnd NotStarted(int error) {
    TProcessEnd end(false);
    end.Error = error;
    return end;
  }
  bool Started = false;
  int ExitCode = 0;  // its exit status
  int Signal = 0;    // the signal that ended it; 0 when it exited
  int Error = 0;     // why it never ran
  bool Failed() const { return Started && (ExitCode != 0 || Signal != 0); }
};

// Native path of the program a first word names: a word with a folder part
// is taken as it stands, a bare name is looked for in the current folder,
// then in the folders of PATH. Only executable files count. Empty when none.
std::string FindExecutable(const std::string& name);

// A program looked for by its native name in the absolute folders of PATH
// only (never in the current folder); empty when none.
std::string FindProgramOnPath(const std::string& nativeName);

// The native start for a command line; nullopt when it has no words or its
// program cannot be found. Only Executable and Arguments are filled.
std::optional<TProcessStart> PrepareCommandLine(const std::string& commandLine);

// Why FindExecutable finds nothing for name: ENOENT when there is no such
// file, EACCES when there is one that cannot be run.
int FindExecutableError(const std::string& name);

// Starts one process and waits for its end without a time limit, handling
// the messages sent to this program meanwhile (and nothing else). Show mode
// 0: output goes nowhere; 6: in a minimised terminal window titled title
// when a terminal emulator is at hand, run there by our launcher, which
// tells how the tool itself ended (the terminal's own status says nothing
// of it); else as 0; other modes: a normal start. The process leads a
// process group of its own: what it leaves behind is killed when it ends,
// and the whole group dies with this program, however this program ends.
// Not started (at once, with the reason) when the process cannot be
// started; the caller decides whether that is worth a word.
TProcessEnd RunAndWaitForEnd(const std::string& commandLine, const std::string& title,
                             int showMode);
// The same, true when it started.
bool RunAndWait(const std::string& commandLine, const std::string& title, int showMode);

// The waited starts made while one of these lives (a compile run) share the
// helper process that ends a tool's group with this program, instead of
// each starting its own: a process of this program's size is slow to start.
class TWaitedStarts {
 public:
  TWaitedStarts();
  ~TWaitedStarts();
  TWaitedStarts(const TWaitedStarts&) = delete;
  TWaitedStarts& operator=(const TWaitedStarts&) = delete;
};

// Starts a command line without waiting; workingFolder (system form) empty
// keeps ours. Show mode 0 sends the output nowhere; any other mode is a
// normal start, since the programs started this way show their own windows.
bool StartCommandLine(const std::string& commandLine, const std::string& workingFolder,
                      int showMode);
// The same for a program file named as it stands (blanks and all) and its
// parameters as a command-line tail.
bool StartProgram(const std::string& fileName, const std::string& parameters,
                  const std::string& workingFolder, int showMode);

// Tests that need to see the starts put their own starter here; it gets each
// prepared start and says whether it started (and for a waited one, how it
// ended). Empty: the real one.
using TProcessStarter = std::function<TProcessEnd(const TProcessStart&)>;
void SetProcessStarter(TProcessStarter starter);

// The real starter: a fork and exec that hands on nothing but the standard
// handles; waits (handling sent messages) when start.Wait is set.
TProcessEnd StartNativeProcess(const TProcessStart& start);
