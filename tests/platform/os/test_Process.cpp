#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessTestSupport.h"
#include "ProgramFolderScope.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/os/TerminalRun.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "support/ChildProcess.h"
#include "support/FakeTool.h"

namespace fs = std::filesystem;

namespace {

// A display for the terminal to show on.
std::string ListeningSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::listen(fd, 1);
  return path;  // the descriptor stays open for the test program's life
}

// The processes whose parent is this test program.
std::vector<pid_t> OurChildren() {
  std::vector<pid_t> children;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    pid_t parent = 0;
    // The name in parentheses may hold blanks: read up to its last ')'.
    std::string line;
    if (!std::getline(stat, line)) continue;
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 1));
    rest >> state >> parent;
    if (parent == getpid())
      children.push_back(static_cast<pid_t>(std::stol(entry.path().filename())));
  }
  return children;
}

// work/ is the current folder, bin/ the only folder on PATH, data/ is drive
// C:. Every copy of the substitute tool records into one file; argv[0] (the
// program as found) tells the copies apart.
class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Env.MakeDir("work");
    Env.MakeDir("bin");
    Env.MakeDir("data/maps");
    Work = fs::canonical(Env.Temp.Path() / "work").string();
    Bin = fs::canonical(Env.Temp.Path() / "bin").string();
    Data = fs::canonical(Env.Temp.Path() / "data").string();
    Env.Link("c:", Data);
    fs::current_path(Work);
    Vars.Set("PATH", Bin);
    Vars.Unset("DISPLAY");
    Vars.Unset("WAYLAND_DISPLAY");
    RecordFile = Env.Temp.Native("record.txt");
    Vars.Set("FAKETOOL_RECORD", RecordFile);
  }
  void TearDown() override { SetProcessStarter({}); }

  void Tool(const std::string& where) const { InstallTool(FakeToolPath(), where); }
  std::vector<TFakeToolCall> Calls() const { return ReadFakeToolCalls(RecordFile); }
  // The single recorded call (a failure when there is not exactly one).
  TFakeToolCall OnlyCall() const {
    const auto calls = Calls();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? TFakeToolCall{} : calls.front();
  }

  TProgramFolderScope Env;
  TEnvScope Vars;
  std::string Work, Bin, Data, RecordFile;
};

