/*
 * Tests TStringList. Loading splits a file at CRLF, LF or CR and stops at a zero byte; saving ends
 * every line with CRLF and either replaces the file whole or leaves it. Failures raise EFOpenError
 * or EFCreateError. Lookups ignore the case of Latin and Cyrillic code-page letters, name=value
 * lines are read and set, and bad indexes raise EListError. Each edit fires OnChange once, and
 * LastChange reports the index, removed count and inserted count of the stretch it replaced.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "support/TestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// All 128 bytes from 0x80 up, so reading and writing must keep every code-page byte as it is.
std::string HighBytes() {
  std::string s;
  for (int b = 0x80; b <= 0xFF; ++b) s += static_cast<char>(b);
  return s;
}

class StringListFileTest : public ::testing::Test {
 protected:
  // The list's file methods take the Windows form of a path, so each native temporary path is
  // converted first.
  std::string SystemName(const std::string& relative) const {
    return ToWindowsPath(Temp.Native(relative));
  }
  TTempDir Temp;
};

// A final line end adds no empty line. CR followed by CRLF ends two lines, so "a\r\r\nb" holds one
// empty line. A zero byte ends the reading there, and spaces and tabs at either end of a line are
// kept.
TEST_F(StringListFileTest, ReadingSplitsAtEveryKindOfLineEnd) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\r\nb\r\rc", {"a", "", "b", "", "c"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"", {}},
      {"only", {"only"}},
      {std::string("a\r\nb\0c\r\nd", 10), {"a", "b"}},
      {std::string("\0abc", 4), {}},
      {HighBytes() + "\r\n\x98\xA0", {HighBytes(), "\x98\xA0"}},
      {" lead \t\r\n trail ", {" lead \t", " trail "}},
  };
  for (const auto& c : cases) {
    Temp.Write("in.txt", c.bytes);
    // The list starts with a line, so a load that appended instead of replacing would show it.
    TStringList list{"stale"};
    list.LoadFromFile(SystemName("in.txt"));
    EXPECT_EQ(list.Lines(), c.lines) << Cp1251ToUtf8(c.bytes);
  }
}

TEST_F(StringListFileTest, WritingEndsEveryLineWithCrLf) {
  struct Case {
    Lines lines;
    std::string bytes;
  } cases[] = {
      {{"a", "b"}, "a\r\nb\r\n"},
      {{""}, "\r\n"},
      {{}, ""},
      {{"", "x", ""}, "\r\nx\r\n\r\n"},
      {{HighBytes()}, HighBytes() + "\r\n"},
      {{"Карта=де_икс"_cp}, "Карта=де_икс"_cp + "\r\n"},
  };
  for (const auto& c : cases) {
    TStringList list;
    for (const auto& line : c.lines) list.Add(line);
    list.SaveToFile(SystemName("out.txt"));
    EXPECT_EQ(Temp.Read("out.txt"), c.bytes);
    TStringList back;
    back.LoadFromFile(SystemName("out.txt"));
    // Every line, the last one too, gets CRLF, so reading back gives the same lines, trailing
    // empty ones included.
    EXPECT_EQ(back.Lines(), c.lines);
  }
}

TEST_F(StringListFileTest, FileErrorsAreRaised) {
  TStringList list{"stale"};
  EXPECT_THROW(list.LoadFromFile(SystemName("none.txt")), EFOpenError);
  // A load that fails still empties the list.
  EXPECT_EQ(list.Count(), 0);

  Temp.Write("folder/x", "inside");
  const TStringList fresh{"new"};
  // A directory's name and a name inside a missing folder both refuse the save, and the
  // directory's content stays.
  EXPECT_THROW(fresh.SaveToFile(SystemName("folder")), EFCreateError);
  EXPECT_THROW(fresh.SaveToFile(SystemName("none/out.txt")), EFCreateError);
  EXPECT_EQ(Temp.Read("folder/x"), "inside");
}

// A save never puts a regular file in place of what the name stands for.
TEST_F(StringListFileTest, SaveFailsOnAPipeOrAReadOnlyFileAndLeavesThem) {
  Temp.Write("locked.txt", "old\r\n");
  // Read-only mode makes the save fail; the checks below show the file keeps its old content
  // rather than being replaced.
  std::filesystem::permissions(Temp.Path() / "locked.txt", std::filesystem::perms(0444));
  ASSERT_EQ(mkfifo(Temp.Native("pipe").c_str(), 0666), 0);
  // The link points at the FIFO, so a save through the link must neither write into the pipe nor
  // replace the link.
  std::filesystem::create_symlink("pipe", Temp.Path() / "pipe.lnk");
  const TStringList list{"new"};
  for (const char* name : {"locked.txt", "pipe.lnk"})
    EXPECT_THROW(list.SaveToFile(SystemName(name)), EFCreateError) << name;
  EXPECT_EQ(Temp.Read("locked.txt"), "old\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(Temp.Path() / "pipe"));
  EXPECT_TRUE(std::filesystem::is_symlink(Temp.Path() / "pipe.lnk"));
}

// A save that fails half-way (the file size limit holds for root too) keeps
// every line of the old file.
TEST_F(StringListFileTest, FailedSaveLeavesTheOldFile) {
  Temp.Write("keep.txt", "old\r\nlines\r\n");
  TStringList big;
  // 2000 lines of 60 characters plus CRLF make 124000 bytes, far beyond the 4096-byte limit set
  // below.
  for (int i = 0; i < 2000; ++i) big.Add(std::string(60, 'x'));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ makes an oversized write fail with an error instead of ending the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool raised = false;
  try {
    big.SaveToFile(SystemName("keep.txt"));
  } catch (const EFCreateError&) {
    raised = true;
  }
  // The limit and the handler are restored before any check, so the tests that follow run without
  // them.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_TRUE(raised);
  EXPECT_EQ(Temp.Read("keep.txt"), "old\r\nlines\r\n");
  TStringList back;
  back.LoadFromFile(SystemName("keep.txt"));
  EXPECT_EQ(back.Lines(), (Lines{"old", "lines"}));
}

// Matching is case-insensitive, but the whole line must match, and the first match wins: "alpha"
// finds index 0, not 3. Case folding does not merge "Ё" with "Е", a trailing space counts, a
// prefix does not match, and the empty string finds nothing.
TEST(StringList, IndexOfIgnoresCaseOfLatinAndCyrillic) {
  const TStringList list{"Alpha", "Привет Мир"_cp, "ёжик"_cp, "alpha", "Ї ї"_cp, "Beta "};
  struct Case {
    std::string text;
    int index;
  } cases[] = {
      {"ALPHA", 0},    {"alpha", 0},  {"привет мир"_cp, 1}, {"ПРИВЕТ МИР"_cp, 1}, {"ЁЖИК"_cp, 2},
      {"Ежик"_cp, -1}, {"ї Ї"_cp, 4}, {"Beta", -1},         {"beta ", 5},         {"Alph", -1},
      {"", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(list.IndexOf(c.text), c.index) << Cp1251ToUtf8(c.text);
}

// A name is the whole text before the first '=', compared without case but with its spaces. So
// "Map" finds "map=1" at 1 before "MAP=2", "a=b" matches no name, a line without '=' has none, and
// "" finds "=empty". A missing name gives -1 and an empty value.
TEST(StringList, ValuesMatchTheWholeKeyBeforeTheFirstEquals) {
  const TStringList list{"Map Path =x", "map=1", "MAP=2",  "Карта=Дом"_cp,
                         "novalue",     "a=b=c", "=empty", "Flag="};
  struct Case {
    std::string name;
    int index;
    std::string value;
  } cases[] = {
      {"Map Path ", 0, "x"}, {"MAP PATH ", 0, "x"},     {"Map Path", -1, ""}, {"Map", 1, "1"},
      {"map", 1, "1"},       {"КАРТА"_cp, 3, "Дом"_cp}, {"novalue", -1, ""},  {"a", 5, "b=c"},
      {"a=b", -1, ""},       {"", 6, "empty"},          {"flag", 7, ""},      {"missing", -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list.IndexOfName(c.name), c.index) << Cp1251ToUtf8(c.name);
    EXPECT_EQ(list.Values(c.name), c.value) << Cp1251ToUtf8(c.name);
  }
}

TEST(StringList, SetValueReplacesTheNamedLineOrAppends) {
  TStringList list{"Map Path =x", "Mode=1"};
  list.SetValue("MODE", "2");
  list.SetValue("Map Path", "y");
  // The replaced line takes the spelling passed in. "Map Path" does not match the name "Map Path
  // ", so a new line is appended.
  EXPECT_EQ(list.Lines(), (Lines{"Map Path =x", "MODE=2", "Map Path=y"}));
}

// Get, Put and Delete refuse any index below 0 or at Count or beyond. Insert also takes Count as
// the place to append, refusing only 3 and -1 here.
TEST(StringList, IndexesOutsideTheListAreRefused) {
  TStringList list{"a", "b"};
  for (const int index : {-1, 2, 7}) {
    try {
      (void)list.Get(index);
      ADD_FAILURE() << "Get(" << index << ") raised nothing";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
    EXPECT_THROW(list.Put(index, "x"), EListError);
    EXPECT_THROW(list.Delete(index), EListError);
  }
  EXPECT_THROW(list.Insert(3, "x"), EListError);
  EXPECT_THROW(list.Insert(-1, "x"), EListError);
  list.Insert(2, "c");
  EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c"}));
  EXPECT_THROW((void)TStringList().Get(0), EListError);
}

}  // namespace

namespace {

// One edit under test: its label, the edit, the expected index, removed count and inserted count,
// and the lines that must result.
struct ChangeCase {
  const char* what;
  std::function<void(TStringList&)> edit;
  TStringList::TChange change;
  Lines after;
};

}  // namespace

// Each change tells which stretch it replaced, so that a control showing the
// list follows it without comparing the whole list.
TEST(StringListChange, EveryChangeNamesTheStretchItReplaced) {
  // Source for AddLines copies from another list; the "add own lines" case copies from the list
  // itself.
  TStringList other{"x", "y", "z"};
  const ChangeCase cases[] = {
      {"add", [](TStringList& l) { l.Add("e"); }, {4, 0, 1}, {"a", "b", "c", "d", "e"}},
      {"insert", [](TStringList& l) { l.Insert(1, "x"); }, {1, 0, 1}, {"a", "x", "b", "c", "d"}},
      {"put", [](TStringList& l) { l.Put(2, "C"); }, {2, 1, 1}, {"a", "b", "C", "d"}},
      {"delete", [](TStringList& l) { l.Delete(0); }, {0, 1, 0}, {"b", "c", "d"}},
      {"clear", [](TStringList& l) { l.Clear(); }, {0, 4, 0}, {}},
      {"delete lines", [](TStringList& l) { l.DeleteLines(1, 2); }, {1, 2, 0}, {"a", "d"}},
      {"add lines",
       [&](TStringList& l) { l.AddLines(other, 1, 2); },
       {4, 0, 2},
       {"a", "b", "c", "d", "y", "z"}},
      {"add own lines",
       [](TStringList& l) { l.AddLines(l, 0, 2); },
       {4, 0, 2},
       {"a", "b", "c", "d", "a", "b"}},
      {"assign keeps the equal ends",
       [](TStringList& l) {
         // Assign keeps the lines equal at both ends, so the change covers only "b","c" replaced
         // by "q","r": index 1, 2 removed, 2 inserted.
         l.Assign(TStringList{"a", "q", "r", "d"});
       },
       {1, 2, 2},
       {"a", "q", "r", "d"}},
      {"assign of the same lines",
       [](TStringList& l) {
         // With nothing different, the change is empty at the end of the shared lines, yet
         // OnChange still fires once.
         l.Assign(TStringList{"a", "b", "c", "d"});
       },
       {4, 0, 0},
       {"a", "b", "c", "d"}},
      {"set text", [](TStringList& l) { l.SetText("a\r\nb\r\n"); }, {2, 2, 0}, {"a", "b"}},
      {"set text of another", [](TStringList& l) { l.SetText("q"); }, {0, 4, 1}, {"q"}},
  };
  // Each case starts from the same four lines, so the expected indexes and counts refer to them.
  for (const ChangeCase& c : cases) {
    TStringList list{"a", "b", "c", "d"};
    int calls = 0;
    list.OnChange = [&] { ++calls; };
    c.edit(list);
    // Exactly one notification per edit, however many lines it touches.
    EXPECT_EQ(calls, 1) << c.what;
    EXPECT_EQ(list.Lines(), c.after) << c.what;
    EXPECT_EQ(list.LastChange().Index, c.change.Index) << c.what;
    EXPECT_EQ(list.LastChange().Removed, c.change.Removed) << c.what;
    EXPECT_EQ(list.LastChange().Inserted, c.change.Inserted) << c.what;
  }
}

TEST(StringListChange, LinesOutsideTheListAreRefusedAndNothingChanges) {
  TStringList list{"a", "b"};
  TStringList other{"x"};
  int calls = 0;
  list.OnChange = [&] { ++calls; };
  // Each range that runs past the list is refused before anything changes.
  EXPECT_THROW(list.DeleteLines(1, 2), EListError);
  EXPECT_THROW(list.DeleteLines(-1, 1), EListError);
  EXPECT_THROW(list.AddLines(other, 0, 2), EListError);
  // A range of zero lines is accepted even when its start, 5 here, lies past the other list, and
  // it fires nothing.
  list.DeleteLines(0, 0);
  list.AddLines(other, 5, 0);
  EXPECT_EQ(list.Lines(), (Lines{"a", "b"}));
  EXPECT_EQ(calls, 0);
}
