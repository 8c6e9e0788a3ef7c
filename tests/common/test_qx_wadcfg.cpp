/*
 * Tests the wad.cfg helpers: DeleteSpacesAt, ClearPathLines on the global WadCfgGroups,
 * WriteWadCfg and ReadWadCfg. Groups travel as a TStringList of names and paths as a TPathLines
 * holding one element per group, whose lines the reader joins with CR. The writer puts a fixed
 * comment line first and then, for each group, its name, an opening brace line, its lines, a
 * closing brace line and an empty line, all ended by CR LF. The reader accepts a loose layout. On
 * a format error it records one error message and throws EInOutError. A file with no groups throws
 * a no-data EInOutError without a message, and an unreadable file throws the platform's own error.
 */
#include <gtest/gtest.h>

#include "common/qx_MessageTarget.h"
#include "common/qx_wadcfg.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "support/TestSupport.h"

namespace {

// Every written file starts with this line, and a file written with no groups consists of it
// alone.
const std::string kComment = "//Wad.cfg file created by KVRT SHELL Professional\r\n";

// Gives the names as a vector, so that EXPECT_EQ can compare them and print them on failure.
std::vector<std::string> Names(const TStringList& l) { return l.Lines(); }

// env records the messages the reader sends; groups and paths serve both as the writer's input and
// as the reader's output.
class WadCfgFile : public ::testing::Test {
 protected:
  std::string FileName() const { return dir.Native("wad.cfg"); }
  void Put(const std::string& bytes) const { dir.Write("wad.cfg", bytes); }

  TScriptedEnvironment env;
  TTempDir dir;
  TStringList groups;
  TPathLines paths;
};

}  // namespace

// pos is 1-based: the blanks from pos onward are removed, so "a   b  c" at 2 loses the three
// blanks after "a". A non-blank at pos, an empty string, or a pos of 0 or less or past the end
// leaves the string unchanged.
TEST(DeleteSpacesAt, DeletesTheRunOfBlanksAtPos) {
  struct Case {
    const char* s;
    int pos;
    const char* expected;
  } cases[] = {
      {"   a b", 1, "a b"}, {"a   b  c", 2, "ab  c"}, {"a   ", 2, "a"},  {"    ", 1, ""},
      {"a b", 1, "a b"},    {"a b", 3, "a b"},        {"a b", 4, "a b"}, {"a b", 40, "a b"},
      {"", 1, ""},          {" a", 0, " a"},          {" a", -3, " a"},  {"ab ", 3, "ab"},
  };
  for (const auto& c : cases) {
    std::string s = c.s;
    DeleteSpacesAt(s, c.pos);
    EXPECT_EQ(s, c.expected) << "\"" << c.s << "\" at " << c.pos;
  }
}

// WadCfgGroups is global, so the test saves it first and restores it at the end.
TEST(ClearPathLines, EmptiesLeadingElementsAndKeepsTheLength) {
  const TPathLines saved = WadCfgGroups;
  WadCfgGroups = {"a\rb", "c", "d"};
  // Clearing 2 of 3 elements empties only the first two and keeps the size. A count of 0 or less
  // changes nothing, and a count past the end empties them all.
  ClearPathLines(2);
  EXPECT_EQ(WadCfgGroups, (TPathLines{"", "", "d"}));
  ClearPathLines(0);
  ClearPathLines(-1);
  EXPECT_EQ(WadCfgGroups, (TPathLines{"", "", "d"}));
  ClearPathLines(99);
  EXPECT_EQ(WadCfgGroups, (TPathLines{"", "", ""}));
  WadCfgGroups = saved;
}

// Each line of a path element gets a line of its own. An empty element still yields one empty line
// between the braces.
TEST_F(WadCfgFile, WritesCommentGroupsAndAnEmptyLineForAnEmptyGroup) {
  groups = {"base", "empty"};
  paths = {"C:\\hl\\valve\\halflife.wad\r\ninclude C:\\hl\\valve\\decals.wad", ""};
  WriteWadCfg(FileName(), groups, paths);
  EXPECT_EQ(dir.Read("wad.cfg"), kComment +
                                     "base\r\n{\r\n"
                                     "C:\\hl\\valve\\halflife.wad\r\n"
                                     "include C:\\hl\\valve\\decals.wad\r\n"
                                     "}\r\n\r\n"
                                     "empty\r\n{\r\n\r\n}\r\n\r\n");
}

