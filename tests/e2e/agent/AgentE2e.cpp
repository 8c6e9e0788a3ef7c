#include "AgentE2e.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::vector<std::string> ReadLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

TChild::TChild(const std::vector<std::string>& argv, const fs::path& cwd,
               const std::vector<std::pair<std::string, std::string>>& env, const fs::path& outFile) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    const int in = open("/dev/null", O_RDONLY);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    if (in >= 0) dup2(in, 0);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    execv(args[0], args.data());
    _exit(127);
  }
  if (pid_ > 0) setpgid(pid_, pid_);
}

TChild::~TChild() { Kill(); }

bool TChild::Ended() {
  if (ended_ || pid_ <= 0) return true;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  ended_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

bool TChild::WaitEnded(int timeoutMs) {
  return WaitUntil([this] { return Ended(); }, timeoutMs);
}

std::string TChild::Cwd() const {
  std::error_code ec;
  return fs::read_symlink("/proc/" + std::to_string(pid_) + "/cwd", ec).string();
}

void TChild::Kill() {
  if (pid_ <= 0) return;
  // The whole group: the tools the agent started go with it.
  kill(-pid_, SIGKILL);
  if (!ended_) {
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
  }
}

namespace {

void LinkOrCopy(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_hard_link(from, to, ec);
  if (ec) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

}  // namespace

AgentE2eTest::AgentE2eTest() {
  std::string base = (fs::temp_directory_path() / "qx-e2e-agent-XXXXXX").string();
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp");
  root = fs::canonical(base);
  prog = root / "prog";
  tools = root / "tools";
  maps = root / "maps";
  for (const fs::path& p : {prog, tools, maps}) fs::create_directory(p);
  LinkOrCopy(QXAGENT_PATH, prog / "QXAgent");
  for (const char* tool : {"hlcsg", "hlbsp", "hlvis", "hlrad", "hl", "util", "REM", "SET"})
    LinkOrCopy(FAKETOOL_PATH, tools / tool);
  trace_ = root / "trace";
  script_ = root / "dialogs";
  record_ = root / "record";
  shellOut_ = root / "shell.out";
  WriteLines(script_, {});
}

AgentE2eTest::~AgentE2eTest() {
  shell_.reset();
  if (HasFailure()) std::cerr << Diagnostics();
  std::error_code ec;
  fs::remove_all(root, ec);
}

std::string AgentE2eTest::Win(const fs::path& native) {
  std::string path = "Z:" + native.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

void AgentE2eTest::WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  const fs::path temp = file.string() + ".new";
  std::ofstream(temp, std::ios::binary | std::ios::trunc) << bytes;
  fs::rename(temp, file);
}

std::vector<std::pair<std::string, std::string>> AgentE2eTest::Env() const {
  return {{"QX_IPC_DIR", (root / "ipc").string()},
          {"QX_IPC_TRACE", trace_.string()},
          {"QX_SCRIPTED_DIALOGS", script_.string()},
          {"QT_QPA_PLATFORM", "offscreen"},
          {"FAKETOOL_RECORD", record_.string()}};
}

void AgentE2eTest::StartShell(const std::vector<std::string>& rules) {
  std::vector<std::string> argv{QXMSG_PATH, "listen", "TQXWin", ""};
  argv.insert(argv.end(), rules.begin(), rules.end());
  shell_ = std::make_unique<TChild>(argv, root, Env(), shellOut_);
  ASSERT_TRUE(WaitUntil([this] {
    const auto lines = ReadLines(shellOut_);
    return !lines.empty() && lines[0].rfind("ready ", 0) == 0;
  })) << "the shell's window never came up";
}

std::vector<std::string> AgentE2eTest::ShellLines() const {
  std::vector<std::string> lines = ReadLines(shellOut_);
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

bool AgentE2eTest::WaitShellLine(const std::string& line, std::size_t count) {
  return WaitUntil([&] {
    std::size_t n = 0;
    for (const std::string& l : ShellLines()) n += l == line;
    return n >= count;
  });
}

std::unique_ptr<TChild> AgentE2eTest::StartAgent(const std::string& name) {
  return std::make_unique<TChild>(std::vector<std::string>{(prog / "QXAgent").string()}, prog, Env(),
                                  root / (name + ".out"));
}

bool AgentE2eTest::WaitAgentTitled() {
  return WaitUntil([this] {
    int code = -1;
    return Qxmsg({"find", "TQXAgentWin", "KVRT SHELL Agent"}, &code) && code == 0;
  });
}

bool AgentE2eTest::Qxmsg(const std::vector<std::string>& args, int* exitCode, std::string* output,
                         int timeoutMs) {
  std::vector<std::string> argv{QXMSG_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  const fs::path out = root / ("qxmsg-" + std::to_string(runs_++) + ".out");
  TChild child(argv, root, Env(), out);
  if (!child.WaitEnded(timeoutMs)) return false;
  if (exitCode) *exitCode = child.ExitCode();
  if (output) {
    std::ifstream in(out, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    *output = ss.str();
  }
  return true;
}

std::vector<std::string> AgentE2eTest::TraceOf(pid_t pid) const {
  std::vector<std::string> result;
  for (const std::string& line : ReadLines(trace_)) {
    std::istringstream in(line);
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    if (f.size() < 7 || f[1] != std::to_string(pid)) continue;
    result.push_back(f[2] + " " + f[3] + " " + f[4] + " " + f[5] + " " + f[6]);
  }
  return result;
}

std::vector<std::string> AgentE2eTest::DialogLog() const { return ReadLines(script_.string() + ".log"); }

std::string AgentE2eTest::Diagnostics() const {
  std::ostringstream out;
  out << "--- shell\n";
  for (const auto& l : ReadLines(shellOut_)) out << l << "\n";
  out << "--- trace\n";
  for (const auto& l : ReadLines(trace_)) out << l << "\n";
  out << "--- dialogs\n";
  for (const auto& l : DialogLog()) out << l << "\n";
  for (const char* name : {"agent.out", "second.out"}) {
    out << "--- " << name << "\n";
    for (const auto& l : ReadLines(root / name)) out << l << "\n";
  }
  return out.str();
}
