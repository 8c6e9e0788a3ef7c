// The shell's start-up when it cannot go on as usual: the user's settings
// file is never written unless it was loaded, and a close request during a
// start-up question ends the program without writing or starting anything.
#include <signal.h>

#include "ShellE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

bool Contains(const std::vector<std::string>& lines, const std::string& needle) {
  for (const std::string& line : lines)
    if (line.find(needle) != std::string::npos) return true;
  return false;
}

std::string BrokenSettings(std::string text) {
  const std::size_t at = text.find("Bsp Path=");
  text.replace(at, text.find("\r\n", at) - at, "Bsp Path=");
  return text;
}

TEST_F(ShellE2eTest, AColourFileThatCannotBeCreatedGivesTheDefaultsAndTheStartUpGoesOn) {
  fs::create_directory(prog / "mwattrib.rtf");
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto shell = StartShell("shell", {"box ok"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101")) << "the start-up did not reach the agent";
  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(shell->ExitCode(), 0);
  // Only the colour file's own warning box; the settings came through whole.
  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("палитры цветов"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), BuiltInSettings());
  EXPECT_TRUE(fs::is_directory(prog / "mwattrib.rtf"));
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_NE(log.find("не удалось создать"_cp), std::string::npos);
}

TEST_F(ShellE2eTest, ASettingsFileThatWasNotLoadedIsNeverWritten) {
  WriteWholeFile(prog / "mwattrib.rtf", "");
  const std::string broken = BrokenSettings(BuiltInSettings());
  WriteWholeFile(prog / "kvrt shell.ini", broken);
  auto shell = StartShell("shell", {"box no"});
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), broken);
  EXPECT_FALSE(fs::exists(prog / "kvrt shell.ini.bak"));
  EXPECT_FALSE(fs::exists(prog / "qx_messages.log"));
  EXPECT_EQ(Boxes("shell").size(), 1u);
  EXPECT_FALSE(AgentWindowExists());
}

// SIGTERM while each start-up question is open: the box answers nothing,
// nothing is created, rebuilt or backed up, no agent is started.
TEST_F(ShellE2eTest, ACloseRequestDuringAStartUpQuestionEndsTheShellWithoutWriting) {
  struct Case {
    const char* name;
    bool colourFile;       // "mwattrib.rtf" there before the start
    const char* settings;  // nullptr: none; "broken"; the answers below
    std::vector<std::string> answers;
    const char* heldText;  // the question held open
  } cases[] = {
      {"colours", false, nullptr, {"box hold"}, "палитры цветов"},
      {"create", true, nullptr, {"box hold"}, "Создать файл автоматически?"},
      {"rebuild", true, "broken", {"box hold"}, "Создать новый корректный файл?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(prog))
      if (entry.path().filename() != "QXpro" && entry.path().filename() != "QXAgent" &&
          entry.path().filename() != "Sounds")
        fs::remove_all(entry.path());
    if (c.colourFile) WriteWholeFile(prog / "mwattrib.rtf", "");
    const std::string broken = BrokenSettings(BuiltInSettings());
    if (c.settings) WriteWholeFile(prog / "kvrt shell.ini", broken);
    const std::string colourBefore = c.colourFile ? ReadWholeFile(prog / "mwattrib.rtf") : "";

    auto shell = StartShell(c.name, c.answers);
    ASSERT_TRUE(WaitUntil([&] { return Contains(Boxes(c.name), "hold\t"); }));
    EXPECT_TRUE(Contains(Boxes(c.name), c.heldText));
    shell->Signal(SIGTERM);
    ASSERT_TRUE(shell->WaitEnded());

    // The held box was answered as closed without a click, never Yes.
    const std::vector<std::string> boxes = Boxes(c.name);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().substr(0, 4), "box\t") << boxes.back();
    EXPECT_NE(boxes.back().substr(boxes.back().rfind('\t')), "\t6") << boxes.back();
    EXPECT_EQ(fs::exists(prog / "mwattrib.rtf"), c.colourFile);
    if (c.colourFile) {
      EXPECT_EQ(ReadWholeFile(prog / "mwattrib.rtf"), colourBefore);
    }
    if (c.settings) {
      EXPECT_EQ(ReadWholeFile(prog / "kvrt shell.ini"), broken);
    } else {
      EXPECT_FALSE(fs::exists(prog / "kvrt shell.ini"));
    }
    EXPECT_FALSE(fs::exists(prog / "kvrt shell.ini.bak"));
    EXPECT_FALSE(fs::exists(prog / "qx_messages.log"));
    EXPECT_FALSE(fs::exists(prog / "qx_presets.tmp"));
    EXPECT_FALSE(AgentWindowExists());
    for (const TTraceLine& line : Trace()) EXPECT_NE(line.Program, "QXAgent") << line.Text();
  }
}

}  // namespace
