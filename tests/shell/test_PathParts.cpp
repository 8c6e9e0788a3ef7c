// The name rules behind the path fields, the drops and Save as.
#include <gtest/gtest.h>

#include "shell/filecmds/ConfigFilePath.h"
#include "shell/filecmds/DroppedFileKind.h"
#include "shell/paths/PathParts.h"

// An empty path passes, and so does one with spaces. A double quote, a newline, a tab or the byte
// 0x7F each make it fail.
TEST(PathParts, AQuoteOrAControlCharacterCannotBeCarried) {
  EXPECT_TRUE(CarriesOnCommandLine("C:\\my maps\\de_x.map"));
  EXPECT_TRUE(CarriesOnCommandLine("C:\\\xEA\xE0\xF0\xF2\xFB\\x.map"));  // CP1251 letters
  EXPECT_TRUE(CarriesOnCommandLine(""));
  for (const char* bad : {"C:\\a\"b.map", "C:\\a\nb.map", "C:\\a\tb", "C:\\a\x7F"})
    EXPECT_FALSE(CarriesOnCommandLine(bad)) << bad;
}

// The flag picks .bat or .qxp. ".cfg" is kept, while ".ba" gets ".bat" appended after it.
TEST(PathParts, SavedNamesGetTheExtensionOfTheirKind) {
  EXPECT_EQ(ConfigFilePathOf("C:\\a\\x", false), "C:\\a\\x.qxp");
  EXPECT_EQ(ConfigFilePathOf("C:\\a\\x", true), "C:\\a\\x.bat");
  EXPECT_EQ(ConfigFilePathOf("C:\\a\\x.cfg", true), "C:\\a\\x.cfg");
  EXPECT_EQ(ConfigFilePathOf("C:\\a\\x.ba", true), "C:\\a\\x.ba.bat");
}

// Names are matched without regard to case, and only the last path part counts. For example,
// "hl2.exe" matches no rule and stays Unknown.
TEST(PathParts, DroppedFilesAreToldApartByTheFirstRuleThatMatches) {
  struct Case {
    const char* Path;
    TDroppedFileKind Kind;
  } cases[] = {
      {"C:\\a\\run.BAT", TDroppedFileKind::Config},
      {"C:\\a\\x.qxp", TDroppedFileKind::Config},
      {"C:\\a\\de_x.Map", TDroppedFileKind::Map},
      {"C:\\t\\hlcsg.exe", TDroppedFileKind::CSG},
      {"C:\\t\\qbsp.exe", TDroppedFileKind::BSP},
      {"C:\\t\\netvis.exe", TDroppedFileKind::NETVIS},
      {"C:\\t\\NETVIS.EXE", TDroppedFileKind::NETVIS},
      {"C:\\t\\hlvis.exe", TDroppedFileKind::VIS},
      {"C:\\t\\hlrad.exe", TDroppedFileKind::RAD},
      {"C:\\game\\HL.EXE", TDroppedFileKind::Game},
      {"C:\\game\\hl2.exe", TDroppedFileKind::Unknown},
      {"C:\\a\\notes.txt", TDroppedFileKind::Unknown},
      // Only the file name counts, not the folder.
      {"C:\\x.map\\notes", TDroppedFileKind::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(DroppedFileKindOf(c.Path), c.Kind) << c.Path;
  // '*' reaches across dots and '?' stands for one character, so "abc" fails "a?" because of its
  // third letter.
  EXPECT_TRUE(MatchesFileMask("a.b.c", "*.?"));
  EXPECT_FALSE(MatchesFileMask("abc", "a?"));
}