// CR, LF and CR LF all split path lines, and a line end at the end of an element adds no line. A
// group with no path element gets an empty body. The name "my group" is written with its blank,
// although the reader would drop it.
TEST_F(WadCfgFile, WriterAcceptsEveryLineEndAndKeepsNamesAsTheyStand) {
  groups = {"my group", "b", "beyond paths"};
  paths = {"a.wad\rb.wad\nc.wad\r\nd.wad\r\n", "\r\n"};
  WriteWadCfg(FileName(), groups, paths);
  EXPECT_EQ(dir.Read("wad.cfg"),
            kComment +
                "my group\r\n{\r\na.wad\r\nb.wad\r\nc.wad\r\nd.wad\r\n}\r\n\r\n"
                "b\r\n{\r\n\r\n}\r\n\r\n"
                "beyond paths\r\n{\r\n\r\n}\r\n\r\n");
}

TEST_F(WadCfgFile, WritingNoGroupsGivesTheCommentOnly) {
  WriteWadCfg(FileName(), groups, paths);
  EXPECT_EQ(dir.Read("wad.cfg"), kComment);
}

// The folder does not exist, so creating the file fails. The EFCreateError reaches the caller and
// no message is recorded.
TEST_F(WadCfgFile, WriteFailureReachesTheCaller) {
  groups = {"g"};
  paths = {"a.wad"};
  EXPECT_THROW(WriteWadCfg(dir.Native("missing/wad.cfg"), groups, paths), EFCreateError);
  EXPECT_TRUE(env.Messages.Lines.empty());
}

// The reader joins the include line to the path above it with CR, not CR LF, and replaces the
// stale contents of both outputs.
TEST_F(WadCfgFile, WrittenFileReadsBack) {
  groups = {"base", "empty", "third"};
  paths = {"C:\\hl\\valve\\halflife.wad\r\ninclude C:\\hl\\valve\\decals.wad", "",
           "D:\\x y\\z.wad"};
  WriteWadCfg(FileName(), groups, paths);
  TStringList readGroups{"stale"};
  TPathLines readPaths{"stale", "stale"};
  EXPECT_TRUE(ReadWadCfg(FileName(), readGroups, readPaths));
  EXPECT_EQ(Names(readGroups), (std::vector<std::string>{"base", "empty", "third"}));
  EXPECT_EQ(readPaths, (TPathLines{"C:\\hl\\valve\\halflife.wad\rinclude C:\\hl\\valve\\decals.wad",
                                   "", "D:\\x y\\z.wad"}));
  EXPECT_TRUE(env.Messages.Lines.empty());
}

