/*
 * Each test gets its own folder tree: a program folder holding the agent and launcher, a tools
 * folder where one fake tool stands under every tool name, a maps folder, and paths for the trace,
 * the dialog script, the tool record and the shell's output. Env gives these paths to every child
 * (shell, agent, each qxmsg run), so all processes of one test share one trace and one script.
 * TearDown fails the test if a program under the root survives. The destructor lets go of the
 * shell, prints diagnostics on failure, then deletes the root. ShellLines and WaitShellLine yield
 * nothing until StartShell has run.
 */
#include "AgentE2e.h"

#include <sstream>

namespace fs = std::filesystem;

AgentE2eTest::AgentE2eTest() {
  root = MakeTestRoot("qx-e2e-agent");
  prog = root / "prog";
  tools = root / "tools";
  maps = root / "maps";
  // create_directory is not recursive; it relies on MakeTestRoot having made root already.
  for (const fs::path& p : {prog, tools, maps}) fs::create_directory(p);
  LinkOrCopy(QXAGENT_PATH, prog / "QXAgent");
  LinkOrCopy(QXLAUNCH_PATH, prog / "QXLaunch");
  // Every name, REM and SET included, becomes the same fake tool, so recorded calls are told apart
  // only by the file name of their first argument.
  for (const char* tool : {"hlcsg", "hlbsp", "hlvis", "hlrad", "hl", "util", "REM", "SET"})
    LinkOrCopy(FAKETOOL_PATH, tools / tool);
  trace_ = root / "trace";
  script_ = root / "dialogs";
  record_ = root / "record";
  shellOut_ = root / "shell.out";
  // The script exists, empty, before any child starts; tests that need answers overwrite the same
  // path as root / "dialogs".
  WriteLines(script_, {});
}

void AgentE2eTest::TearDown() {
  EXPECT_TRUE(EndProgramsUnder(root)) << "a program of the test's folder is still running";
}

AgentE2eTest::~AgentE2eTest() {
  // The listener goes first, ahead of reading its output file and removing the root it runs in.
  shell_.reset();
  if (HasFailure()) std::cerr << Diagnostics();
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  fs::remove_all(root, ec);
}

std::string AgentE2eTest::Win(const fs::path& native) {
  // For example /tmp/r/prog becomes Z:\tmp\r\prog; only slashes are changed.
  std::string path = "Z:" + native.string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

void AgentE2eTest::WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::string bytes;
  // Every line, the last too, ends in CR LF; an empty list gives an empty file.
  for (const std::string& line : lines) bytes += line + "\r\n";
  WriteWholeFile(file, bytes);
}

TEnvironment AgentE2eTest::Env() const {
  TEnvironment env = ChildEnvironment(root / "ipc", trace_, script_);
  env.emplace_back("FAKETOOL_RECORD", record_.string());
  return env;
}

void AgentE2eTest::StartShell(const std::vector<std::string>& rules) {
  // The shell's arguments are the window class TQXWin and an empty second argument, followed by
  // rules such as "--on 3 send TQXAgentWin 50 0".
  std::vector<std::string> args{"TQXWin", ""};
  args.insert(args.end(), rules.begin(), rules.end());
  shell_ = std::make_unique<TListener>(QXMSG_PATH, args, root, Env(), shellOut_);
  ASSERT_TRUE(shell_->WaitReady()) << "the shell's window never came up";
}

std::vector<std::string> AgentE2eTest::ShellLines() const {
  return shell_ ? shell_->Lines() : std::vector<std::string>{};
}

bool AgentE2eTest::WaitShellLine(const std::string& line, std::size_t count) {
  return shell_ && shell_->WaitLine(line, count);
}

std::unique_ptr<TChild> AgentE2eTest::StartAgent(const std::string& name, const fs::path& cwd) {
  // The output goes to name.out under root, which is why Diagnostics can dump agent.out and
  // second.out.
  return std::make_unique<TChild>(std::vector<std::string>{(prog / "QXAgent").string()},
                                  cwd.empty() ? prog : cwd, Env(), root / (name + ".out"));
}

bool AgentE2eTest::WaitAgentTitled() {
  return WaitUntil([this] {
    int code = -1;
    // Exit code 0 from "find" is taken to mean a window with this class and title exists; the wait
    // repeats until it does.
    return Qxmsg({"find", "TQXAgentWin", "KVRT SHELL Agent"}, &code) && code == 0;
  });
}

bool AgentE2eTest::Qxmsg(const std::vector<std::string>& args, int* exitCode, std::string* output,
                         int timeoutMs) {
  std::vector<std::string> argv{QXMSG_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  // The counter gives each run its own output file (qxmsg-0.out, qxmsg-1.out, ...), so one run's
  // output cannot overwrite another's.
  const fs::path out = root / ("qxmsg-" + std::to_string(runs_++) + ".out");
  // A run that outlives timeoutMs yields false, and output is left untouched.
  if (!RunToEnd(argv, root, Env(), out, exitCode, timeoutMs)) return false;
  if (output) *output = ReadWholeFile(out);
  return true;
}

std::vector<std::string> AgentE2eTest::TraceOf(pid_t pid) const {
  std::vector<std::string> result;
  for (const TTraceLine& line : ReadTrace(trace_)) {
    if (line.Pid != pid) continue;
    // Each kept line reads like "out send 3 0 1": direction, kind, code, argument, depth.
    result.push_back(line.Direction + " " + line.Kind + " " + std::to_string(line.Code) + " " +
                     std::to_string(line.Argument) + " " + std::to_string(line.Depth));
  }
  return result;
}

std::vector<std::string> AgentE2eTest::DialogLog() const {
  // The dialog log sits next to the script, named with ".log" appended.
  return ReadLines(script_.string() + ".log");
}

std::string AgentE2eTest::Diagnostics() const {
  std::ostringstream out;
  out << "--- shell\n";
  for (const auto& l : ReadLines(shellOut_)) out << l << "\n";
  out << "--- trace\n";
  for (const auto& l : ReadLines(trace_)) out << l << "\n";
  out << "--- dialogs\n";
  for (const auto& l : DialogLog()) out << l << "\n";
  // Only these two agent names are dumped; agents started under any other name are left out.
  for (const char* name : {"agent.out", "second.out"}) {
    out << "--- " << name << "\n";
    for (const auto& l : ReadLines(root / name)) out << l << "\n";
  }
  return out.str();
}
