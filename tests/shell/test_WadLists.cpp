// The CSG sheet's WAD lists and the wad.cfg group editor: the commands, the
// files they write and their refusals.
#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QWidget>
#include <filesystem>
#include <map>

#include "ToolPagesFixture.h"
#include "common/qx_wadcfg.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/UserInput.h"
#include "shell/wads/WadCfgLocation.h"
#include "shell/wads/WadFileChoice.h"
#include "shell/wads/WadGroupName.h"

namespace {

// Every write of wad.cfg starts with this line, so the expectations below compare the whole file
// as kHead plus all groups.
const char* const kHead = "//Wad.cfg file created by KVRT SHELL Professional\r\n";
// Each group is a name line, "{", one WAD per line (a quoted path, or "include" before it) and
// "}", then a blank line. That blank line is how the editor itself writes a group, so reading this
// text and writing it back gives the same bytes.
const char* const kTwoGroups =
    "base\r\n{\r\n\"C:\\hl\\valve\\halflife.wad\"\r\ninclude "
    "\"C:\\hl\\valve\\decals.wad\"\r\n}\r\n\r\n"
    "second\r\n{\r\n\"C:\\hl\\cs\\cs.wad\"\r\n}\r\n\r\n";

// Joining caption and text with " | " lets one comparison check both.
std::string CaptionAndText(const TShownBox& box) { return box.Caption + " | " + box.Text; }

// Refused names hold a blank, punctuation other than the ones accepted below, or any Cyrillic
// letter, Ё and ё included. Letters, digits, "_", "-" and "'" pass, and so does the empty name at
// this check.
TEST(WadGroupName, RefusesPunctuationRussianLettersAndBlanks) {
  for (const std::string& name :
       std::vector<std::string>{"my group", "a.b", "x:y", "q\"", "{g}", "a|b", "tab~", "Ё"_cp,
                                "ё"_cp, "группа"_cp, "Я"_cp, "a\\b", "a,b", "a;b", "a`b"})
    EXPECT_TRUE(HasRefusedGroupChar(name)) << name;
  for (const std::string& name :
       std::vector<std::string>{"halflife", "My_Group-2", "it's", "", "Z9"})
    EXPECT_FALSE(HasRefusedGroupChar(name)) << name;
}

TEST(WadCfgLocation, FolderOptionDropsQuotesElseProgramFolder) {
  // With the option on, the quotes around the folder are removed and "\wad.cfg" appended. With it
  // off, the folder text is ignored and the program folder, which already ends in a backslash, is
  // used.
  EXPECT_EQ(WadCfgFileName(true, "\"C:\\GAMES\\KVRT\"", "Z:\\prog\\"), "C:\\GAMES\\KVRT\\wad.cfg");
  EXPECT_EQ(WadCfgFileName(false, "\"C:\\GAMES\\KVRT\"", "Z:\\prog\\"), "Z:\\prog\\wad.cfg");
}

// Only the drive letters are compared, in any letter case, so "c:\a.wad" is on the same drive as
// "C:\tools".
TEST(WadFileChoice, DriveComparedWithoutLetterCase) {
  EXPECT_TRUE(OnToolsetDrive("c:\\a.wad", "C:\\tools"));
  EXPECT_TRUE(OnToolsetDrive("C:\\a.wad", "c:\\tools"));
  EXPECT_FALSE(OnToolsetDrive("D:\\a.wad", "C:\\tools"));
  // Nothing to compare with: added without a question.
  EXPECT_TRUE(OnToolsetDrive("D:\\a.wad", ""));
}

// Every test starts with a built-in description bound and the toolset on drive C, so WADs on C are
// added without a question.
class WadLists : public ToolPagesTest {
 protected:
  WadLists() {
    BindBuiltIn("KVRT 2.5.3-1.7");
    win->DrovanPath->SetText("C:\\tools\\kvrt");
  }
  TListBox* Include() const { return dynamic_cast<TListBox*>(C("_CSGWadincludeList")); }
  TListBox* Lines() const { return dynamic_cast<TListBox*>(C("CSGwadconfigWADS")); }
  TComboBox* Groups() const { return Combo("CSGwadconfigpreset"); }
  std::string WadCfg() const { return prog.Read("wad.cfg"); }
  bool WadCfgExists() const { return std::filesystem::exists(prog.Path() / "wad.cfg"); }
  // The box ticked reads the file in the program folder.
  void Open(const std::string& bytes) {
    prog.Write("wad.cfg", bytes);
    Box("CSGwadconfig")->SetChecked(true);
  }
  void Shows(const std::vector<std::string>& lines) const {
    EXPECT_EQ(Lines()->Items().Lines(), lines);
  }
  // When no box was shown, the test fails and a static empty box is returned instead of reading
  // back() of an empty vector.
  const TShownBox& LastBox() const {
    static const TShownBox none;
    EXPECT_FALSE(env.Dialogs.Shown().empty());
    return env.Dialogs.Shown().empty() ? none : env.Dialogs.Shown().back();
  }
  void Click(const char* name) { TUserInput::Click(C(name)); }
};

// Each file on another drive asks one question. Yes adds it, No skips only that file, and Cancel
// also drops the files after it: the fourth case adds a.wad, asks about D:\b.wad and never reaches
// c.wad. Files added are wrapped in double quotes with their letter case kept.
TEST_F(WadLists, IncludeListAddsEachChosenFileQuotedAndAsksForOtherDrives) {
  struct Case {
    std::vector<std::string> files;
    std::vector<int> answers;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {{"C:\\w\\a.wad", "c:\\w\\b.wad", "C:\\w\\c.wad"},
       {},
       {"\"C:\\w\\a.wad\"", "\"c:\\w\\b.wad\"", "\"C:\\w\\c.wad\""}},
      {{"D:\\a.wad", "C:\\b.wad"}, {IDYES}, {"\"D:\\a.wad\"", "\"C:\\b.wad\""}},
      {{"D:\\a.wad", "C:\\b.wad"}, {IDNO}, {"\"C:\\b.wad\""}},
      {{"C:\\a.wad", "D:\\b.wad", "C:\\c.wad"}, {IDCANCEL}, {"\"C:\\a.wad\""}},
  };
  // The list and the dialog log are emptied each round, so front() is that round's open dialog and
  // the answers queued are only that round's.
  for (const Case& c : cases) {
    Include()->Items().Clear();
    env.Dialogs.Reset();
    env.Dialogs.AnswerOpen(c.files);
    for (int a : c.answers) env.Dialogs.Answer(a);
    win->_CSGWadincludeADDClick(nullptr);
    EXPECT_EQ(Include()->Items().Lines(), c.added);
    const TShownBox& open = env.Dialogs.Shown().front();
    EXPECT_EQ(open.File.Filter, "Файлы текстур Half-life (*.wad)|*.wad"_cp);
    EXPECT_TRUE(open.File.AllowMultiSelect);
  }
  // LastBox is the question of the final case, about D:\b.wad.
  EXPECT_EQ(LastBox().Text,
            "Файл текстур \"D:\\b.wad\" должен находится на диске C,т.е. на том же диске где "
            "установлены утилиты дрована!\r\nВсё равно добавить в список?"_cp);
  EXPECT_EQ(LastBox().Flags, MB_YESNOCANCEL | MB_ICONWARNING);
  // A cancelled dialog adds nothing.
  env.Dialogs.Cancel(TDialogKind::Open);
  win->_CSGWadincludeADDClick(nullptr);
  EXPECT_EQ(Include()->Count(), 1);
}

// Delete on an empty list shows the no-files box. With four items but no current item, only the
// not-chosen box appears and nothing is removed.
TEST_F(WadLists, DeletingRefusesEmptyListAndNoCurrentItemElseDeletesEverySelectedItem) {
  Box("CSGWadinclude")->SetChecked(true);
  env.Dialogs.Answer(IDOK);
  TUserInput::PressKey(Include(), VK_DELETE);
  EXPECT_EQ(CaptionAndText(LastBox()), "Удаление файла из списка | В списке нет файлов!"_cp);
  Include()->Items().SetText("\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n");
  env.Dialogs.Answer(IDOK);
  win->_CSGWadincludeDELClick(nullptr);
  EXPECT_EQ(CaptionAndText(LastBox()), "Удаление файла из списка | Файл не выбран!"_cp);
  EXPECT_EQ(Include()->Count(), 4);

  // Item 1 is current but unselected, while items 0 and 2 are selected. The delete removes "a" and
  // "c" and keeps "b", so it goes by selection, and a current item only has to exist. The hint is
  // emptied as well.
  Include()->SetItemIndex(1);
  Include()->SetSelected(0, true);
  Include()->SetSelected(1, true);
  Include()->SetSelected(2, true);
  Include()->SetSelected(1, false);
  Include()->SetHint("\"a\"");
  win->_CSGWadincludeDELClick(nullptr);
  EXPECT_EQ(Include()->Items().Lines(), (std::vector<std::string>{"\"b\"", "\"d\""}));
  EXPECT_EQ(Include()->Hint(), "");
}

// The mouse-up puts the current item into the hint and records which list was clicked, 1 for the
// include list and 2 for the group lines. The popup's clear command acts on the list recorded
// last.
TEST_F(WadLists, MouseUpShowsTheItemInTheHintAndPicksThePopupsList) {
  Include()->Items().SetText("\"C:\\a.wad\"\r\n\"C:\\b.wad\"\r\n");
  win->_CSGWadincludeListMouseUp(Include());
  EXPECT_EQ(Include()->Hint(), "\"C:\\a.wad\"");
  EXPECT_EQ(win->LastWadList, 1);
  Include()->SetItemIndex(1);
  win->_CSGWadincludeListMouseUp(Include());
  EXPECT_EQ(Include()->Hint(), "\"C:\\b.wad\"");
  win->_CSGWadincludeListMouseUp(Lines());
  EXPECT_EQ(win->LastWadList, 2);
  // "Очистить" empties the list last clicked.
  win->MenuClearWads->Click();
  EXPECT_EQ(Include()->Count(), 2);
  win->_CSGWadincludeListMouseUp(Include());
  win->MenuClearWads->Click();
  EXPECT_EQ(Include()->Count(), 0);
}

// The combo lists the group names in file order with the first one chosen. Its lines appear as
// written, the "include" prefix included, and all six group controls become enabled and active.
TEST_F(WadLists, TickingWadconfigReadsTheFileAndShowsTheFirstGroup) {
  Open(std::string(kHead) + kTwoGroups);
  EXPECT_EQ(Groups()->Items().Lines(), (std::vector<std::string>{"base", "second"}));
  EXPECT_EQ(Groups()->ItemIndex(), 0);
  Shows({"\"C:\\hl\\valve\\halflife.wad\"", "include \"C:\\hl\\valve\\decals.wad\""});
  for (const char* name : {"CSGwadconfigDEL", "CSGwadconfigEDIT", "CSGwadconfigADDWAD",
                           "CSGwadconfigINWAD", "CSGwadconfigDELWAD", "CSGwadconfigWADS"}) {
    EXPECT_TRUE(Enabled(name)) << name;
    EXPECT_TRUE(Active(name)) << name;
  }
  // Choosing the second group swaps the lines shown.
  TUserInput::Select(Groups(), 1);
  Shows({"\"C:\\hl\\cs\\cs.wad\""});
  EXPECT_EQ(Lines()->HorizontalExtent(), 1000);
}

TEST_F(WadLists, MissingFileIsCreatedEmptyAndTheFirstGroupWrittenWhole) {
  // Yes answers the create question and OK answers the no-data notice that follows.
  std::filesystem::remove(prog.Path() / "wad.cfg");
  const std::string path = ProgramDir + "wad.cfg";
  env.Dialogs.Answer(IDYES);
  env.Dialogs.Answer(IDOK);  // the reader: no data
  Box("CSGwadconfig")->SetChecked(true);
  // Two boxes appear (the question with YESNO and the stop icon, then the notice) and two log
  // lines (an error, then a warning).
  ASSERT_EQ(env.Dialogs.Shown().size(), 2u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text,
            "Файл \""_cp + path +
                "\" не найден и будет создан автоматически! Создавать все "
                "несуществующие каталоги (если таковые будут обнаружены)?"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONSTOP);
  EXPECT_EQ(LastBox().Text, "В файле \""_cp + path + "\" нет никаких данных"_cp);
  ASSERT_EQ(env.Messages.Lines.size(), 2u);
  EXPECT_EQ(env.Messages.Lines[0].Text,
            "(Загрузка файла \""_cp + path + "\") Файл не найден и будет создан автоматически!"_cp);
  EXPECT_EQ(env.Messages.Lines[0].Kind, MSG_ERROR);
  EXPECT_EQ(env.Messages.Lines[1].Text, "Файл \""_cp + path + "\" создан!"_cp);
  EXPECT_EQ(env.Messages.Lines[1].Kind, MSG_WARNING);
  // The created file is empty, not even the header is written, and with no group there is nothing
  // to add a WAD to.
  EXPECT_EQ(WadCfg(), "");
  EXPECT_FALSE(Enabled("CSGwadconfigADDWAD"));

  // The empty file is the editor's: a new group goes straight into it.
  env.Dialogs.AnswerInput("base");
  // A group with no WADs is written with one blank line between its braces.
  Click("CSGwadconfigADD");
  EXPECT_EQ(WadCfg(), std::string(kHead) + "base\r\n{\r\n\r\n}\r\n\r\n");
  EXPECT_TRUE(Enabled("CSGwadconfigADDWAD"));
}

// The sub folder exists but sub/new does not. After No no folder is made and creating the file
// fails, so the second box and the second log line report that error. After Yes the folders and
// the file are made and OK answers the no-data notice.
TEST_F(WadLists, FolderOfTheFileIsCreatedOnlyOnYes) {
  std::filesystem::create_directories(prog.Path() / "sub");
  Box("CSGwadcfgfile")->SetChecked(true);
  for (const int answer : {IDNO, IDYES}) {
    EditOf("_CSGwadcfgfile")->SetText("\"" + ToWindowsPath(prog.Native("sub/new")) + "\"");
    env.Dialogs.Answer(answer);
    env.Dialogs.Answer(IDOK);  // creation failed, or no data in the new file
    win->CSGwadconfigOPENWADCFGClick(nullptr);
    EXPECT_EQ(std::filesystem::exists(prog.Path() / "sub/new/wad.cfg"), answer == IDYES);
  }
  EXPECT_EQ(env.Dialogs.Shown()[1].Text,
            "Ошибка создания файла \""_cp + ToWindowsPath(prog.Native("sub/new")) + "\\wad.cfg\"");
  EXPECT_EQ(env.Messages.Lines[1].Text, "(Создание файла \""_cp +
                                            ToWindowsPath(prog.Native("sub/new")) +
                                            "\\wad.cfg\") Ошибка создания файла!"_cp);
}

// Each bad name brings the error box with MB_OK and the error icon. "SECOND" is refused as taken
// although the stored name is "second", so names are compared without letter case. A cancelled
// input changes nothing: the file, the combo and WadCfgGroups still hold two groups.
TEST_F(WadLists, NewGroupRefusesBadAndTakenNamesAndAppendsAGoodOne) {
  Open(std::string(kHead) + kTwoGroups);
  const std::string before = WadCfg();
  for (const std::string& name : std::vector<std::string>{"my group", "группа"_cp, "a.b"}) {
    env.Dialogs.AnswerInput(name);
    env.Dialogs.Answer(IDOK);
    win->CSGwadconfigADDClick(nullptr);
    EXPECT_EQ(CaptionAndText(LastBox()),
              "KVRT SHELL Professional | Ввод специальных символов(кроме символа \"_\"), а также "
              "букв русского алфавита недопустим!"_cp);
    EXPECT_EQ(LastBox().Flags, MB_OK | MB_ICONERROR);
  }
  env.Dialogs.AnswerInput("SECOND");
  env.Dialogs.Answer(IDOK);
  win->CSGwadconfigADDClick(nullptr);
  EXPECT_EQ(LastBox().Text, "Конфигурация с данным именем уже существует!"_cp);
  env.Dialogs.Cancel(TDialogKind::Input);
  win->CSGwadconfigADDClick(nullptr);
  EXPECT_EQ(WadCfg(), before);
  EXPECT_EQ(Groups()->Items().Count(), 2);
  EXPECT_EQ(WadCfgGroups.size(), 2u);

  // No box is queued for "third", and the last box is the input prompt itself, so nothing else was
  // shown. The new group is appended, chosen as item 2, and shows no lines.
  env.Dialogs.AnswerInput("third");
  win->CSGwadconfigADDClick(nullptr);
  const TShownBox& input = LastBox();
  EXPECT_EQ(input.Caption, "KVRT SHELL Professional");
  EXPECT_EQ(input.Text, "Введите название группы"_cp);
  EXPECT_EQ(Groups()->ItemIndex(), 2);
  Shows({});
  EXPECT_EQ(
      WadCfg(),
      std::string(kHead) +
          "base\r\n{\r\n\"C:\\hl\\valve\\halflife.wad\"\r\ninclude "
          "\"C:\\hl\\valve\\decals.wad\"\r\n}"
          "\r\n\r\nsecond\r\n{\r\n\"C:\\hl\\cs\\cs.wad\"\r\n}\r\n\r\nthird\r\n{\r\n\r\n}\r\n\r\n");
}

// Here the group's body is "{\r\n}" with no blank line, yet each edit writes the group in the
// editor's own form.
TEST_F(WadLists, GroupLinesAddedPlainOrAsIncludeAndDeletedAreWrittenAtOnce) {
  Open(std::string(kHead) + "g\r\n{\r\n}\r\n");
  // The add button adds plain lines, and Shift+Insert adds the next file as an include line. Each
  // add is written to the file at once.
  env.Dialogs.AnswerOpen({"C:\\w\\a.wad", "C:\\w\\b.wad"});
  Click("CSGwadconfigADDWAD");
  env.Dialogs.AnswerOpen({"C:\\w\\c.wad"});
  TUserInput::PressKey(Lines(), VK_INSERT, ssShift);
  EXPECT_EQ(WadCfg(), std::string(kHead) +
                          "g\r\n{\r\n\"C:\\w\\a.wad\"\r\n\"C:\\w\\b.wad\"\r\ninclude "
                          "\"C:\\w\\c.wad\"\r\n}\r\n\r\n");
  Lines()->SetItemIndex(0);
  Lines()->SetSelected(0, true);
  Lines()->SetSelected(2, true);
  TUserInput::PressKey(Lines(), VK_DELETE);
  EXPECT_EQ(WadCfg(), std::string(kHead) + "g\r\n{\r\n\"C:\\w\\b.wad\"\r\n}\r\n\r\n");
  // A box at deletion still stores the list.
  Lines()->SetItemIndex(-1);
  env.Dialogs.Answer(IDOK);
  win->CSGwadconfigDELWADClick(nullptr);
  EXPECT_EQ(LastBox().Text, "Файл не выбран!"_cp);
}

// Clearing the group lines empties only the view. The file is unchanged, and choosing the group
// again brings back its two stored lines.
TEST_F(WadLists, ClearedGroupListShowsTheStoredLinesAgainUntilTheNextEdit) {
  Open(std::string(kHead) + kTwoGroups);
  win->_CSGWadincludeListMouseUp(Lines());
  win->MenuClearWads->Click();
  Shows({});
  EXPECT_EQ(WadCfg(), std::string(kHead) + kTwoGroups);
  win->CSGwadconfigpresetSelect(Groups());
  EXPECT_EQ(Lines()->Count(), 2);
  // After a second clear, the add stores the view as it is, so the base group holds only new.wad.
  win->MenuClearWads->Click();
  env.Dialogs.AnswerOpen({"C:\\w\\new.wad"});
  win->MenuAddWad->Click();
  EXPECT_EQ(WadCfg(), std::string(kHead) +
                          "base\r\n{\r\n\"C:\\w\\new.wad\"\r\n}\r\n\r\n"
                          "second\r\n{\r\n\"C:\\hl\\cs\\cs.wad\"\r\n}\r\n\r\n");
}

// "BASE" differs from "base" only in letter case, so the rename does nothing and shows no box. The
// prompt's default is the current name.
TEST_F(WadLists, RenameKeepsLinesIgnoresCaseOnlyChangesAndRefusesTakenNames) {
  Open(std::string(kHead) + kTwoGroups);
  env.Dialogs.AnswerInput("BASE");
  win->CSGwadconfigEDITClick(nullptr);
  EXPECT_EQ(LastBox().Default, "base");
  EXPECT_EQ(Groups()->Text(), "base");
  env.Dialogs.AnswerInput("Second");
  env.Dialogs.Answer(IDOK);
  win->CSGwadconfigEDITClick(nullptr);
  EXPECT_EQ(LastBox().Text, "Конфигурация с данным именем уже существует!"_cp);
  EXPECT_EQ(WadCfg(), std::string(kHead) + kTwoGroups);

  // The name is replaced in place with the lines and the order kept. substr(4) drops the four
  // letters of "base" from kTwoGroups.
  env.Dialogs.AnswerInput("main");
  win->CSGwadconfigEDITClick(nullptr);
  EXPECT_EQ(Groups()->Items().Lines(), (std::vector<std::string>{"main", "second"}));
  EXPECT_EQ(Groups()->ItemIndex(), 0);
  EXPECT_EQ(WadCfg(), std::string(kHead) + "main" + std::string(kTwoGroups).substr(4));
}

// Deleting item 1 chooses item 0, the one before it, and sets ConfigModified.
TEST_F(WadLists, DeletingAGroupChoosesTheOneBeforeOrNoneAfterTheFirst) {
  Open(std::string(kHead) + kTwoGroups + "third\r\n{\r\n\"C:\\t.wad\"\r\n}\r\n");
  TUserInput::Select(Groups(), 1);
  ConfigModified = false;
  win->CSGwadconfigDELClick(nullptr);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(Groups()->Items().Lines(), (std::vector<std::string>{"base", "third"}));
  EXPECT_EQ(Groups()->ItemIndex(), 0);
  Shows({"\"C:\\hl\\valve\\halflife.wad\"", "include \"C:\\hl\\valve\\decals.wad\""});
  // The texts moved with their groups.
  TUserInput::Select(Groups(), 1);
  Shows({"\"C:\\t.wad\""});
  TUserInput::Select(Groups(), 0);

  // Deleting the first group chooses none, empties the view and disables the group controls. The
  // file keeps only the third group, now written with the blank line after it.
  win->CSGwadconfigDELClick(nullptr);
  EXPECT_EQ(Groups()->ItemIndex(), -1);
  Shows({});
  for (const char* name :
       {"CSGwadconfigDEL", "CSGwadconfigEDIT", "CSGwadconfigADDWAD", "CSGwadconfigWADS"}) {
    EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_FALSE(Active(name)) << name;
  }
  EXPECT_EQ(WadCfg(), std::string(kHead) + "third\r\n{\r\n\"C:\\t.wad\"\r\n}\r\n\r\n");
}

// The second group has no closing "}". The read shows the format error, yet the combo lists both
// names with none chosen.
TEST_F(WadLists, AfterAFailedReadNothingIsWrittenUntilAGoodRead) {
  const std::string broken =
      std::string(kHead) + "base\r\n{\r\n\"C:\\a.wad\"\r\n}\r\nother\r\n{\r\n\"C:\\b.wad\"\r\n";
  env.Dialogs.Answer(IDOK);
  Open(broken);
  EXPECT_EQ(LastBox().Text, "Ошибка формата файла \""_cp + ProgramDir + "wad.cfg" +
                                "\": Не найден конец тела группы!"_cp);
  EXPECT_EQ(Groups()->Items().Lines(), (std::vector<std::string>{"base", "other"}));
  EXPECT_EQ(Groups()->ItemIndex(), -1);

  // Each edit reads the file again instead: still broken, still untouched.
  TUserInput::Select(Groups(), 0);
  env.Dialogs.Answer(IDOK);
  win->CSGwadconfigDELClick(nullptr);
  env.Dialogs.Answer(IDOK);
  win->CSGwadconfigSAVEWADCFGClick(nullptr);
  EXPECT_EQ(WadCfg(), broken);

  // Mended by hand: the next edit reads it and the one after that writes.
  prog.Write("wad.cfg", std::string(kHead) + "base\r\n{\r\n\"C:\\a.wad\"\r\n}\r\n");
  // This save only reads the mended file and chooses its first group, and the add after it writes.
  win->CSGwadconfigSAVEWADCFGClick(nullptr);
  EXPECT_EQ(Groups()->ItemIndex(), 0);
  env.Dialogs.AnswerInput("more");
  win->CSGwadconfigADDClick(nullptr);
  EXPECT_EQ(WadCfg(), std::string(kHead) +
                          "base\r\n{\r\n\"C:\\a.wad\"\r\n}\r\n\r\nmore\r\n{\r\n\r\n}\r\n\r\n");
}

// Browsing fills the folder edit with the quoted path. The last box shown is the folder dialog's
// prompt.
TEST_F(WadLists, ANewLocationIsReadBeforeAnythingIsWrittenThere) {
  Open(std::string(kHead) + kTwoGroups);
  prog.Write("other/wad.cfg", std::string(kHead) + "theirs\r\n{\r\n\"C:\\x.wad\"\r\n}\r\n");
  Box("CSGwadcfgfile")->SetChecked(true);
  env.Dialogs.AnswerFolder(ToWindowsPath(prog.Native("other")));
  Click("CSGwadcfgfileBRS");
  EXPECT_EQ(EditOf("_CSGwadcfgfile")->Text(), "\"" + ToWindowsPath(prog.Native("other")) + "\"");
  EXPECT_EQ(LastBox().Text, "Укажите каталог,где находиться файл wad.cfg"_cp);

  // The editor still shows the program folder's groups; deleting one must
  // not put them into the other file.
  win->CSGwadconfigDELClick(nullptr);
  EXPECT_EQ(prog.Read("other/wad.cfg"),
            std::string(kHead) + "theirs\r\n{\r\n\"C:\\x.wad\"\r\n}\r\n");
  EXPECT_EQ(WadCfg(), std::string(kHead) + kTwoGroups);
  EXPECT_EQ(Groups()->Items().Lines(), (std::vector<std::string>{"theirs"}));
  Shows({"\"C:\\x.wad\""});
}

// The file is read from gone, and then that folder is removed. Adding "next" fails to write, which
// shows an error box, yet the combo keeps "next" and the folder is not created again.
TEST_F(WadLists, AFailedWriteIsReportedAndTheEditStaysOnScreen) {
  prog.Write("gone/wad.cfg", std::string(kHead) + "g\r\n{\r\n}\r\n");
  Box("CSGwadcfgfile")->SetChecked(true);
  EditOf("_CSGwadcfgfile")->SetText("\"" + ToWindowsPath(prog.Native("gone")) + "\"");
  Box("CSGwadconfig")->SetChecked(true);
  std::filesystem::remove_all(prog.Path() / "gone");
  env.Dialogs.AnswerInput("next");
  env.Dialogs.Answer(IDOK);
  Click("CSGwadconfigADD");
  EXPECT_EQ(LastBox().Flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(Groups()->Items().Lines(), (std::vector<std::string>{"g", "next"}));
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "gone"));
}

