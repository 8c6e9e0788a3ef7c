// The real agent started in a folder whose name CP1251 cannot hold, as an
// agent started at log-in sits in a home folder "josé": every run reaches
// one of its ends and leaves the agent in that folder again.
#include "AgentE2e.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

struct TRunEnd {
  const char* Name;
  Lines ShellRules;
  Lines Answers;  // the dialog script
  // The plan after its ExeDir line; "{plan}" stands for the plan's own path
  // and "{map}" for the map.
  Lines Plan;
  Lines Told;      // what the shell got from the run on
  Lines Programs;  // the tools that ran, in order
  Lines Boxes;     // the dialog log, with the same tokens
};

void PrintTo(const TRunEnd& c, std::ostream* out) { *out << c.Name; }

class AgentInUnnamableFolderTest : public AgentE2eTest,
                                   public testing::WithParamInterface<TRunEnd> {
 protected:
  std::string Expand(std::string line) const {
    for (const auto& [token, value] :
         {std::pair<std::string, std::string>{"{plan}", Win(prog / "qx_compile.tmp")},
          {"{map}", Win(maps / "de_x")}}) {
      for (auto at = line.find(token); at != std::string::npos; at = line.find(token))
        line.replace(at, token.size(), value);
    }
    return line;
  }

  const fs::path home = root / "josé";
};

TEST_P(AgentInUnnamableFolderTest, RunEndsAndTheFolderComesBack) {
  const TRunEnd& c = GetParam();
  fs::create_directory(home);
  WriteLines(root / "dialogs", c.Answers);
  WriteLines(prog / "qx_presets.tmp", {"full one"});
  StartShell(c.ShellRules);
  auto agent = StartAgent("agent", home);
  ASSERT_TRUE(WaitAgentTitled());
  ASSERT_TRUE(WaitShellLine("send 3 0"));
  const std::size_t handshake = ShellLines().size();

  Lines plan{"ExeDir=" + Win(tools), "MapName=de_x.map"};
  for (const std::string& line : c.Plan) plan.push_back(Expand(line));
  WriteLines(prog / "qx_compile.tmp", plan);
  int code = -1;
  ASSERT_TRUE(Qxmsg({"post", "TQXAgentWin", "2", "0"}, &code));
  ASSERT_EQ(code, 0);
  // The agent answers a posted 7 only once the run is back in its loop.
  ASSERT_TRUE(Qxmsg({"post", "TQXAgentWin", "7", "0"}, &code));
  ASSERT_TRUE(WaitShellLine("post 102 0")) << "the run never came back";

  const Lines all = ShellLines();
  Lines told(all.begin() + static_cast<long>(handshake), all.end());
  Lines expected = c.Told;
  expected.insert(expected.end(), {"post 1 0", "post 102 0"});
  EXPECT_EQ(told, expected);
  Lines programs;
  for (const auto& call : ToolCalls()) {
    programs.push_back(fs::path(call.Args.at(0)).filename().string());
    EXPECT_EQ(call.Cwd, tools.string());
  }
  EXPECT_EQ(programs, c.Programs);
  Lines boxes;
  for (const std::string& box : c.Boxes) boxes.push_back(Expand(box));
  EXPECT_EQ(DialogLog(), boxes);
  EXPECT_EQ(agent->Cwd(), home.string());
  EXPECT_FALSE(agent->Ended());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AgentInUnnamableFolderTest,
    testing::Values(
        TRunEnd{"Completed",
                {},
                {},
                {"CSG=hlcsg.exe --map-outputs \"{map}\"", "BSP=hlbsp.exe --map-outputs \"{map}\""},
                {"send 102 0", "send 56 0", "send 53 1", "send 54 1", "send 53 2", "send 54 2",
                 "send 54 7", "send 102 0"},
                {"hlcsg", "hlbsp"},
                {}},
        TRunEnd{"StoppedAtAStageStart",
                {"--on", "53", "send", "TQXAgentWin", "10", "0"},
                {},
                {"CSG=hlcsg.exe --map-outputs \"{map}\""},
                {"send 102 0", "send 56 0", "send 53 1", "answer 10 0"},
                {},
                {}},
        TRunEnd{"PlanGoneBeforeAStage",
                {},
                {"box ok"},
                {"CSG=hlcsg.exe --delete \"{plan}\"", "BSP=hlbsp.exe"},
                {"send 102 0", "send 56 0", "send 53 1", "send 54 1", "send 10 0"},
                {"hlcsg"},
                {"box\tKVRT SHELL Agent\tОшибка при загрузке файла \"{plan}\"\t16\t1"}}),
    [](const testing::TestParamInfo<TRunEnd>& info) { return std::string(info.param.Name); });

}  // namespace