TEST_F(ProcessTest, FindsTheProgramInTheCurrentFolderThenOnPath) {
  Tool(Work + "/tool");
  Tool(Bin + "/tool");
  Tool(Bin + "/onlyonpath");
  Tool(Work + "/hlcsg");
  Tool(Bin + "/vis");
  Tool(Work + "/sub/subtool");
  Tool(Bin + "/data");
  Env.Temp.Write("work/data", "not a program");

  struct Case {
    std::string name, found;
  } cases[] = {
      {"tool", Work + "/tool"},
      {"onlyonpath", Bin + "/onlyonpath"},
      // ".exe" that does not exist is found without it, in any case.
      {"hlcsg.exe", Work + "/hlcsg"},
      {"HLCSG.EXE", Work + "/hlcsg"},
      {"vis.exe", Bin + "/vis"},
      // A folder part: taken as it stands, never searched for.
      {"sub\\subtool", Work + "/sub/subtool"},
      {"sub/subtool", Work + "/sub/subtool"},
      {"sub\\tool", ""},
      {"subtool", ""},
      {ToWindowsPath(Work) + "\\tool", Work + "/tool"},
      // A file that cannot run does not hide the program on PATH.
      {"data", Bin + "/data"},
      {"missing", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FindExecutable(c.name), c.found) << c.name;
}

TEST_F(ProcessTest, ANativeToolReceivesNativePaths) {
  Tool(Work + "/hlcsg");
  const std::string line =
      "hlcsg.exe \"C:\\maps\\de x.map\" C:\\MAPS\\y -wad \"z:\\usr\\share\" D:\\elsewhere\\x "
      "maps\\relative -game=C:\\x \"Ошибка: \\\"a b\\\"\""_cp;
  ASSERT_TRUE(RunAndWait(line, "KVRT SHELL - Компиляция..."_cp, SW_HIDE));

  const TFakeToolCall call = OnlyCall();
  const std::vector<std::string> expected = {
      Work + "/hlcsg",   Data + "/maps/de x.map",
      Data + "/maps/y",  "-wad",
      "/usr/share",      Env.Temp.Native("prog/dosdevices/d:/elsewhere/x"),
      "maps\\relative",  "-game=C:\\x",
      "Ошибка: \"a b\"",
  };
  EXPECT_EQ(call.Args, expected);
  EXPECT_EQ(call.Cwd, Work);
}

TEST_F(ProcessTest, ALineThatCannotStartCountsAsFinishedAtOnce) {
  Env.Temp.Write("work/notexec", "data");
  // Without a shell this is no program at all; a shell would run it.
  Env.Temp.Write("work/script", "touch ran\n");
  fs::permissions(Work + "/script", fs::perms::owner_all);
  const char* lines[] = {
      "",
      "   ",
      "no_such_tool -x",
      "REM",
      "REM something",
      "notexec",
      "script",
      "sub\\missing.exe",
      "\"C:\\no such\\tool.exe\" a",
  };
  for (const char* line : lines) {
    EXPECT_FALSE(RunAndWait(line, "t", SW_HIDE)) << line;
    EXPECT_FALSE(StartCommandLine(line, "", SW_HIDE)) << line;
  }
  EXPECT_FALSE(StartProgram("no_such_tool.exe", "-a", "", SW_RESTORE));
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(fs::exists(Work + "/ran"));
}

TEST_F(ProcessTest, TheWaitLastsUntilTheToolHasEnded) {
  Tool(Work + "/tool");
  // The exit code is not read: a failing tool has still run.
  EXPECT_TRUE(RunAndWait("tool --sleep 300 --write done.txt=1 --exit 3", "t", SW_HIDE));
  EXPECT_TRUE(fs::exists(Work + "/done.txt"));
}

// Inside a run's scope or not: what a tool leaves behind ends with it, and
// nothing of ours stays once the start (or the scope) is over.
TEST_F(ProcessTest, AToolsLeftoversEndWithItAndNoHelperStays) {
  Tool(Work + "/tool");
  const std::vector<pid_t> before = OurChildren();
  EXPECT_TRUE(RunAndWait("tool --spawn-child", "t", SW_HIDE));
  EXPECT_TRUE(WaitUntil([&] { return ProgramsUnder(Work).empty(); }))
      << "the child outlived the tool";
  EXPECT_EQ(OurChildren(), before);
  {
    const TWaitedStarts run;
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(RunAndWait("tool --spawn-child", "t", SW_HIDE)) << i;
      EXPECT_TRUE(WaitUntil([&] { return ProgramsUnder(Work).empty(); })) << i;
    }
    EXPECT_EQ(RunAndWaitForEnd("tool --exit 4", "t", SW_HIDE).ExitCode, 4);
  }
  EXPECT_EQ(OurChildren(), before);
  EXPECT_EQ(Calls().size(), 5u);
}

TEST_F(ProcessTest, HiddenToolsWriteNowhere) {
  Tool(Work + "/tool");
  // Minimised without a display to show a terminal on is hidden as well,
  // terminal or not; a local display whose socket is missing is none.
  Tool(Bin + "/xterm");
  int missing = 977;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(missing))) ++missing;
  Vars.Set("DISPLAY", ":" + std::to_string(missing) + ".0");
  Vars.Set("WAYLAND_DISPLAY", Env.Temp.Native("no-wayland-0"));
  for (const int mode : {SW_HIDE, SW_MINIMIZE}) {
    fs::remove(RecordFile);
    ASSERT_TRUE(RunAndWait("tool --print hello", "t", mode)) << mode;
    const TFakeToolCall call = OnlyCall();
    EXPECT_EQ(call.Stdin, "/dev/null") << mode;
    EXPECT_EQ(call.Stdout, "/dev/null") << mode;
    EXPECT_EQ(call.Stderr, "/dev/null") << mode;
    EXPECT_EQ(call.Args, (std::vector<std::string>{Work + "/tool", "--print", "hello"})) << mode;
  }
}

