/*
 * Sets up and runs the real shell programs in a fresh test folder and gathers what they leave
 * behind. The constructor builds a program folder holding the built QXpro, QXAgent and QXLaunch,
 * sound files, the toolset descriptions, a home and a private message folder. Each start helper
 * writes a dialog script (and, where given, user steps) named after the run, then launches a
 * TChild whose environment comes from Env. The destructor prints Diagnostics when the test failed,
 * then removes the whole folder.
 */
#include "ShellE2e.h"

#include <sys/stat.h>

#include "support/SoundRecorder.h"

namespace fs = std::filesystem;

ShellE2eTest::ShellE2eTest() {
  root = MakeTestRoot("qx-e2e-shell");
  prog = root / "prog";
  for (const char* dir : {"prog", "prog/Sounds", "home", "ipc"}) fs::create_directory(root / dir);
  // The message folder is made owner-only (mode 0700) right after it is created.
  chmod((root / "ipc").c_str(), 0700);
  LinkOrCopy(QXPRO_PATH, prog / "QXpro");
  LinkOrCopy(QXAGENT_PATH, prog / "QXAgent");
  LinkOrCopy(QXLAUNCH_PATH, prog / "QXLaunch");
  // The sound log names the file played: any valid wave will do.
  for (const char* sound :
       {"qx_AgentConnect.wav", "qx_AgentDisconnect.wav", "qx_Error.wav", "qx_Warning.wav"})
    WriteWholeFile(prog / "Sounds" / sound, TinyWaveFile());
  // The toolset descriptions an installed shell finds beside it.
  fs::copy(QX_DROVANS_DIR, prog / "Drovans");
}

void ShellE2eTest::TearDown() {
  EXPECT_TRUE(EndProgramsUnder(root)) << "a program of the test's folder is still running";
}

ShellE2eTest::~ShellE2eTest() {
  // Diagnostics reads files under root, so it must run before remove_all; a failed removal is
  // ignored through ec.
  if (HasFailure()) std::cerr << Diagnostics();
  std::error_code ec;
  fs::remove_all(root, ec);
}

TEnvironment ShellE2eTest::Env(const std::string& name) const {
  // Every child shares the one trace file and sound log, while its dialog script is per name, e.g.
  // root/shell.dialogs.
  TEnvironment env = ChildEnvironment(root / "ipc", root / "trace", root / (name + ".dialogs"));
  env.insert(env.end(), {{"QX_SOUND_LOG", (root / "sounds").string()},
                         {"HOME", (root / "home").string()},
                         {"XDG_DATA_HOME", (root / "home/data").string()},
                         {"XDG_CONFIG_HOME", (root / "home/config").string()}});
  // QX_SPLASH_WAIT=0 is added only while splashWaits is false; when it is true the shell keeps its
  // own wait.
  if (!splashWaits) env.push_back({"QX_SPLASH_WAIT", "0"});
  // extraEnv goes last, after the fixed variables, e.g. the display's variables added by a desktop
  // test.
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  return env;
}

// Each answer becomes one line of name.dialogs, so an empty list writes an empty script; the shell
// runs in root with its output in name.out.
std::unique_ptr<TChild> ShellE2eTest::StartShell(const std::string& name,
                                                 const std::vector<std::string>& answers) {
  std::string script;
  for (const std::string& answer : answers) script += answer + "\n";
  WriteWholeFile(root / (name + ".dialogs"), script);
  return std::make_unique<TChild>(std::vector<std::string>{(prog / "QXpro").string()}, root,
                                  Env(name), root / (name + ".out"));
}

std::unique_ptr<TChild> ShellE2eTest::StartShell(const std::string& name,
                                                 const std::vector<std::string>& answers,
                                                 const std::vector<std::string>& userSteps) {
  return StartShellWithArgs(name, answers, {}, userSteps);
}

