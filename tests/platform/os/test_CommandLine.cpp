#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/CommandLine.h"

namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, FollowsTheWindowsRules) {
  struct Case {
    const char* line;
    Words words;
  } cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"hlcsg.exe", {"hlcsg.exe"}},
      {"  hlcsg.exe   -nowadtextures\t\"C:\\maps\\de x\"  ",
       {"hlcsg.exe", "-nowadtextures", "C:\\maps\\de x"}},
      // The program word: quotes group, backslashes are plain, the quote is dropped.
      {"\"C:\\Program Files\\tools\\hlcsg.exe\" -a", {"C:\\Program Files\\tools\\hlcsg.exe", "-a"}},
      {"C:\\\"Program Files\"\\x.exe b", {"C:\\Program Files\\x.exe", "b"}},
      {"\"C:\\tools\\\\\" b", {"C:\\tools\\\\", "b"}},
      {"a\\\"b c", {"a\\b c"}},
      // Arguments, as the runtime documents them.
      {"x \"a b c\" d e", {"x", "a b c", "d", "e"}},
      {"x \"ab\\\"c\" \"\\\\\" d", {"x", "ab\"c", "\\", "d"}},
      {"x a\\\\\\b d\"e f\"g h", {"x", "a\\\\\\b", "de fg", "h"}},
      {"x a\\\\\\\"b c d", {"x", "a\\\"b", "c", "d"}},
      {"x a\\\\\\\\\"b c\" d e", {"x", "a\\\\b c", "d", "e"}},
      // "" inside quotes is one quote and the quoted part goes on.
      {"x a\"b\"\" c d", {"x", "ab\" c d"}},
      {"x \"\"", {"x", ""}},
      {"x \"\" y", {"x", "", "y"}},
      // Backslashes before anything but a quote stay as they are.
      {"x C:\\maps\\ \"C:\\maps\\\\\"", {"x", "C:\\maps\\", "C:\\maps\\"}},
      // An unclosed quote ends the word at the end of the line.
      {"x \"open ended", {"x", "open ended"}},
      // Shell syntax means nothing here.
      {"x > out.txt | y & z; $HOME %PATH% `w`",
       {"x", ">", "out.txt", "|", "y", "&", "z;", "$HOME", "%PATH%", "`w`"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(IsDrivePathWord, OnlyAbsoluteDrivePaths) {
  struct Case {
    const char* word;
    bool drive;
  } cases[] = {
      {"C:\\maps\\x", true}, {"z:\\usr", true},  {"D:/maps", true},  {"C:\\", true},
      {"C:", false},         {"C:rel", false},   {"maps\\x", false}, {"-game=C:\\x", false},
      {"1:\\x", false},      {"/home/x", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDrivePathWord(c.word), c.drive) << c.word;
}

}  // namespace