TEST_F(ProcessTest, NothingOfOursIsHandedOn) {
  Tool(Work + "/tool");
  // Descriptors opened without close-on-exec, as a careless caller might.
  const int file = ::open(RecordFile.c_str(), O_RDONLY | O_CREAT, 0600);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(file, 0);
  ASSERT_GE(sock, 0);

  EXPECT_TRUE(RunAndWait("tool", "t", SW_RESTORE));
  EXPECT_TRUE(StartCommandLine("tool --write started", "", SW_RESTORE));
  ASSERT_TRUE(WaitForFile(Work + "/started"));
  ::close(file);
  ::close(sock);

  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) EXPECT_EQ(call.Fds, "");
}

// Terminal stand-ins: each records its arguments, one a line, into
// terminal.txt and runs what follows -e: waiting for it as xterm does,
// handing it on and returning at once as a terminal with a server does, or
// failing without running it. What they run reads terminal.txt, so a tool
// run in one is told from a tool run hidden by its input.
enum class TTerminalKind { Waits, Detaches, Fails };

class TerminalTest : public ProcessTest {
 protected:
  void SetUp() override {
    ProcessTest::SetUp();
    Vars.Set("WAYLAND_DISPLAY", ListeningSocket(Env.Temp.Native("wayland-0")));
    // The launcher's channel sits in the message folder.
    Vars.Set("QX_IPC_DIR", MessageFolderForThisProgram());
    SetLauncherPath(QXLAUNCH_PATH);
    TerminalRecord = fs::canonical(Env.Temp.Path()).string() + "/terminal.txt";
    Tool(Work + "/tool");
  }
  void TearDown() override {
    SetLauncherPath("");
    ProcessTest::TearDown();
  }
  void Terminal(const std::string& where, TTerminalKind kind) const {
    std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + TerminalRecord + "'\n" +
                         "while [ $# -gt 0 ] && [ \"$1\" != -e ]; do shift; done\nshift\n";
    const std::string input = " <'" + TerminalRecord + "'";
    if (kind == TTerminalKind::Waits) script += "\"$@\"" + input + "\nexit 0\n";
    if (kind == TTerminalKind::Detaches)
      script += "/usr/bin/setsid \"$@\"" + input + " >/dev/null 2>&1 &\nexit 0\n";
    if (kind == TTerminalKind::Fails) script += "exit 1\n";
    WriteWholeFile(where, script);
    fs::permissions(where, fs::perms::owner_all);
  }
  std::vector<std::string> TerminalArgs() const { return ReadLines(TerminalRecord); }

  std::string TerminalRecord;
};

