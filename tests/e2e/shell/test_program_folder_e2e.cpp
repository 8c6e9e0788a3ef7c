// The program folder of both real programs: one whose name CP1251 cannot
// hold ends either program at start with its box; the agent's autostart
// entry starts it in its folder. (Both programs are at hand here.)
#include <signal.h>

#include <algorithm>
#include <sstream>

#include "ShellE2e.h"

namespace fs = std::filesystem;

namespace {

// The exact message the box must carry; the test compares it whole against the line the dialog log
// records.
const std::string kUnusableFolder =
    "Путь к папке программы содержит символы вне кодовой страницы 1251. "
    "Переместите программу в папку, путь к которой состоит только из символов этой кодовой "
    "страницы (латинские буквы без диакритических знаков, русские буквы, цифры и знаки "
    "препинания), и запустите её снова. Работа с программой будет прервана!";

// Path is the built program to bring in, Name its file name inside prog, and Caption the title its
// box is expected to show.
struct TProgram {
  const char* Path;
  const char* Name;
  const char* Caption;
};

// Lets gtest print a parameter by its Name instead of its raw bytes.
void PrintTo(const TProgram& p, std::ostream* out) { *out << p.Name; }

class UnusableProgramFolderTest : public testing::TestWithParam<TProgram> {
 protected:
  // prog lies under "josé", whose é CP1251 cannot hold; ipc gets owner-only permissions (0700).
  UnusableProgramFolderTest() : root(MakeTestRoot("qx-e2e-folder")) {
    for (const fs::path& dir : {prog, root / "ipc", root / "home"}) fs::create_directories(dir);
    fs::permissions(root / "ipc", fs::perms::owner_all);
  }
  void TearDown() override {
    // Runs before the destructor removes root, so no program still runs from a folder being
    // deleted.
    EXPECT_TRUE(EndProgramsUnder(root)) << "a program of the test's folder is still running";
  }
  ~UnusableProgramFolderTest() override {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root, ec);
  }
  // Every file and folder under dir, relative to it.
  static std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> entries;
    // The list is sorted so that comparisons do not depend on the order in which the directory is
    // read.
    for (const auto& e : fs::recursive_directory_iterator(dir))
      entries.push_back(fs::relative(e.path(), dir).string());
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  const fs::path root;
  const fs::path prog = root / "josé" / "prog";
};

TEST_P(UnusableProgramFolderTest, EndsAtStartWithOneBoxAndLeavesNoTrace) {
  const TProgram& p = GetParam();
  LinkOrCopy(p.Path, prog / p.Name);
  // The dialog script holds a single answer, OK, for the single box expected.
  WriteWholeFile(root / "dialogs", "box ok\n");
  TEnvironment env = ChildEnvironment(root / "ipc", root / "trace", root / "dialogs");
  // HOME and the XDG folders point inside root, so any settings or autostart file would land under
  // home, which is checked to be empty.
  env.insert(env.end(), {{"HOME", (root / "home").string()},
                         {"XDG_DATA_HOME", (root / "home/data").string()},
                         {"XDG_CONFIG_HOME", (root / "home/config").string()}});
  TChild child({(prog / p.Name).string()}, prog, env, root / "out");
  // This is an ASSERT, so a program that never ends stops the test here instead of being read.
  ASSERT_TRUE(child.WaitEnded()) << "it runs on half-started";
  EXPECT_EQ(child.ExitCode(), 1);

  // The expected log line is tab-separated: "box", the caption, the message, then 16 and 1 (an
  // error box answered OK).
  EXPECT_EQ(ReadLines(root / "dialogs.log"),
            std::vector<std::string>{std::string("box\t") + p.Caption + "\t" + kUnusableFolder +
                                     "\t16\t1"})
      << ReadWholeFile(root / "out");
  // Nothing sent, locked or registered, no file written.
  EXPECT_FALSE(fs::exists(root / "trace"));
  EXPECT_TRUE(Entries(root / "ipc").empty());
  EXPECT_TRUE(Entries(root / "home").empty());
  EXPECT_EQ(Entries(prog), std::vector<std::string>{p.Name});
}

INSTANTIATE_TEST_SUITE_P(Programs, UnusableProgramFolderTest,
                         testing::Values(TProgram{QXPRO_PATH, "QXpro", "KVRT SHELL Professional"},
                                         TProgram{QXAGENT_PATH, "QXAgent", "KVRT SHELL Agent"}),
                         [](const testing::TestParamInfo<TProgram>& info) {
                           // Each test is named after its program, e.g. ".../QXpro".
                           return std::string(info.param.Name);
                         });

// The value of key in the desktop entry's main group.
std::string EntryValue(const std::string& text, const std::string& key) {
  // Returns the rest of the first line of the whole text that starts with "key=", e.g. "Path=/a b"
  // gives "/a b", or an empty string when there is none.
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

TEST_F(ShellE2eTest, AgentAutostartEntryStartsTheAgentInTheProgramFolder) {
  // The built-in settings register the agent's autostart.
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto agent = StartListeningAgent();
  auto shell = StartShell("shell", {"box ok"});
  const fs::path entry = root / "home/config/autostart/QXAgent.desktop";
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(entry); }));
  const std::string text = ReadWholeFile(entry);
  EXPECT_EQ(EntryValue(text, "Path"), prog.string());
  // Exec must hold the agent's path in double quotes.
  EXPECT_EQ(EntryValue(text, "Exec"), "\"" + (prog / "QXAgent").string() + "\"");
  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
}

}  // namespace