std::unique_ptr<TChild> ShellE2eTest::StartShellWithArgs(
    const std::string& name, const std::vector<std::string>& answers,
    const std::vector<std::string>& args, const std::vector<std::string>& userSteps) {
  std::string script, steps;
  for (const std::string& answer : answers) script += answer + "\n";
  for (const std::string& step : userSteps) steps += step + "\n";
  WriteWholeFile(root / (name + ".dialogs"), script);
  WriteWholeFile(root / (name + ".input"), steps);
  TEnvironment env = Env(name);
  // The steps file is named only through this variable, and the extra command-line words follow
  // the program path in their given order.
  env.push_back({"QX_SCRIPTED_INPUT", (root / (name + ".input")).string()});
  std::vector<std::string> argv{(prog / "QXpro").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return std::make_unique<TChild>(argv, root, env, root / (name + ".out"));
}

std::unique_ptr<TChild> ShellE2eTest::StartAgent() {
  // The agent gets an empty dialog script and, unlike the shells, runs with the program folder as
  // its working folder.
  WriteWholeFile(root / "agent.dialogs", "");
  return std::make_unique<TChild>(std::vector<std::string>{(prog / "QXAgent").string()}, prog,
                                  Env("agent"), root / "agent.out");
}

std::unique_ptr<TListener> ShellE2eTest::StartListeningAgent(
    const std::vector<std::string>& rules) {
  // qxmsg gets the agent's window class and title before any rules.
  std::vector<std::string> args{"TQXAgentWin", "KVRT SHELL Agent"};
  args.insert(args.end(), rules.begin(), rules.end());
  auto agent =
      std::make_unique<TListener>(QXMSG_PATH, args, root, Env("qxmsg"), root / "listener.out");
  EXPECT_TRUE(agent->WaitReady()) << "the listening agent's window never came up";
  return agent;
}

std::string ShellE2eTest::BuiltInSettings() const {
  std::string text = ShippedSettings();
  const std::string key = "\r\nGeneral=";
  const std::size_t at = text.find(key);
  // Only the first character after the first "\r\nGeneral=" is changed: "\r\nGeneral=1..." becomes
  // "\r\nGeneral=0...". Without that key the text comes back unchanged.
  if (at != std::string::npos) text[at + key.size()] = '0';  // the splash is the first option
  return text;
}

std::vector<std::string> ShellE2eTest::TraceTexts() const {
  std::vector<std::string> texts;
  for (const TTraceLine& line : Trace()) texts.push_back(line.Text());
  return texts;
}

bool ShellE2eTest::WaitTrace(const std::string& text, std::size_t count) {
  return WaitForLine([this] { return TraceTexts(); }, text, count);
}

std::vector<std::string> ShellE2eTest::Boxes(const std::string& name) const {
  return ReadLines(root / (name + ".dialogs.log"));
}

bool ShellE2eTest::AgentWindowExists() {
  // runs_ is shared with RunQxmsg, so every qxmsg run gets its own file: qxmsg-0.out, qxmsg-1.out,
  // and so on.
  const fs::path out = root / ("qxmsg-" + std::to_string(runs_++) + ".out");
  int code = -1;
  // True only when qxmsg ran to its end and exited with 0.
  return RunToEnd({QXMSG_PATH, "find", "TQXAgentWin"}, root, Env("qxmsg"), out, &code) && code == 0;
}

bool ShellE2eTest::RunQxmsg(const std::vector<std::string>& args) {
  const fs::path out = root / ("qxmsg-" + std::to_string(runs_++) + ".out");
  std::vector<std::string> argv{QXMSG_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  int code = -1;
  return RunToEnd(argv, root, Env("qxmsg"), out, &code) && code == 0;
}

std::string ShellE2eTest::Diagnostics() const {
  // The trace comes first, then every .out and .log file of root in the directory's iteration
  // order.
  std::string text = "--- trace\n" + ReadWholeFile(root / "trace");
  for (const auto& entry : fs::directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".out") || name.ends_with(".log"))
      text += "--- " + name + "\n" + ReadWholeFile(entry.path());
  }
  return text;
}