TEST_F(WadCfgFile, ReadsTheLenientFormat) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> groups;
    TPathLines paths;
  } cases[] = {
      {"brace on the header, blanks out of the name, drive paths split",
       "my group {\r\nC:\\a.wad D:\\b.wad\r\n}\r\n",
       {"mygroup"},
       {"C:\\a.wad\rD:\\b.wad"}},
      {"blank inside a path",
       "g\r\n{\r\nC:\\Program Files\\x.wad\r\n}\r\n",
       {"g"},
       {"C:\\Program Files\\x.wad"}},
      {"comment behind an entry stays",
       "g\r\n{\r\nC:\\a.wad // note\r\n}\r\n",
       {"g"},
       {"C:\\a.wad // note"}},
      {"comment glued to a path",
       "g\r\n{\r\nC:\\a//b.wad D:\\c.wad\r\n}\r\n",
       {"g"},
       {"C:\\a//b.wad D:\\c.wad"}},
      {"comment after a drive split",
       "g\r\n{\r\nC:\\a.wad D:\\b c.wad //x y\r\n}\r\n",
       {"g"},
       {"C:\\a.wad\rD:\\b c.wad //x y"}},
      {"three drives, several blanks between",
       "g\r\n{\r\nC:\\a.wad   D:\\b.wad E:\\c d.wad\r\n}\r\n",
       {"g"},
       {"C:\\a.wad\rD:\\b.wad\rE:\\c d.wad"}},
      {"trailing blanks stay",
       "g\r\n{\r\nC:\\a.wad  \r\nC:\\b.wad \r\n}\r\n",
       {"g"},
       {"C:\\a.wad  \rC:\\b.wad "}},
      {"include line",
       "g\r\n{\r\n  include    C:\\a b.wad D:\\b.wad\r\ninclude \r\n}\r\n",
       {"g"},
       {"include C:\\a b.wad\rD:\\b.wad\rinclude "}},
      {"not an include", "g\r\n{\r\nincludeC:\\a.wad\r\n}\r\n", {"g"}, {"includeC:\\a.wad"}},
      {"comments, blank lines, indented close and text behind braces",
       "// head\r\n\r\n  g // the group\r\n   \r\n{ // opens\r\n"
       "  // skipped\r\n    \r\n   C:\\a.wad\r\n\r\n   } tail {\r\n"
       "h{ignored\r\nC:\\b.wad\r\n}\r\n",
       {"g", "h"},
       {"C:\\a.wad", "C:\\b.wad"}},
      {"empty groups", "a\r\n{\r\n}\r\nb\r\n{\r\n\r\n}\r\n", {"a", "b"}, {"", ""}},
      {"LF only", "g\n{\nC:\\a.wad\nD:\\b.wad\n}\n", {"g"}, {"C:\\a.wad\rD:\\b.wad"}},
      {"CR only", "g\r{\rC:\\a.wad\r}\r", {"g"}, {"C:\\a.wad"}},
      {"mixed line ends", "g\r\n{\nC:\\a.wad\rD:\\b.wad\r\n}", {"g"}, {"C:\\a.wad\rD:\\b.wad"}},
      {"close on a last line without line end", "g\r\n{\r\nx.wad\r\n}", {"g"}, {"x.wad"}},
      {"header on the last line with CR LF is ignored",
       "g\r\n{\r\nx.wad\r\n}\r\nlast {\r\n",
       {"g"},
       {"x.wad"}},
      {"header on the last line without line end is ignored",
       "g\r\n{\r\nx.wad\r\n}\r\nlast",
       {"g"},
       {"x.wad"}},
      {"a zero byte ends the text",
       std::string("g\r\n{\r\nx.wad\r\n}\r\n") + '\0' + "h\r\n{\r\n",
       {"g"},
       {"x.wad"}},
      {"Cyrillic names and paths",
       "Группа 1\r\n{\r\nC:\\Текстуры\\а.wad\r\n}\r\n"_cp,
       {"Группа1"_cp},
       {"C:\\Текстуры\\а.wad"_cp}},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    // The stale entries show that a successful read replaces the outputs rather than appending to
    // them.
    groups = {"stale"};
    paths = {"stale"};
    EXPECT_TRUE(ReadWadCfg(FileName(), groups, paths)) << c.name;
    EXPECT_EQ(Names(groups), c.groups) << c.name;
    EXPECT_EQ(paths, c.paths) << c.name;
  }
  EXPECT_TRUE(env.Messages.Lines.empty());
}

