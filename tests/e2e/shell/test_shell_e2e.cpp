// The shell in a fresh program folder with the real agent (or qxmsg in its
// place): the three handshakes, the single instance, the settings file's
// questions and the close path.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "ShellE2e.h"

namespace {

namespace fs = std::filesystem;

// The sequence of wanted lines appears in this order (others may lie between).
::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                   const std::vector<std::string>& wanted) {
  auto at = lines.begin();
  for (const std::string& w : wanted) {
    at = std::find(at, lines.end(), w);
    if (at == lines.end())
      return ::testing::AssertionFailure() << "missing, or out of order: " << w;
    ++at;
  }
  return ::testing::AssertionSuccess();
}

std::size_t CountOf(const std::vector<std::string>& lines, const std::string& needle) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

// The answers to the colour-file warning of a fresh folder and to the
// settings question.
const std::vector<std::string> kFreshFolder = {"box ok", "box yes"};

TEST_F(ShellE2eTest, FreshFolderStartsTheAgentWhichGreetsTheShell) {
  splashWaits = true;  // the first start as a user meets it
  auto shell = StartShell("shell", kFreshFolder);
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "handshake 1 never finished";
  // Handshake 3: the shell started the agent; handshake 1: the agent's
  // 1 and 3, and inside 3 the shell's 50 and 101.
  const std::vector<TTraceLine> trace = Trace();
  EXPECT_TRUE(InOrder(TraceTexts(), {"QXAgent out send 1", "QXpro in send 1", "QXAgent out send 3",
                                     "QXpro in send 3", "QXpro out send 50", "QXAgent in send 50",
                                     "QXpro out send 101", "QXAgent in send 101"}));
  for (const TTraceLine& line : trace) {
    if (line.Program == "QXpro" && line.Direction == "out") {
      EXPECT_EQ(line.Depth, 2) << line.Text();
    }
  }
  EXPECT_TRUE(fs::exists(prog / "qx_presets.tmp"));

  // The settings file was created from the built-in copy after the question.
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), ShippedSettings());
  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0].find("палитры цветов"), std::string::npos);
  EXPECT_NE(boxes[1].find("kvrt shell.ini"), std::string::npos);
  EXPECT_TRUE(fs::exists(prog / "mwattrib.rtf"));

  // Code 1 switched the compile controls on, with the agent-found sound.
  ASSERT_TRUE(WaitUntil([&] { return CountOf(Sounds(), "qx_AgentConnect.wav") >= 1; }));

  // Closing: the built-in options ask nothing and leave the agent running.
  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(shell->ExitCode(), 0);
  EXPECT_TRUE(InOrder(TraceTexts(), {"QXpro out send 104", "QXAgent in send 104"}));
  EXPECT_EQ(CountOf(TraceTexts(), "QXpro out send 105"), 0u);
  EXPECT_EQ(CountOf(Sounds(), "qx_AgentConnect.wav"), 1u);
  EXPECT_TRUE(fs::exists(prog / "qx_messages.log"));
  EXPECT_EQ(Boxes("shell").size(), 2u);
  EXPECT_TRUE(AgentWindowExists());
}

// The agent the shell starts outlives the shell's whole group; the
// fixture's sweep of the program folder ends it.
TEST_F(ShellE2eTest, TheAgentTheShellStartedEndsWithTheTest) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto shell = StartShell("shell", {"box ok"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "handshake 1 never finished";
  shell.reset();
  const std::vector<pid_t> left = ProgramsUnder(root);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(left[0]) + "/exe"), prog / "QXAgent");
  EXPECT_TRUE(AgentWindowExists());

  EXPECT_TRUE(EndProgramsUnder(root));
  EXPECT_TRUE(ProgramsUnder(root).empty());
  EXPECT_FALSE(AgentWindowExists());
}

