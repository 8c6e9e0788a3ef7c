// The File commands in the real shell, driven by the user's steps and
// answered boxes: a file the loader refuses leaves the current file on disk,
// the command lines and the unsaved state as they were; a recent file
// chosen while the configuration is modified opens after the changes are
// saved under a new name; a file named on the command line whose name code
// page 1251 cannot hold is reported and nothing opens in its place.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ShellE2e.h"
#include "platform/text/Cp1251.h"
#include "support/EndedProcess.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFreshFolder = {"box ok", "box yes"};
const std::string kQuestion = "Конфигурация компиляции не была сохранена! Сохранить?";

std::size_t CountContaining(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(),
                    [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

class FileCommandsE2eTest : public ShellE2eTest {
 protected:
  std::string Settings() const { return Cp1251ToUtf8(ReadWholeFile(prog / "kvrt shell.ini")); }
  void SetSettings(const std::string& text) {
    WriteWholeFile(prog / "kvrt shell.ini", Utf8ToCp1251(text));
  }
  static void SetValue(std::string& ini, const std::string& key, const std::string& value) {
    const std::size_t at = ini.find("\r\n" + key + "=");
    ASSERT_NE(at, std::string::npos) << key;
    const std::size_t from = at + 3 + key.size();
    ini.replace(from, ini.find("\r\n", from) - from, value);
  }
  static std::string ValueOf(const std::string& ini, const std::string& key) {
    const std::size_t at = ini.find("\r\n" + key + "=");
    if (at == std::string::npos) return "<none>";
    const std::size_t from = at + 3 + key.size();
    return ini.substr(from, ini.find("\r\n", from) - from);
  }
  static std::string WindowsForm(const fs::path& path) {
    std::string text = "Z:" + path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
  }
  // A first start makes the settings and installs the shipped preset; a
  // copy of it outside the program folder with its own map.
  void FirstStart() {
    auto shell = StartShell("first", kFreshFolder);
    ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << Diagnostics();
    End(shell);
  }
  fs::path PresetCopy(const std::string& name, const std::string& map) {
    std::string text = ReadWholeFile(prog / "Presets" / "Full" / "160368729.qxp");
    const std::size_t at = text.find("\r\nMap Path=") + 11;
    text.replace(at, text.find("\r\n", at) - at, map);
    WriteWholeFile(root / name, text);
    return root / name;
  }
  // The shell's steps all taken: the last one is a wait for a file that is
  // always there, taken only once the step before it has run.
  void WaitAllSteps(const std::string& name) {
    const std::string last = "wait " + root.string();
    EXPECT_TRUE(WaitForLine([&] { return ReadLines(root / (name + ".input.log")); }, last))
        << Diagnostics();
  }
  void End(std::unique_ptr<TChild>& shell) {
    shell->Signal(SIGTERM);
    ASSERT_TRUE(shell->WaitEnded());
    EXPECT_EQ(shell->ExitCode(), 0);
  }
};

TEST_F(FileCommandsE2eTest, ARefusedFileLeavesTheFileOnDiskTheCommandLinesAndTheUnsavedState) {
  FirstStart();
  const fs::path mine = PresetCopy("mine.qxp", "C:\\maps\\de_mine.map");
  const fs::path go = root / "go";
  fs::create_directory(root / "folder.qxp");
  ASSERT_EQ(mkfifo((root / "pipe.qxp").c_str(), 0600), 0);
  WriteWholeFile(root / "garbage.qxp", "\x01\x02 no preset\r\n");
  const std::string shipped = ReadWholeFile(mine);
  WriteWholeFile(root / "header.qxp", shipped.substr(0, shipped.find("[GENERAL]")));
  const std::vector<std::string> refused = {"missing.qxp", "garbage.qxp", "folder.qxp", "pipe.qxp",
                                            "header.qxp"};

  // A shared General option ticked (what a reset would clear); the command
  // lines saved as a batch file and the configuration as a preset; then the
  // same box clicked twice: unsaved, but as saved.
  std::vector<std::string> answers = {"save:2 " + (root / "before.bat").string(),
                                      "save:1 " + (root / "current.qxp").string()};
  std::vector<std::string> steps = {"click QXWin.Estimate",     "click QXWin.SaveasButton",
                                    "click QXWin.SaveasButton", "wait " + go.string(),
                                    "click QXWin.Estimate",     "click QXWin.Estimate"};
  for (const std::string& file : refused) {
    answers.insert(answers.end(), {"box no", "open " + (root / file).string(), "box ok"});
    steps.push_back("click QXWin.openButton");
  }
  answers.push_back("save:2 " + (root / "after.bat").string());
  steps.insert(steps.end(),
               {"click QXWin.MMenuSave", "click QXWin.SaveasButton", "wait " + root.string()});
  auto shell = StartShellWithArgs("shell", answers, {mine.string()}, steps);

  ASSERT_TRUE(WaitUntil([&] { return fs::exists(root / "current.qxp"); })) << Diagnostics();
  const std::string current = ReadWholeFile(root / "current.qxp");
  const std::string before = ReadWholeFile(root / "before.bat");
  ASSERT_NE(before.find("de_mine"), std::string::npos);
  ASSERT_NE(before.find("-estimate"), std::string::npos) << before;
  WriteWholeFile(go, "");
  WaitAllSteps("shell");
  End(shell);

  EXPECT_EQ(ReadWholeFile(root / "current.qxp"), current);
  EXPECT_EQ(ReadWholeFile(root / "after.bat"), before);
  EXPECT_EQ(ReadWholeFile(mine), shipped);
  const std::vector<std::string> boxes = Boxes("shell");
  // Each refused file left the changes unsaved, so each Open asked again.
  EXPECT_EQ(CountContaining(boxes, kQuestion), refused.size()) << Diagnostics();
  EXPECT_EQ(CountContaining(boxes, "не найден!"), 3u);
  EXPECT_EQ(CountContaining(boxes, "Неверный формат файла"), 2u);
  EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                          [](const std::string& l) { return l.rfind('!', 0) == 0; }),
            0);
  // The file saved last is the last one and on top of the recent files.
  const std::string ini = Settings();
  EXPECT_EQ(ValueOf(ini, "Hotfile-1"), WindowsForm(root / "after.bat"));
  EXPECT_EQ(ValueOf(ini, "Hotfile-2"), WindowsForm(root / "current.qxp"));
  EXPECT_EQ(ValueOf(ini, "Hotfile-3"), WindowsForm(root / "before.bat"));
}

