// The toolset chosen and bound at start-up: the choice falls back to the
// newest toolset and is kept in the settings; a broken description is
// rebuilt after the question; a missing one and No end the shell.
#include <signal.h>

#include "ShellE2e.h"

namespace {

namespace fs = std::filesystem;

std::string WithToolset(std::string text, const std::string& value) {
  const std::string key = "\r\nDROVAN VERSION=";
  const std::size_t at = text.find(key) + 2;
  return text.replace(at, text.find("\r\n", at) - at, "DROVAN VERSION=" + value);
}

TEST_F(ShellE2eTest, StartUpChoiceFallsBackToTheNewestToolsetAndIsKept) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xc4\xf0\xf3\xe3\xe0\xff", "KVRT 2.5.3-1.7"},  // "Другая" in CP1251
      {"", "KVRT 2.5.3-1.7"},
      {"KVRT 9", "KVRT 2.5.3-1.7"},
      {"qtools", "QTOOLS"},
  };
  int run = 0;
  for (const auto& [stored, chosen] : cases) {
    SCOPED_TRACE(chosen + " from \"" + stored + "\"");
    WriteWholeFile(prog / "kvrt shell.ini", WithToolset(BuiltInSettings(), stored));
    const std::string name = "shell" + std::to_string(run++);
    auto shell = StartShell(name, {"box ok"});
    ASSERT_TRUE(WaitTrace("QXAgent in send 101", run)) << "the start-up never reached the agent";
    shell->Signal(SIGTERM);
    ASSERT_TRUE(shell->WaitEnded());
    // The next run starts its own agent again.
    ASSERT_TRUE(EndProgramsUnder(root));
    EXPECT_EQ(Boxes(name).size(), 1u);  // the colour file's warning only
    EXPECT_NE(ReadWholeFile(prog / "kvrt shell.ini").find("\r\nDROVAN VERSION=" + chosen + "\r\n"),
              std::string::npos);
    fs::remove(prog / "mwattrib.rtf");
  }
}

TEST_F(ShellE2eTest, BrokenDescriptionAtStartUpIsRebuiltAfterTheQuestion) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  const fs::path file = prog / "Drovans" / "KVRT 2.5.3-1.7.dvn";
  const std::string builtIn = ReadWholeFile(file);
  std::string broken = builtIn;
  broken.erase(broken.find("[END_RAD]\r\n"), 11);
  WriteWholeFile(file, broken);
  auto shell = StartShell("shell", {"box ok", "box yes"});
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("Ошибка формата файла конфигурирования дрована \"KVRT 2.5.3-1.7.dvn\""),
            std::string::npos);
  EXPECT_EQ(ReadWholeFile(file), builtIn);
  EXPECT_EQ(ReadWholeFile(prog / "Drovans" / "KVRT 2.5.3-1.7.dvn.bak"), broken);
}

TEST_F(ShellE2eTest, MissingDescriptionAndNoEndTheShellWithoutAnAgent) {
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  fs::remove_all(prog / "Drovans");
  auto shell = StartShell("shell", {"box ok", "box no"});
  ASSERT_TRUE(shell->WaitEnded());
  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("не найден"), std::string::npos);
  EXPECT_FALSE(fs::exists(prog / "Drovans"));
  EXPECT_FALSE(AgentWindowExists());
}

}  // namespace
