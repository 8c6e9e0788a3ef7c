/*
 * Tests the list helpers. CopyLinesBetweenMarkers copies the template lines between two marker
 * lines or only counts them, and the clear and copy helpers work on plain and check lists. Loading
 * and saving report failures through an error message and a box, and a critical load failure also
 * quits the program. Failed saves must leave whatever stands at the target path unchanged.
 * TScriptedEnvironment supplies the box answers and records messages, boxes and the quit call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/qx_Dialogs.h"
#include "common/qx_ListProc.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "support/TestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// The markers sit at index 2 and index 4. An empty start marker means the top of the list and an
// empty end marker means its bottom.
const TStringList kTemplate{"pre1", "pre2", "%CSG%", "mid", "%BSP%", "post"};

// Records what CopyToCheckListBox does to a check list. Each setter resizes flags to the current
// item count before writing, so it works only once items is filled, and it logs the item index so
// the order of calls can be checked.
struct FakeCheckList {
  TStringList items;
  std::vector<std::pair<bool, bool>> flags;  // enabled, checked
  std::vector<std::string> calls;
  TStringList& Items() { return items; }
  void SetItemEnabled(int i, bool on) {
    flags.resize(items.Count());
    flags[i].first = on;
    calls.push_back("enabled " + std::to_string(i));
  }
  void SetChecked(int i, bool on) {
    flags.resize(items.Count());
    flags[i].second = on;
    calls.push_back("checked " + std::to_string(i));
  }
};

}  // namespace

TEST(CopyLinesBetweenMarkers, TakesTheLinesBetweenTheMarkers) {
  struct Case {
    const char* start;
    const char* end;
    bool exact;
    Lines expected;
  } cases[] = {
      {"", "%CSG%", false, {"pre1", "pre2"}},
      {"%CSG%", "%BSP%", false, {"mid"}},
      {"%csg%", "%bsp%", false, {"mid"}},  // folded, then found without regard to case
      {"%csg%", "%bsp%", true, {"mid"}},
      {"%BSP%", "", false, {"post"}},
      {"", "", false, kTemplate.Lines()},
      {"%CSG%", "%VIS%", false, {}},                 // end missing
      {"%BSP%", "%CSG%", false, {}},                 // end before start
      {"%NONE%", "%CSG%", false, {"pre1", "pre2"}},  // start missing: from the top
  };
  // Each case runs twice: once copying into a list that already holds "old", and once with the
  // last flag set, which must return the same count while adding nothing.
  for (const auto& c : cases) {
    TStringList dest{"old"};
    const int n = CopyLinesBetweenMarkers(dest, kTemplate, c.start, c.end, c.exact, false);
    Lines expected{"old"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(dest.Lines(), expected) << c.start << " " << c.end;
    // The return value is the number of lines copied: "%CSG%" to "%BSP%" gives 1, for "mid" alone.
    EXPECT_EQ(n, static_cast<int>(c.expected.size()));

    TStringList counted;
    EXPECT_EQ(CopyLinesBetweenMarkers(counted, kTemplate, c.start, c.end, c.exact, true), n);
    EXPECT_EQ(counted.Count(), 0);
  }
  TStringList empty, dest;
  EXPECT_EQ(CopyLinesBetweenMarkers(dest, empty, "", "", false, false), 0);
}

TEST(ListProc, ClearCopyAndCheckList) {
  TStringList a{"1", "2"};
  TStringList b{"x"};
  CopyListBox(b, a);
  EXPECT_EQ(b.Lines(), a.Lines());
  int changes = 0;
  TStringList empty;
  // OnChange counts notifications, so the three clears of an already empty list must raise none.
  empty.OnChange = [&] { ++changes; };
  ClearListBox(empty);
  ClearComboBox(empty);
  ClearMemo(empty);
  EXPECT_EQ(changes, 0);
  ClearMemo(a);
  EXPECT_EQ(a.Count(), 0);

  FakeCheckList check;
  check.items.Add("stale");
  // The stale item is dropped, and each new item is enabled and then checked before the next one
  // is handled.
  CopyToCheckListBox(check, TStringList{"u", "v"});
  EXPECT_EQ(check.items.Lines(), (Lines{"u", "v"}));
  EXPECT_EQ(check.calls,
            (std::vector<std::string>{"enabled 0", "checked 0", "enabled 1", "checked 1"}));
}

TEST(LoadListBoxFromFile, LoadsOrReportsAndQuitsWhenCritical) {
  TTempDir dir;
  // CRLF separators with no line break at the end still load as two lines.
  dir.Write("ok.txt", "a\r\nb");
  {
    TScriptedEnvironment env;
    TStringList list;
    EXPECT_TRUE(LoadListBoxFromFile(list, dir.Native("ok.txt"), true));
    EXPECT_EQ(list.Lines(), (Lines{"a", "b"}));
    EXPECT_TRUE(env.Messages.Lines.empty());
  }
  // For both values of the flag, a missing file empties the list, even of "old". It records one
  // error message without a popup and shows one box with the error icon. Only a critical failure
  // changes the box text and calls QuitProgram.
  for (bool critical : {false, true}) {
    TScriptedEnvironment env;
    ProgramTitle = "KVRT SHELL Professional";
    env.Dialogs.Answer(IDOK);
    TStringList list{"old"};
    const std::string name = dir.Native("missing.txt");
    EXPECT_FALSE(LoadListBoxFromFile(list, name, critical));
    EXPECT_EQ(list.Count(), 0);
    ASSERT_EQ(env.Messages.Lines.size(), 1u);
    EXPECT_EQ(
        env.Messages.Lines[0],
        (TRecordedMessage{"Ошибка при загрузке файла \""_cp + name + "\"", MSG_ERROR, false}));
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    const auto& box = env.Dialogs.Shown()[0];
    EXPECT_EQ(box.Caption, "KVRT SHELL Professional");
    EXPECT_EQ(box.Flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(box.Text, critical ? "Критическая ошибка при загрузке файла \""_cp + name +
                                       "\". Работа с программой будет прервана!"_cp
                                 : "Ошибка при загрузке файла \""_cp + name + "\"");
    EXPECT_EQ(QuitProgramCalled(), critical);
  }
}

TEST(SaveListBoxToFile, SavesOrShowsTheBoxAndKeepsTheOldFile) {
  TTempDir dir;
  TScriptedEnvironment env;
  TStringList list{"a", "\xC0\xFF"};
  EXPECT_TRUE(SaveListBoxToFile(list, dir.Native("out.txt"), false));
  // Bytes above 0x7F are written unchanged, and every line, the last one included, ends with CRLF.
  EXPECT_EQ(dir.Read("out.txt"), "a\r\n\xC0\xFF\r\n");

  // A folder in the way of the file: the save fails and nothing is lost.
  std::filesystem::create_directory(dir.Path() / "taken");
  for (bool fatal : {false, true}) {
    env.Dialogs.Answer(IDOK);
    const std::string name = dir.Native("taken");
    // Unlike a critical load, a fatal save only lengthens the box text and never calls
    // QuitProgram.
    EXPECT_FALSE(SaveComboBoxToFile(list, name, fatal));
    std::string expected = "Ошибка создания файла \""_cp + name + "\".";
    if (fatal) expected += " Дальнейшая работа с программой невозможна!"_cp;
    EXPECT_EQ(env.Dialogs.Shown().back().Text, expected);
    EXPECT_FALSE(QuitProgramCalled());
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "taken"));
}

// A pipe behind a link and a read-only file stay as they are; the box names
// the file as the caller gave it.
TEST(SaveListBoxToFile, APipeOrAReadOnlyFileIsNotReplaced) {
  TTempDir dir;
  TScriptedEnvironment env;
  dir.Write("locked.txt", "old\r\n");
  // Mode 0444 makes the file read-only for everyone.
  std::filesystem::permissions(dir.Path() / "locked.txt", std::filesystem::perms(0444));
  ASSERT_EQ(mkfifo(dir.Native("pipe").c_str(), 0666), 0);
  // The link target is relative, so it resolves to the pipe in the same folder.
  std::filesystem::create_symlink("pipe", dir.Path() / "pipe.lnk");
  const TStringList list{"new"};
  for (const char* file : {"locked.txt", "pipe.lnk"}) {
    env.Dialogs.Answer(IDOK);
    const std::string name = dir.Native(file);
    EXPECT_FALSE(SaveListBoxToFile(list, name, false));
    EXPECT_EQ(env.Dialogs.Shown().back().Text, "Ошибка создания файла \""_cp + name + "\".");
  }
  // All three paths remain as they were before the failed saves.
  EXPECT_EQ(dir.Read("locked.txt"), "old\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(dir.Path() / "pipe"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "pipe.lnk"));
}