TEST_F(ShellE2eTest, ShellStartedBesideARunningAgentGreetsIt) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto agent = StartAgent();
  ASSERT_TRUE(WaitUntil([&] { return AgentWindowExists(); }));
  auto shell = StartShell("shell", {"box ok"});
  ASSERT_TRUE(WaitTrace("QXpro in post 102")) << "handshake 2 never finished";
  EXPECT_TRUE(InOrder(
      TraceTexts(),
      {"QXpro out send 7", "QXAgent in send 7", "QXAgent out post 1", "QXAgent out post 102",
       "QXpro out send 50", "QXAgent in send 50", "QXpro out send 102", "QXAgent in send 102",
       "QXpro out post 101", "QXpro in post 1", "QXpro in post 102"}));
  // The shell found the agent: it started none.
  EXPECT_EQ(CountOf(TraceTexts(), "QXAgent out send 3"), 0u);
  ASSERT_TRUE(WaitUntil([&] { return CountOf(Sounds(), "qx_AgentConnect.wav") >= 1; }));
  EXPECT_EQ(Boxes("shell").size(), 1u);
}

TEST_F(ShellE2eTest, SecondShellEndsAtOnceAndSendsNothing) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto first = StartShell("first", {"box ok"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  const std::size_t linesBefore = Trace().size();
  auto second = StartShell("second", {});
  ASSERT_TRUE(second->WaitEnded());
  EXPECT_EQ(second->ExitCode(), 0);
  for (const TTraceLine& line : Trace()) EXPECT_NE(line.Pid, second->Pid()) << line.Text();
  EXPECT_TRUE(Boxes("second").empty());
  EXPECT_EQ(Trace().size(), linesBefore);
  EXPECT_FALSE(first->Ended());
}

TEST_F(ShellE2eTest, ABadDialogScriptEndsTheShellWithStatus2) {
  auto shell = StartShell("shell", {"yes"});  // not an answer of the script format
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(shell->ExitCode(), 2) << Diagnostics();
  EXPECT_TRUE(Trace().empty());
}

TEST_F(ShellE2eTest, TwoShellsStartedTogetherLeaveOne) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  WriteWholeFile(prog / "mwattrib.rtf", "");
  auto a = StartShell("a", {"box ok"});
  auto b = StartShell("b", {"box ok"});
  ASSERT_TRUE(WaitUntil([&] { return a->Ended() || b->Ended(); }));
  // The one left goes on to its agent.
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  EXPECT_NE(a->Ended(), b->Ended());
}

TEST_F(ShellE2eTest, BrokenSettingsAreRebuiltAfterTheQuestion) {
  std::string broken = BuiltInSettings();
  const std::size_t at = broken.find("Bsp Path=");
  broken.replace(at, broken.find("\r\n", at) - at, "Bsp Path=");
  WriteWholeFile(prog / "kvrt shell.ini", broken);
  auto shell = StartShell("shell", {"box ok", "box yes"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("Создать новый корректный файл?"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), ShippedSettings());
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini.bak"), broken);
}

TEST_F(ShellE2eTest, MissingSettingsAndNoEndTheShellWithoutAnAgent) {
  auto shell = StartShell("shell", {"box ok", "box no"});
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_FALSE(fs::exists(prog / "kvrt shell.ini"));
  EXPECT_EQ(Boxes("shell").size(), 2u);
  EXPECT_TRUE(Trace().empty());
  EXPECT_FALSE(AgentWindowExists());
}

// A shell or agent killed in the middle of a write (a close cut short)
// leaves its temporary file beside the program's own files; the next start
// removes those of writers that have ended, and nothing else.
TEST_F(ShellE2eTest, TheStartRemovesTheTemporaryFilesOfEndedWritersOnly) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  // A writer that has ended: a child reaped, its process id free.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string ended = std::to_string(child);
  const struct {
    std::string Name;
    bool Removed;
  } cases[] = {
      {".kvrt shell.ini." + ended + "-2738-0.tmp", true},
      {".qx_messages.log." + ended + "-91-4.tmp", true},
      {".mwattrib.rtf." + ended + "-5-1.tmp", true},
      {".kvrt shell.ini.1-2738-0.tmp", false},  // a writer that is alive
      {"kvrt shell.ini." + ended + "-2738-0.tmp", false},
      {".notes." + ended + "-1.tmp", false},
      {".kvrt shell.ini." + ended + "-x-0.tmp", false},
      {"mine.tmp", false},
  };
  for (const auto& c : cases) WriteWholeFile(prog / c.Name, "part");
  fs::create_directory(prog / (".dir." + ended + "-1-0.tmp"));

  auto agent = StartListeningAgent();
  auto shell = StartShell("shell", {"box ok"});
  ASSERT_TRUE(WaitTrace("QXpro out send 50"));
  for (const auto& c : cases) EXPECT_EQ(fs::exists(prog / c.Name), !c.Removed) << c.Name;
  EXPECT_TRUE(fs::is_directory(prog / (".dir." + ended + "-1-0.tmp")));
  EXPECT_EQ(Boxes("shell").size(), 1u);
}

