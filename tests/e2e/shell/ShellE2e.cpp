#include "ShellE2e.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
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

void TChild::Signal(int sig) {
  if (pid_ > 0 && !ended_) kill(pid_, sig);
}

void TChild::Kill() {
  if (pid_ <= 0) return;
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

// The bytes of a very short wave file: the sound log names the file played.
std::string TinyWave() {
  auto le32 = [](unsigned v) {
    return std::string{char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char(v >> 24)};
  };
  const std::string data(16, '\0');
  return "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + std::string("\x01\x00\x01\x00", 4) +
         le32(8000) + le32(8000) + std::string("\x01\x00\x08\x00", 4) + "data" + le32(data.size()) + data;
}

}  // namespace

ShellE2eTest::ShellE2eTest() {
  std::string base = (fs::temp_directory_path() / "qx-e2e-shell-XXXXXX").string();
  if (!mkdtemp(base.data())) throw std::runtime_error("mkdtemp");
  root = fs::canonical(base);
  prog = root / "prog";
  for (const char* dir : {"prog", "prog/Sounds", "home", "ipc"}) fs::create_directory(root / dir);
  chmod((root / "ipc").c_str(), 0700);
  LinkOrCopy(QXPRO_PATH, prog / "QXpro");
  LinkOrCopy(QXAGENT_PATH, prog / "QXAgent");
  for (const char* sound : {"qx_AgentConnect.wav", "qx_AgentDisconnect.wav", "qx_Error.wav", "qx_Warning.wav"})
    WriteFile(prog / "Sounds" / sound, TinyWave());
}

ShellE2eTest::~ShellE2eTest() {
  if (HasFailure()) std::cerr << Diagnostics();
  std::error_code ec;
  fs::remove_all(root, ec);
}

std::vector<std::pair<std::string, std::string>> ShellE2eTest::Env(const std::string& name) const {
  return {{"QX_IPC_DIR", (root / "ipc").string()},
          {"QX_IPC_TRACE", (root / "trace").string()},
          {"QX_SCRIPTED_DIALOGS", (root / (name + ".dialogs")).string()},
          {"QX_SOUND_LOG", (root / "sounds").string()},
          {"QT_QPA_PLATFORM", "offscreen"},
          {"HOME", (root / "home").string()},
          {"XDG_DATA_HOME", (root / "home/data").string()},
          {"XDG_CONFIG_HOME", (root / "home/config").string()}};
}

std::unique_ptr<TChild> ShellE2eTest::StartShell(const std::string& name,
                                                 const std::vector<std::string>& answers) {
  std::string script;
  for (const std::string& answer : answers) script += answer + "\n";
  WriteFile(root / (name + ".dialogs"), script);
  return std::make_unique<TChild>(std::vector<std::string>{(prog / "QXpro").string()}, root, Env(name),
                                  root / (name + ".out"));
}

std::unique_ptr<TChild> ShellE2eTest::StartAgent() {
  WriteFile(root / "agent.dialogs", "");
  return std::make_unique<TChild>(std::vector<std::string>{(prog / "QXAgent").string()}, prog,
                                  Env("agent"), root / "agent.out");
}

std::vector<TTraceLine> ShellE2eTest::Trace() const {
  std::vector<TTraceLine> lines;
  for (const std::string& text : ReadLines(root / "trace")) {
    std::istringstream in(text);
    TTraceLine line;
    std::string argument;
    if (in >> line.Program >> line.Pid >> line.Direction >> line.Kind >> line.Code >> argument >> line.Depth)
      lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ShellE2eTest::TraceTexts() const {
  std::vector<std::string> texts;
  for (const TTraceLine& line : Trace()) texts.push_back(line.Text());
  return texts;
}

bool ShellE2eTest::WaitTrace(const std::string& text, std::size_t count) {
  return WaitUntil([&] {
    std::size_t n = 0;
    for (const std::string& t : TraceTexts()) n += t == text;
    return n >= count;
  });
}

std::vector<std::string> ShellE2eTest::Boxes(const std::string& name) const {
  return ReadLines(root / (name + ".dialogs.log"));
}

bool ShellE2eTest::AgentWindowExists() {
  const fs::path out = root / ("qxmsg-" + std::to_string(runs_++) + ".out");
  TChild child({QXMSG_PATH, "find", "TQXAgentWin"}, root, Env("qxmsg"), out);
  return child.WaitEnded() && child.ExitCode() == 0;
}

std::string ShellE2eTest::BuiltInSettings() const { return ReadFile(QX_SETTINGS_RESOURCE); }

void ShellE2eTest::WriteFile(const fs::path& file, const std::string& bytes) const {
  const fs::path temp = file.string() + ".new";
  std::ofstream(temp, std::ios::binary | std::ios::trunc) << bytes;
  fs::rename(temp, file);
}

std::string ShellE2eTest::ReadFile(const fs::path& file) const {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string ShellE2eTest::Diagnostics() const {
  std::string text = "--- trace\n" + ReadFile(root / "trace");
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".out") || name.ends_with(".log")) text += "--- " + name + "\n" + ReadFile(entry.path());
  }
  return text;
}
