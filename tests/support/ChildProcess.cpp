/*
 * Test helpers that start programs with fork and execv, each in its own process group, with output
 * appended to a file and standard input on /dev/null. Other helpers poll files and /proc every 20
 * ms until a condition holds or a timeout passes. TChild owns one child: Ended reaps it without
 * blocking, Kill signals its whole group and reaps it, and the destructor calls Kill. TListener
 * runs the listen command of the given qxmsg path through a TChild; the first output line starting
 * with "ready " is its handshake, and the lines after it are what it heard.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

// The condition is checked before the deadline, so one that already holds returns true even with a
// timeout of 0.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

bool WaitForLine(const std::function<std::vector<std::string>()>& lines, const std::string& line,
                 std::size_t count) {
  return WaitUntil([&] {
    const std::vector<std::string> now = lines();
    // Repeats count, so with count 2 the wait lasts until the line has appeared twice.
    return static_cast<std::size_t>(std::count(now.begin(), now.end(), line)) >= count;
  });
}

std::vector<std::string> ReadLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Dropping a trailing carriage return lets CRLF and LF files compare alike; a file that cannot
    // be opened gives no lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteWholeFile(const fs::path& file, const std::string& bytes) {
  // Writing beside the file and renaming it means a reader polling the file sees either the old
  // contents or all of the new ones.
  const fs::path temp = file.string() + ".new";
  std::ofstream(temp, std::ios::binary | std::ios::trunc) << bytes;
  fs::rename(temp, file);
}

void LinkOrCopy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // A hard link fails across file systems or onto an existing name; the copy then overwrites the
  // target.
  fs::create_hard_link(from, to, ec);
  if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

fs::path MakeTestRoot(const std::string& prefix) {
  std::string base = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp fills in the XXXXXX in place; canonical resolves symlinks so the root matches the
  // resolved paths that /proc exe links show.
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp");
  return fs::canonical(base);
}

std::vector<pid_t> ProgramsUnder(const fs::path& folder) {
  // The trailing slash keeps a folder /tmp/a from matching programs under /tmp/ab.
  const std::string prefix = folder.string() + "/";
  std::vector<pid_t> pids;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    // A program that has ended (a zombie) has no executable any more.
    std::error_code linkError;
    // The link cannot be read for processes of other users either, and those are skipped the same
    // way.
    const std::string exe = fs::read_symlink(entry.path() / "exe", linkError).string();
    if (!linkError && exe.rfind(prefix, 0) == 0)
      pids.push_back(static_cast<pid_t>(std::stol(name)));
  }
  return pids;
}

bool EndProgramsUnder(const fs::path& folder, int timeoutMs) {
  return WaitUntil(
      [&] {
        const std::vector<pid_t> left = ProgramsUnder(folder);
        // A killed program counts as gone once it is a zombie; its parent
        // reaps it (a TChild, or init for one started in its own session).
        for (const pid_t pid : left) kill(pid, SIGKILL);
        return left.empty();
      },
      timeoutMs);
}

TEnvironment ChildEnvironment(const fs::path& ipcDir, const fs::path& trace,
                              const fs::path& dialogScript) {
  return {{"QX_IPC_DIR", ipcDir.string()},
          {"QX_IPC_TRACE", trace.string()},
          {"QX_SCRIPTED_DIALOGS", dialogScript.string()},
          {"QT_QPA_PLATFORM", "offscreen"}};
}

TChild::TChild(const std::vector<std::string>& argv, const fs::path& cwd, const TEnvironment& env,
               const fs::path& outFile) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Its own group lets Kill reach everything the program starts, by signalling the negative pid.
    setpgid(0, 0);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int in = open("/dev/null", O_RDONLY);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    if (in >= 0) dup2(in, 0);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // Exit code 126 marks a failed chdir and 127 an execv that returned; execv does not search
    // PATH, so argv[0] must be a path.
    if (chdir(cwd.c_str()) != 0) _exit(126);
    execv(args[0], args.data());
    _exit(127);
  }
  // Both sides set the group, so it stands whichever runs first.
  if (pid_ > 0) setpgid(pid_, pid_);
}

TChild::~TChild() { Kill(); }

bool TChild::Ended() {
  if (ended_ || pid_ <= 0) return true;
  int status = 0;
  // waitpid gives 0 while the child runs and -1 on error; both leave it counted as running.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  ended_ = true;
  // A child ended by a signal reports 128 plus its number, so SIGKILL gives 137.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

bool TChild::WaitEnded(int timeoutMs) {
  return WaitUntil([this] { return Ended(); }, timeoutMs);
}

// Empty when the process no longer exists.
std::string TChild::Cwd() const {
  std::error_code ec;
  return fs::read_symlink("/proc/" + std::to_string(pid_) + "/cwd", ec).string();
}

void TChild::Signal(int sig) {
  // Once the child has been reaped its pid may belong to another process, so nothing is sent.
  if (pid_ > 0 && !ended_) kill(pid_, sig);
}

void TChild::Kill() {
  if (pid_ <= 0) return;
  // The whole group: what the program started goes with it.
  kill(-pid_, SIGKILL);
  if (!ended_) {
    int status = 0;
    // Waiting for the child after the kill leaves no zombie behind.
    waitpid(pid_, &status, 0);
    ended_ = true;
  }
}

bool RunToEnd(const std::vector<std::string>& argv, const fs::path& cwd, const TEnvironment& env,
              const fs::path& outFile, int* exitCode, int timeoutMs) {
  TChild child(argv, cwd, env, outFile);
  // On a timeout the child's destructor kills its group before false is returned.
  if (!child.WaitEnded(timeoutMs)) return false;
  if (exitCode) *exitCode = child.ExitCode();
  return true;
}

std::vector<TTraceLine> ReadTrace(const fs::path& file) {
  std::vector<TTraceLine> lines;
  for (const std::string& text : ReadLines(file)) {
    std::istringstream in(text);
    TTraceLine line;
    // A line that does not yield all seven fields is skipped.
    if (in >> line.Program >> line.Pid >> line.Direction >> line.Kind >> line.Code >>
        line.Argument >> line.Depth)
      lines.push_back(line);
  }
  return lines;
}

namespace {

std::vector<std::string> WithQxmsg(const std::string& qxmsgPath,
                                   const std::vector<std::string>& listenArgs) {
  std::vector<std::string> argv{qxmsgPath, "listen"};
  argv.insert(argv.end(), listenArgs.begin(), listenArgs.end());
  return argv;
}

}  // namespace

TListener::TListener(const std::string& qxmsgPath, const std::vector<std::string>& listenArgs,
                     const fs::path& cwd, const TEnvironment& env, const fs::path& outFile)
    : out_(outFile), child_(WithQxmsg(qxmsgPath, listenArgs), cwd, env, outFile) {}

bool TListener::WaitReady() {
  return WaitUntil([this] {
    const std::vector<std::string> lines = ReadLines(out_);
    return !lines.empty() && lines[0].rfind("ready ", 0) == 0;
  });
}

std::vector<std::string> TListener::Lines() const {
  std::vector<std::string> lines = ReadLines(out_);
  // The first line is the handshake, so it is dropped whether or not it reads "ready" yet.
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

bool TListener::WaitLine(const std::string& line, std::size_t count) const {
  return WaitForLine([this] { return Lines(); }, line, count);
}
