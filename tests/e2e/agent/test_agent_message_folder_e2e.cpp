// The agent with a message folder it must refuse: it cannot work without
// messages, so it says which folder, what is wrong and how to mend it, and
// ends with status 1, having sent, locked and written nothing.
#include <algorithm>

#include "AgentE2e.h"
#include "support/RefusedMessageFolder.h"

namespace fs = std::filesystem;

namespace {

class AgentRefusedFolderTest : public AgentE2eTest,
                               public testing::WithParamInterface<TRefusedFolderCase> {};

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_P(AgentRefusedFolderTest, SaysWhyAndEnds) {
  const TRefusedFolderCase& c = GetParam();
  const fs::path ipc = root / "ipc";
  if (!MakeRefusedFolder(ipc, c)) GTEST_SKIP() << "needs root";
  const fs::path inside = fs::is_symlink(ipc) ? fs::read_symlink(ipc) : ipc;
  const auto entriesBefore = std::distance(fs::directory_iterator(inside), {});
  WriteLines(root / "dialogs", {"box ok"});

  auto agent = StartAgent();
  ASSERT_TRUE(agent->WaitEnded()) << "the agent hangs or runs on";
  EXPECT_EQ(agent->ExitCode(), 1);
  const std::vector<std::string> boxes = DialogLog();
  ASSERT_EQ(boxes.size(), 1u);
  const std::string& box = boxes[0];
  EXPECT_EQ(
      box.rfind("box\tKVRT SHELL Agent\tПапка сообщений \"" + ipc.string() + "\" отклонена: ", 0),
      0u)
      << box;
  EXPECT_TRUE(Contains(box, c.Why)) << box;
  EXPECT_TRUE(Contains(box, c.Remedy)) << box;
  EXPECT_TRUE(Contains(box, "Работа с программой будет прервана!")) << box;
  EXPECT_TRUE(box.ends_with("\t16\t1")) << box;
  EXPECT_FALSE(fs::exists(root / "trace"));
  EXPECT_EQ(std::distance(fs::directory_iterator(inside), {}), entriesBefore)
      << "it wrote into the refused folder";
}

INSTANTIATE_TEST_SUITE_P(Folders, AgentRefusedFolderTest, testing::ValuesIn(kRefusedFolderCases),
                         [](const testing::TestParamInfo<TRefusedFolderCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
