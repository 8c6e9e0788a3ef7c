// The names of the atomic writes' temporary files: what the writer makes is
// what the start-up's clean-up knows as its own, and nothing else is.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/os/TempFileNames.h"

namespace {

TEST(TempFileNames, TheWriterOfATemporaryNameIsItsProcess) {
  const std::string targets[] = {"kvrt shell.ini", "qx_messages.log", "a:b.qxp", "x",
                                 std::string(300, 'n')};
  for (const std::string& target : targets) {
    const std::string temp = TempFileNameFor(target);
    EXPECT_EQ(TempFileWriter(temp), static_cast<long>(getpid())) << temp;
    EXPECT_LE(temp.size(), 160u + 40u);
  }
  EXPECT_NE(TempFileNameFor("a"), TempFileNameFor("a"));
}

TEST(TempFileNames, OtherNamesHaveNoWriter) {
  const struct {
    const char* Name;
    long Writer;
  } cases[] = {
      {".kvrt shell.ini.4321-17-0.tmp", 4321},
      {".a.b.c.77-0-12.tmp", 77},
      {"kvrt shell.ini.4321-17-0.tmp", 0},  // no leading dot
      {".kvrt shell.ini.4321-17.tmp", 0},   // two numbers
      {".kvrt shell.ini.4321-17-0-1.tmp", 0},
      {".kvrt shell.ini.-17-0.tmp", 0},
      {".kvrt shell.ini.43x1-17-0.tmp", 0},
      {"..4321-17-0.tmp", 0},  // no target's name
      {".4321-17-0.tmp", 0},
      {".kvrt shell.ini.4321-17-0.TMP", 0},
      {".kvrt shell.ini.4321-17-0.tmp.bak", 0},
      {".kvrt shell.ini.12345678901-1-0.tmp", 0},
      {"qx_presets.tmp", 0},
      {".tmp", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TempFileWriter(c.Name), c.Writer) << c.Name;
}

}  // namespace