TEST_F(FileCommandsE2eTest, ARecentFileChosenWhileModifiedOpensAfterYesAndSaveAs) {
  FirstStart();
  const fs::path a = PresetCopy("a.qxp", "C:\\maps\\de_ay.map");
  const fs::path b = PresetCopy("b.qxp", "C:\\maps\\de_bee.map");
  const std::string bytesA = ReadWholeFile(a), bytesB = ReadWholeFile(b);
  // The command lines of each file, opened as such.
  {
    auto shell =
        StartShellWithArgs("ref",
                           {"save:2 " + (root / "ref-a.bat").string(), "open " + b.string(),
                            "save:2 " + (root / "ref-b.bat").string()},
                           {a.string()},
                           {"click QXWin.SaveasButton", "click QXWin.openButton",
                            "click QXWin.SaveasButton", "wait " + root.string()});
    WaitAllSteps("ref");
    End(shell);
  }
  const std::string refA = ReadWholeFile(root / "ref-a.bat"),
                    refB = ReadWholeFile(root / "ref-b.bat");
  ASSERT_NE(refB.find("de_bee"), std::string::npos);

  struct Case {
    std::vector<fs::path> recent;
    std::string item;
    fs::path chosen;
    std::string ref;
  };
  const Case cases[] = {{{a, b}, "file1", b, refB}, {{a}, "file0", a, refA}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::string name = "recent" + std::to_string(run++);
    std::string ini = Settings();
    for (int n = 1; n <= 7; ++n)
      SetValue(ini, "Hotfile-" + std::to_string(n),
               n <= static_cast<int>(c.recent.size())
                   ? WindowsForm(c.recent[static_cast<std::size_t>(n - 1)])
                   : "");
    SetSettings(ini);
    const fs::path saved = root / (name + ".qxp"), after = root / (name + ".bat");
    auto shell = StartShell(name, {"box yes", "save " + saved.string(), "save:2 " + after.string()},
                            {"click QXWin.Estimate", "click QXWin." + c.item,
                             "click QXWin.SaveasButton", "wait " + root.string()});
    WaitAllSteps(name);
    End(shell);

    // The changes in the new file, then the chosen file on screen.
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_EQ(ReadWholeFile(after), c.ref);
    EXPECT_EQ(ReadWholeFile(a), bytesA);
    EXPECT_EQ(ReadWholeFile(b), bytesB);
    const std::vector<std::string> boxes = Boxes(name);
    EXPECT_EQ(CountContaining(boxes, kQuestion), 1u);
    EXPECT_EQ(CountContaining(boxes, "не найден"), 0u) << Diagnostics();
    ini = Settings();
    EXPECT_EQ(ValueOf(ini, "Hotfile-1"), WindowsForm(after));
    EXPECT_EQ(ValueOf(ini, "Hotfile-2"), WindowsForm(c.chosen));
    EXPECT_EQ(ValueOf(ini, "Hotfile-3"), WindowsForm(saved));
  }
}