TEST_F(TerminalTest, MinimisedToolsRunInATerminalWithTheTitle) {
  Terminal(Bin + "/xterm", TTerminalKind::Waits);
  Terminal(Bin + "/konsole", TTerminalKind::Waits);
  const std::string title = "KVRT SHELL - Компиляция..."_cp;

  struct Case {
    const char* terminalLink;  // x-terminal-emulator -> this; none when empty
    std::vector<std::string> head;
  } cases[] = {
      // An xterm starts as an icon, whatever name it was found under.
      {"", {"-iconic", "-T", "KVRT SHELL - Компиляция...", "-e", QXLAUNCH_PATH}},
      {"xterm", {"-iconic", "-T", "KVRT SHELL - Компиляция...", "-e", QXLAUNCH_PATH}},
      // The user's choice comes first, even one that cannot start minimised.
      {"konsole", {"-T", "KVRT SHELL - Компиляция...", "-e", QXLAUNCH_PATH}},
  };
  for (const auto& c : cases) {
    fs::remove(RecordFile);
    fs::remove(TerminalRecord);
    fs::remove(Bin + "/x-terminal-emulator");
    if (*c.terminalLink) fs::create_symlink(c.terminalLink, Bin + "/x-terminal-emulator");
    ASSERT_TRUE(RunAndWait("tool.exe -a \"C:\\maps\\x\"", title, SW_MINIMIZE)) << c.terminalLink;
    // The launcher is given its channel and token, then the tool as found.
    std::vector<std::string> args = TerminalArgs();
    ASSERT_EQ(args.size(), c.head.size() + 5) << c.terminalLink;
    EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + c.head.size()), c.head)
        << c.terminalLink;
    EXPECT_EQ(args[c.head.size() + 1].size(), 32u) << "token";
    EXPECT_EQ(std::vector<std::string>(args.end() - 3, args.end()),
              (std::vector<std::string>{Work + "/tool", "-a", Data + "/maps/x"}));
    const TFakeToolCall call = OnlyCall();
    EXPECT_EQ(call.Args, (std::vector<std::string>{Work + "/tool", "-a", Data + "/maps/x"}))
        << c.terminalLink;
    EXPECT_EQ(call.Stdin, TerminalRecord) << "not run in the terminal";
  }
}

// What counts is how the tool ended, never the terminal's status: the
// stand-ins all exit 0, one of them before the tool has even started.
TEST_F(TerminalTest, TheToolsOwnEndIsReported) {
  struct Case {
    const char* flags;
    int exitCode, signal;
  } cases[] = {
      {"", 0, 0}, {"--exit 134", 134, 0}, {"--raise 9", 0, 9}, {"--sleep 200 --exit 2", 2, 0}};
  for (const TTerminalKind kind : {TTerminalKind::Waits, TTerminalKind::Detaches}) {
    Terminal(Bin + "/xterm", kind);
    for (const Case& c : cases) {
      fs::remove(RecordFile);
      const TProcessEnd end = RunAndWaitForEnd(std::string("tool ") + c.flags, "t", SW_MINIMIZE);
      const std::string what =
          std::string(c.flags) + (kind == TTerminalKind::Waits ? " (waits)" : " (detaches)");
      EXPECT_TRUE(end.Started) << what;
      EXPECT_EQ(end.ExitCode, c.exitCode) << what;
      EXPECT_EQ(end.Signal, c.signal) << what;
      EXPECT_EQ(OnlyCall().Stdin, TerminalRecord) << what << ": not run in the terminal";
      EXPECT_TRUE(WaitUntil([&] { return ProgramsUnder(Work).empty(); })) << what;
    }
  }
}

TEST_F(TerminalTest, AProgramTheLauncherCannotStartIsNotStarted) {
  Terminal(Bin + "/xterm", TTerminalKind::Waits);
  // Executable by its mode, not by its contents: a build for another system.
  WriteWholeFile(Work + "/win.exe", "MZ\x90\x00 not a native program");
  fs::permissions(Work + "/win.exe", fs::perms::owner_all);
  const TProcessEnd end = RunAndWaitForEnd("win.exe -a", "t", SW_MINIMIZE);
  EXPECT_FALSE(end.Started);
  EXPECT_EQ(end.Error, ENOEXEC);
}

TEST_F(TerminalTest, WithoutATerminalThatRunsTheLauncherTheToolRunsHidden) {
  // A terminal that fails runs nothing; so does one without our launcher.
  Terminal(Bin + "/xterm", TTerminalKind::Fails);
  TProcessEnd end = RunAndWaitForEnd("tool --exit 5", "t", SW_MINIMIZE);
  EXPECT_EQ(end.ExitCode, 5);
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].Stdout, "/dev/null");

  Terminal(Bin + "/xterm", TTerminalKind::Waits);
  SetLauncherPath(Env.Temp.Native("no-launcher"));
  fs::remove(RecordFile);
  fs::remove(TerminalRecord);
  end = RunAndWaitForEnd("tool --exit 6", "t", SW_MINIMIZE);
  EXPECT_EQ(end.ExitCode, 6);
  EXPECT_EQ(OnlyCall().Stdout, "/dev/null");
  EXPECT_TRUE(TerminalArgs().empty()) << "the terminal was started without a launcher to run";
}