TEST_F(WadLists, NewCommandEmptiesTheEditorWithoutWritingAndTheNextEditRereads) {
  Open(std::string(kHead) + kTwoGroups);
  // The editor's lists and WadCfgGroups are emptied without a write. The save after it reads the
  // file back, two groups, instead of writing an empty one.
  win->ClearWadCfgEditor();
  EXPECT_EQ(Groups()->Items().Count(), 0);
  Shows({});
  EXPECT_TRUE(WadCfgGroups.empty());
  win->CSGwadconfigSAVEWADCFGClick(nullptr);
  EXPECT_EQ(WadCfg(), std::string(kHead) + kTwoGroups);
  EXPECT_EQ(Groups()->Items().Count(), 2);
}

// Deriving from TControl allows taking a pointer to its protected Widget member. Calling it on any
// control returns the QWidget behind that control.
struct TWidgetPeek : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetPeek::Widget))(); }
};

// The group buttons are drawn while the editor's page is still the one on
// screen, before the user's choice of the other page shows it.
TEST_F(WadLists, ThePageChangeDrawsTheGroupButtonsBeforeTheOtherPageShows) {
  auto* wads = dynamic_cast<TPageControl*>(C("WADcontrol"));
  ASSERT_NE(wads, nullptr);
  // The handlers are cleared so that Show runs none of the form's own handlers.
  win->OnActivate = nullptr;
  win->OnShow = nullptr;
  win->Page->SetActivePageIndex(1);
  wads->SetActivePage(dynamic_cast<TTabSheet*>(C("WADSheetcfg")));
  win->Show();
  // The sheet scrolls: the editor is brought into view, as the user would.
  QWidget* editor = TWidgetPeek::Of(wads);
  for (QWidget* w = editor; w; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(editor, 0, 0);
  // Pending events are handled before the filter is installed, so only paints caused by the tab
  // change are recorded.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();

  // For each watched widget, the name of the active page is recorded at every paint. Returning
  // false lets each paint go ahead.
  struct TPaints : QObject {
    TPageControl* Pages = nullptr;
    std::map<QObject*, std::vector<std::string>> SeenOn;  // the page shown at each paint
    bool eventFilter(QObject* watched, QEvent* e) override {
      if (e->type() == QEvent::Paint) SeenOn[watched].push_back(Pages->ActivePage()->Name());
      return false;
    }
  } paints;
  paints.Pages = wads;
  const char* const buttons[] = {"CSGwadconfigDEL", "CSGwadconfigEDIT", "CSGwadconfigADD"};
  for (const char* name : buttons) TWidgetPeek::Of(C(name))->installEventFilter(&paints);
  // Each button must be painted exactly once, while WADSheetcfg was still the active page.
  TUserInput::SelectTab(wads, 0);
  EXPECT_EQ(wads->ActivePage()->Name(), "CSGSheetwainclude");
  for (const char* name : buttons)
    EXPECT_EQ(paints.SeenOn[TWidgetPeek::Of(C(name))], std::vector<std::string>{"WADSheetcfg"})
        << name;
  // The filters are removed before paints goes out of scope, so no widget keeps a pointer to it.
  for (const char* name : buttons) TWidgetPeek::Of(C(name))->removeEventFilter(&paints);
  win->Hide();
}

}  // namespace