TEST_F(FileCommandsE2eTest, ACommandLineNameOutsideTheCodePageIsReportedAndNothingElseOpens) {
  FirstStart();
  const fs::path last = PresetCopy("last.qxp", "C:\\maps\\de_last.map");
  const fs::path foreign = PresetCopy("日本.qxp", "C:\\maps\\de_jp.map");
  std::string ini = Settings();
  // The last configuration would open by option; the tips end the start.
  SetValue(ini, "General", "10011101111");
  SetValue(ini, "Last Preset", WindowsForm(last));
  SetValue(ini, "Confirm", "1001111");
  SetSettings(ini);

  auto shell = StartShellWithArgs("shell", {"box ok"}, {foreign.string()},
                                  {"click StartupWin.Closebut", "wait " + root.string()});
  WaitAllSteps("shell");
  End(shell);

  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 1u) << Diagnostics();
  EXPECT_NE(
      boxes[0].find(
          "Имя файла, указанного в командной строке, содержит символы вне кодовой страницы 1251. "
          "Файл не может быть открыт!"),
      std::string::npos)
      << boxes[0];
  ini = Settings();
  EXPECT_EQ(ValueOf(ini, "Hotfile-1"), "");
  EXPECT_EQ(ValueOf(ini, "Last Preset"), WindowsForm(last));
}

// A Save as killed in the middle of its write leaves its hidden temporary
// file beside the preset; the next save into that folder removes it, and
// nothing that is not a left-over of ours: not a live writer's, not a
// look-alike, not another user's.
TEST_F(FileCommandsE2eTest, ASaveRemovesTheTemporaryFilesOfKilledWritesInItsFolderOnly) {
  FirstStart();
  const fs::path saves = root / "saves";
  fs::create_directory(saves);
  const std::string ended = EndedProcessId();
  ASSERT_NE(ended, "0");
  struct Case {
    std::string Name;
    bool Removed;
  };
  std::vector<Case> cases = {
      {".mine.qxp." + ended + "-2738-0.tmp", true},
      {".other.bat." + ended + "-11-3.tmp", true},
      // This test is alive: a writer at work.
      {".mine.qxp." + std::to_string(getpid()) + "-2738-0.tmp", false},
      {"mine.qxp." + ended + "-2738-0.tmp", false},
      {".mine.qxp." + ended + "-2738.tmp", false},
      {".mine.qxp." + ended + "-2738-0.tmp.bak", false},
  };
  for (const Case& c : cases) WriteWholeFile(saves / c.Name, "part");
  // Another user's file of the very pattern, where the test can hand one over.
  const std::string theirs = ".theirs.qxp." + ended + "-5-0.tmp";
  if (geteuid() == 0) {
    WriteWholeFile(saves / theirs, "theirs");
    ASSERT_EQ(lchown((saves / theirs).c_str(), 65534, 65534), 0);
    cases.push_back({theirs, false});
  }
  // Elsewhere, a left-over waits for a write into its own folder.
  const std::string elsewhere = ".mine.qxp." + ended + "-2738-1.tmp";
  WriteWholeFile(root / elsewhere, "part");

  auto shell = StartShell("shell", {"save:1 " + (saves / "mine.qxp").string()},
                          {"click QXWin.SaveasButton", "wait " + root.string()});
  WaitAllSteps("shell");
  End(shell);

  EXPECT_TRUE(fs::exists(saves / "mine.qxp")) << Diagnostics();
  for (const Case& c : cases) EXPECT_EQ(fs::exists(saves / c.Name), !c.Removed) << c.Name;
  EXPECT_TRUE(fs::exists(root / elsewhere));
}

}  // namespace