TEST_F(ProcessTest, AProgramThatCannotStartSaysWhy) {
  WriteWholeFile(Work + "/plain", "not executable");
  WriteWholeFile(Work + "/win.exe", "MZ\x90\x00 not a native program");
  fs::permissions(Work + "/win.exe", fs::perms::owner_all);
  struct Case {
    const char* line;
    int error;
  } cases[] = {{"missing.exe -a", ENOENT},
               {"plain -a", EACCES},
               {"win.exe", ENOEXEC},
               {"sub\\missing", ENOENT},
               {"\"\"", ENOENT}};
  for (const Case& c : cases) {
    const TProcessEnd end = RunAndWaitForEnd(c.line, "t", SW_HIDE);
    EXPECT_FALSE(end.Started) << c.line;
    EXPECT_EQ(end.Error, c.error) << c.line;
  }
}

TEST_F(ProcessTest, ADetachedStartRunsInItsWorkingFolder) {
  Tool(Work + "/my games/hl");
  Env.MakeDir("game folder");
  const std::string gameFolder = fs::canonical(Env.Temp.Path() / "game folder").string();

  ASSERT_TRUE(StartProgram(ToWindowsPath(Work) + "\\my games\\hl.exe",
                           "-game valve +map \"de x\" --write started", ToWindowsPath(gameFolder),
                           SW_RESTORE));
  ASSERT_TRUE(WaitForFile(gameFolder + "/started"));
  const TFakeToolCall call = OnlyCall();
  EXPECT_EQ(call.Cwd, gameFolder);
  EXPECT_EQ(call.Args, (std::vector<std::string>{Work + "/my games/hl", "-game", "valve", "+map",
                                                 "de x", "--write", "started"}));

  // A working folder that does not exist: the start fails.
  EXPECT_FALSE(StartCommandLine("\"my games\\hl\"", "C:\\no such folder", SW_RESTORE));
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(ProcessTest, HiddenDetachedStartsWriteNowhere) {
  Tool(Work + "/tool");
  ASSERT_TRUE(StartCommandLine("tool --write started", "", SW_HIDE));
  ASSERT_TRUE(WaitForFile(Work + "/started"));
  const TFakeToolCall call = OnlyCall();
  EXPECT_EQ(call.Stdout, "/dev/null");
  EXPECT_EQ(call.Stderr, "/dev/null");
  EXPECT_EQ(call.Cwd, Work);
}

TEST_F(ProcessTest, ATestStarterSeesEveryStartInstead) {
  Tool(Work + "/tool");
  std::vector<TProcessStart> seen;
  SetProcessStarter([&](const TProcessStart& start) {
    seen.push_back(start);
    return false;
  });
  EXPECT_FALSE(RunAndWait("tool \"C:\\maps\\x\"", "KVRT SHELL - Компиляция..."_cp, SW_MINIMIZE));
  EXPECT_FALSE(StartProgram("tool", "a", "C:\\maps", SW_RESTORE));
  EXPECT_FALSE(RunAndWait("missing", "t", SW_HIDE));  // never reaches the starter

  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].Wait);
  EXPECT_EQ(seen[0].ShowMode, SW_MINIMIZE);
  EXPECT_EQ(seen[0].Title, "KVRT SHELL - Компиляция...");
  EXPECT_EQ(seen[0].Executable, Work + "/tool");
  EXPECT_EQ(seen[0].Arguments, (std::vector<std::string>{Work + "/tool", Data + "/maps/x"}));
  EXPECT_FALSE(seen[1].Wait);
  EXPECT_EQ(seen[1].WorkingFolder, Data + "/maps");
  EXPECT_EQ(seen[1].ShowMode, SW_RESTORE);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
