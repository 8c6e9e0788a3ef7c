// A compile batch file opened at start and then compiled in the real shell
// with the real agent: the plan the shell wrote and the tools' own calls.
#include <stdlib.h>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

class BatchCompileE2eTest : public CompileE2eTest {
 protected:
  // The shell started with the batch file on its command line, the tools
  // recording their calls; true once the agent has connected.
  bool StartWithBatch(const fs::path& bat) {
    setenv("FAKETOOL_RECORD", (root / "calls").c_str(), 1);
    setenv("FAKETOOL_MAP_OUTPUTS", "1", 1);
    shell = StartShellWithArgs("shell", {"box ok"}, {bat.string()}, {});
    unsetenv("FAKETOOL_RECORD");
    unsetenv("FAKETOOL_MAP_OUTPUTS");
    return WaitTrace("QXAgent in send 101");
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end = text.find("\r\n", from);
      lines.push_back(text.substr(from, end - from));
      if (end == std::string::npos) break;
      from = end + 2;
    }
    return lines;
  }
};

// The map named without extension, as the shell itself and most batch files
// name it; a number too large for its field; a fraction with a point.
TEST_F(BatchCompileE2eTest, ABatchFileOpenedAtStartCompilesAsTheToolsReadIt) {
  PrepareRun();
  fs::remove(prog / "maps" / "de_x.map");
  WriteWholeFile(prog / "maps" / "qxbox.map", "{}\r\n");
  const std::string map = WindowsForm(prog / "maps" / "qxbox");
  WriteWholeFile(root / "qxbox.bat",
                 "SET MAPNAME=" + map +
                     "\r\n"
                     "hlcsg.exe -estimate %mapname%\r\n"
                     "hlbsp.exe %mapname%\r\n"
                     "hlvis.exe -fast %mapname%\r\n"
                     "hlrad.exe -bounce 88888888883 -smooth 1.5 -chop 32 %mapname%\r\n");

  ASSERT_TRUE(StartWithBatch(root / "qxbox.bat")) << Diagnostics();
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << Diagnostics();

  const std::string quoted = "\"" + map + "\"";
  const std::vector<std::string> plan = Lines(ReadWholeFile(prog / "qx_compile.tmp"));
  const std::vector<std::string> stageLines = {
      "CSG=hlcsg.exe -estimate " + quoted, "BSP=hlbsp.exe " + quoted,
      "VIS=hlvis.exe -Fast " + quoted, "RAD=hlrad.exe -bounce 1 -smooth 1.5 -chop 32 " + quoted};
  std::vector<std::string> got;
  for (const std::string& line : plan)
    if (line.find('=') != std::string::npos && line.find(".exe") != std::string::npos &&
        line.rfind("HL=", 0) != 0)
      got.push_back(line);
  EXPECT_EQ(got, stageLines);
  EXPECT_NE(std::find(plan.begin(), plan.end(), "MapName=qxbox.map"), plan.end());

  const std::vector<TFakeToolCall> run = ReadFakeToolCalls((root / "calls").string());
  ASSERT_EQ(run.size(), 4u);
  const std::string native = (prog / "maps" / "qxbox").string();
  EXPECT_EQ(run[3].Args, (std::vector<std::string>{run[3].Args[0], "-bounce", "1", "-smooth", "1.5",
                                                   "-chop", "32", native}));
  for (const TFakeToolCall& call : run) EXPECT_EQ(call.Args.back(), native);

  // The bad number was reported and the shell went on.
  ASSERT_TRUE(WaitUntil([this] {
    return ReadWholeFile(prog / "qx_messages.log").find("Процесс компиляции завершен!"_cp) !=
           std::string::npos;
  }));
  const std::string log = ReadWholeFile(prog / "qx_messages.log");
  EXPECT_NE(log.find("Невозможно преобразование строки \"88888888883\" в число!"_cp),
            std::string::npos);
  EXPECT_EQ(log.find("Компиляция невозможна"_cp), std::string::npos);
  // The fresh folder's colour file is the only box; none refused anything.
  for (const std::string& box : Boxes("shell"))
    EXPECT_EQ(box.find("невозможн"), std::string::npos) << box;
}

}  // namespace
