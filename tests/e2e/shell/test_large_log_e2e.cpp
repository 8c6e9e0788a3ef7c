// A run whose map's ".log" is gigabytes long (a hole in a sparse file, then
// text): the shell shows and inserts its end only, and its memory stays far
// below the log's size.
#include <stdlib.h>

#include <fstream>
#include <string>

#include "CompileE2e.h"
#include "platform/text/CpLiteral.h"

namespace {

namespace fs = std::filesystem;

long PeakMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
  return -1;
}

TEST_F(CompileE2eTest, AGigabytesLongLogIsShownByItsEnd) {
  // The outputs stay beside the map: no copy of the log either.
  PrepareRun({{"Bsp Path", WindowsForm(prog / "maps")}});
  const fs::path log = prog / "maps" / "de_x.log";
  {
    std::ofstream out(log, std::ios::binary);
    out.seekp(2048LL * 1024 * 1024);
    for (int i = 0; i < 80000; ++i)
      out << "earlier line " << i << " of a long compile, with some words\r\n";
  }
  // The message window opened and its LOG insert ticked before the run.
  ASSERT_TRUE(StartRecordingShell([&] {
    return StartShell("shell", {"box ok"},
                      {"click QXWin.MmenuMesWin", "click MessageWin.LOGAutoShow"});
  }));
  ASSERT_TRUE(WaitUntil([this] { return ReadLines(root / "shell.input.log").size() == 2; }))
      << Diagnostics();
  ASSERT_TRUE(SendCompileCommand());
  ASSERT_TRUE(WaitRunEnd()) << "the run never ended";
  ASSERT_TRUE(WaitUntil([this] {
    return ReadWholeFile(prog / "qx_messages.log")
               .find("Общая длительность процесса компиляции: "_cp) != std::string::npos;
  })) << Diagnostics();

  const std::string messages = ReadWholeFile(prog / "qx_messages.log");
  const std::string heading = "ТЕКСТ ФАЙЛА ОТЧЕТА КОМПИЛЯЦИИ (.log):"_cp;
  const std::size_t at = messages.find(heading);
  ASSERT_NE(at, std::string::npos) << "no LOG insert";
  const std::string stars(512, '*');
  const std::string inserted = messages.substr(at + heading.size() + 2 + stars.size() + 2);
  EXPECT_EQ(inserted.rfind("… начало файла (2048 МБ) не показано …\r\n"_cp, 0), 0u)
      << inserted.substr(0, 200);
  EXPECT_NE(inserted.find("earlier line 79999 of a long compile, with some "
                          "words\r\nhlcsg\r\nhlbsp\r\nhlvis\r\nhlrad\r\n" +
                          stars),
            std::string::npos);
  EXPECT_LT(messages.size(), 5u * 1024 * 1024);
  const long peak = PeakMegabytes(shell->Pid());
  EXPECT_GT(peak, 0);
  EXPECT_LT(peak, 1024) << "the shell held much of the log";
}

}  // namespace