// Two reasons occur: a header not followed by a brace line, and a body without a closing brace
// before the end of the file. A brace line carrying text other than a comment counts as a missing
// brace, and a second brace inside a body counts as a missing end. Groups read before the error
// are kept. A body cut short keeps its lines, each followed by CR.
TEST_F(WadCfgFile, FormatErrorsAreReportedAndRaised) {
  const std::string bracket = "Не найдены логические скобки!"_cp;
  const std::string end = "Не найден конец тела группы!"_cp;
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
    std::vector<std::string> groups;  // what was read before the error
    TPathLines paths;
  } cases[] = {
      {"body runs to the end of the file", "g\r\n{\r\nC:\\a.wad", end, {"g"}, {"C:\\a.wad\r"}},
      {"body runs to the end after CR LF", "g\r\n{\r\nC:\\a.wad\r\n", end, {"g"}, {"C:\\a.wad\r"}},
      {"brace opened on its own last line", "a\r\n{\r\n}\r\ng\r\n{\r\n", end, {"a", "g"}, {"", ""}},
      {"a brace inside a body",
       "g\r\n{\r\nC:\\a.wad\r\n  { C:\\b.wad\r\n}\r\n",
       end,
       {"g"},
       {"C:\\a.wad\r"}},
      {"only empty lines after the name", "g\r\n\r\n  \r\n// x\r\n", bracket, {"g"}, {""}},
      {"header before an empty last line",
       "a\r\n{\r\n}\r\ng\r\n\r\n",
       bracket,
       {"a", "g"},
       {"", ""}},
      {"another line instead of the brace", "g\r\nC:\\a.wad\r\n{\r\n}\r\n", bracket, {"g"}, {""}},
      {"brace followed by text on its own line", "g\r\n{ C:\\a.wad\r\n}\r\n", bracket, {"g"}, {""}},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    env.Messages.Lines.clear();
    groups = {"stale"};
    paths = {"stale"};
    try {
      ReadWadCfg(FileName(), groups, paths);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "Ошибка формата файла \""_cp + FileName() + "\": " + c.reason)
          << c.name;
    }
    // One error message is recorded, built from the file name in quotes and the same reason as the
    // exception.
    const std::vector<TRecordedMessage> expected{
        {"(Чтение файла \""_cp + FileName() + "\") " + c.reason, MSG_ERROR, false}};
    EXPECT_EQ(env.Messages.Lines, expected) << c.name;
    EXPECT_EQ(Names(groups), c.groups) << c.name;
    EXPECT_EQ(paths, c.paths) << c.name;
    // Even after an error, each name read has exactly one path element.
    EXPECT_EQ(static_cast<std::size_t>(groups.Count()), paths.size()) << c.name;
  }
}

// Covers empty text, comments only, a lone header with or without a line end, a header with a
// brace but no following line, and a lone brace. Each leaves both outputs empty and records no
// message.
TEST_F(WadCfgFile, FileWithoutGroupsRaisesNoDataWithoutMessageLine) {
  const std::string cases[] = {
      "", "// only a comment\r\n//another\r\n\r\n   \r\n", "g\r\n", "g", "my group {", "  { \r\n",
  };
  for (const auto& bytes : cases) {
    Put(bytes);
    groups = {"stale"};
    paths = {"stale"};
    try {
      ReadWadCfg(FileName(), groups, paths);
      ADD_FAILURE() << "no error for \"" << bytes << "\"";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "В файле \""_cp + FileName() + "\" нет никаких данных"_cp) << bytes;
    }
    EXPECT_EQ(groups.Count(), 0);
    EXPECT_TRUE(paths.empty());
  }
  EXPECT_TRUE(env.Messages.Lines.empty());
}

// The platform's error text comes from ReadFileBytes on the same missing file, so the test needs
// no knowledge of the wording.
TEST_F(WadCfgFile, UnreadableFileRaisesThePlatformError) {
  const std::string missing = dir.Native("none.cfg");
  std::string platformText;
  try {
    ReadFileBytes(missing);
  } catch (const EInOutError& e) {
    platformText = e.Message();
  }
  ASSERT_FALSE(platformText.empty());
  groups = {"stale"};
  paths = {"stale"};
  try {
    ReadWadCfg(missing, groups, paths);
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    // ReadWadCfg passes that error on unchanged, empties both outputs and records nothing.
    EXPECT_EQ(e.Message(), platformText);
  }
  EXPECT_EQ(groups.Count(), 0);
  EXPECT_TRUE(paths.empty());
  EXPECT_TRUE(env.Messages.Lines.empty());
}