std::string WithOptions(std::string text, const std::string& confirm, const std::string& general) {
  for (const auto& [key, value] :
       {std::pair{std::string("Confirm="), confirm}, {"General=", general}}) {
    const std::size_t at = text.find("\r\n" + key) + 2;
    text.replace(at, text.find("\r\n", at) - at, key + value);
  }
  return text;
}

TEST_F(ShellE2eTest, CloseAsksTheExitQuestionAndClosesTheAgentFirst) {
  WriteWholeFile(prog / "kvrt shell.ini", WithOptions(BuiltInSettings(), "1011110", "01011101110"));
  auto shell = StartShell("shell", {"box ok", "box no", "box yes"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  // The first request is refused at the exit question.
  shell->Signal(SIGTERM);
  ASSERT_TRUE(WaitUntil([&] { return Boxes("shell").size() >= 2; }));
  EXPECT_NE(Boxes("shell")[1].find("Хотите выйти из программы?"), std::string::npos);
  EXPECT_FALSE(shell->WaitEnded(500));
  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(Boxes("shell").size(), 3u);
  // 104 follows 105; it reaches the agent only when the agent has not
  // gone yet (a send to a window that has gone is a no-op and leaves no line).
  const std::vector<std::string> texts = TraceTexts();
  EXPECT_TRUE(InOrder(texts, {"QXpro out send 105", "QXAgent in send 105"}));
  const auto sent105 = std::find(texts.begin(), texts.end(), "QXpro out send 105");
  EXPECT_EQ(std::find(texts.begin(), sent105, "QXpro out send 104"), sent105);
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_NE(log.find("KVRT SHELL Agent..."), std::string::npos);
  EXPECT_NE(ReadWholeFile(prog / "kvrt shell.ini").find("\r\nLast Preset=\r\n"), std::string::npos);
  EXPECT_NE(ReadWholeFile(prog / "kvrt shell.ini").find("\r\nTab page align=Left\r\n"),
            std::string::npos);
  // The agent closed itself on 105.
  EXPECT_TRUE(WaitUntil([&] { return !AgentWindowExists(); }));
}

TEST_F(ShellE2eTest, CloseTellsAnAgentThatStaysBothToCloseAndThatTheShellCloses) {
  // No exit question; the second General option closes the agent.
  WriteWholeFile(prog / "kvrt shell.ini", WithOptions(BuiltInSettings(), "100111", "01011101110"));
  auto agent = StartListeningAgent();
  auto shell = StartShell("shell", {"box ok"});
  // The shell found the listener as its agent; its last start-up message.
  ASSERT_TRUE(agent->WaitLine("post 101 0"));
  const std::size_t startup = agent->Lines().size();
  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(shell->ExitCode(), 0);
  const std::vector<std::string> lines = agent->Lines();
  EXPECT_EQ(std::vector<std::string>(
                lines.begin() + static_cast<long>(std::min(startup, lines.size())), lines.end()),
            (std::vector<std::string>{"send 105 0", "send 104 0"}));
  EXPECT_FALSE(agent->Child().Ended());
  EXPECT_EQ(Boxes("shell").size(), 1u);
}

}  // namespace
