// The shell with a message folder it must refuse: it says which folder,
// what is wrong and how to mend it, and that the agent cannot be reached;
// then it runs on alone and starts no agent.
#include <signal.h>

#include <algorithm>
#include <set>

#include "ShellE2e.h"
#include "support/RefusedMessageFolder.h"

namespace fs = std::filesystem;

namespace {

class ShellRefusedFolderTest : public ShellE2eTest,
                               public testing::WithParamInterface<TRefusedFolderCase> {};

// File names of the programs running from folder.
std::multiset<std::string> ProgramNamesUnder(const fs::path& folder) {
  std::multiset<std::string> names;
  for (const pid_t pid : ProgramsUnder(folder)) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec);
    if (!ec) names.insert(exe.filename().string());
  }
  return names;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_P(ShellRefusedFolderTest, SaysWhyAndRunsOnWithoutAnAgent) {
  const TRefusedFolderCase& c = GetParam();
  const fs::path ipc = root / "ipc";
  if (!MakeRefusedFolder(ipc, c)) GTEST_SKIP() << "needs root";
  const fs::path inside = fs::is_symlink(ipc) ? fs::read_symlink(ipc) : ipc;
  const auto entriesBefore = std::distance(fs::directory_iterator(inside), {});

  // The refusal and the colour file's warning.
  WriteWholeFile(prog / "kvrt shell.ini", BuiltInSettings());
  auto shell = StartShell("shell", {"box ok", "box ok"});
  ASSERT_TRUE(WaitUntil([&] {
    return Boxes("shell").size() >= 2 && fs::exists(prog / "mwattrib.rtf");
  })) << "the shell stopped in its start-up";
  const std::vector<std::string> boxes = Boxes("shell");
  ASSERT_EQ(boxes.size(), 2u);
  const std::string& box = boxes[0];
  EXPECT_EQ(
      box.rfind(
          "box\tKVRT SHELL Professional\tПапка сообщений \"" + ipc.string() + "\" отклонена: ", 0),
      0u)
      << box;
  EXPECT_TRUE(Contains(box, c.Why)) << box;
  EXPECT_TRUE(Contains(box, c.Remedy)) << box;
  EXPECT_TRUE(Contains(box, "Связь с KVRT SHELL Agent невозможна")) << box;
  EXPECT_TRUE(box.ends_with("\t16\t1")) << box;  // an error box, answered OK

  // It runs on: it closes as usual when asked, so its start-up is over.
  EXPECT_FALSE(shell->Ended());
  shell->Signal(SIGTERM);
  ASSERT_TRUE(shell->WaitEnded());
  EXPECT_EQ(shell->ExitCode(), 0);
  EXPECT_TRUE(fs::exists(prog / "qx_messages.log"));
  // No agent was started. Once no child of the shell is left between its
  // fork and its exec, an agent would be running or would have shown its
  // own box in the shell's dialog log.
  ASSERT_TRUE(WaitUntil([&] { return ProgramNamesUnder(prog).count("QXpro") == 0; }));
  EXPECT_EQ(ProgramNamesUnder(prog).count("QXAgent"), 0u);
  for (const std::string& line : Boxes("shell"))
    EXPECT_FALSE(Contains(line, "\tKVRT SHELL Agent\t")) << line;
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(inside), {}), entriesBefore)
      << "it wrote into the refused folder";
}

INSTANTIATE_TEST_SUITE_P(Folders, ShellRefusedFolderTest, testing::ValuesIn(kRefusedFolderCases),
                         [](const testing::TestParamInfo<TRefusedFolderCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
