// The General page's path fields: their browse and take-over commands with
// the dialogs they show and the settings lines they keep, the game
// parameters' menu, and paths a command line cannot carry.
#include "FileCommandsFixture.h"
#include "platform/vcl/UserInput.h"

namespace {

// Every tool browse is expected to leave this filter on the open dialog, with its first entry
// chosen (FilterIndex 1).
const std::string kExeFilter = "Приложения (*.exe)|*.exe"_cp;

}  // namespace

// Each tool browse keeps only the chosen file's name, without its folder, in both the field and
// the settings line under Key. For example, Key "CSG File" gives "CSG" from substr(0, 3), so the
// dialog answers "C:\other\hlCSG.exe" and the field and line both get "hlCSG.exe".
TEST_F(FileCommandsTest, ToolBrowseCommandsTakeTheFileNameAndKeepTheirLines) {
  struct Case {
    TButton* Button;
    TEdit* Field;
    const char* Key;
  };
  const Case cases[] = {
      {win->BrowseCSG, win->CSGpath, "CSG File"},
      {win->BrowseBSP, win->BSPpath, "BSP File"},
      {win->BrowseVIS, win->VISpath, "VIS File"},
      {win->BrowseNETVIS, win->NETVISpath, "NETVIS File"},
      {win->BrowseRAD, win->RADpath, "RAD File"},
      {win->browseRIPENT, win->RIPENTpath, "RIPENT File"},
  };
  // DrovanPath is set before the loop so the final check shows that no tool browse touches it.
  win->DrovanPath->SetText("C:\\kept");
  for (const Case& c : cases) {
    // The answer is queued before the click so the open dialog that the handler shows takes it
    // instead of waiting for a user.
    env.Dialogs.AnswerOpen({"C:\\other\\hl" + std::string(c.Key).substr(0, 3) + ".exe"});
    TUserInput::Click(c.Button);
    const std::string name = "hl" + std::string(c.Key).substr(0, 3) + ".exe";
    EXPECT_EQ(c.Field->Text(), name) << c.Key;
    EXPECT_EQ(win->Ini->Items().Values(c.Key), name) << c.Key;
    EXPECT_EQ(LastBox().File.Filter, kExeFilter);
    EXPECT_EQ(LastBox().File.FilterIndex, 1);
  }
  // The settings lines above are written, but the Drovan field keeps its text.
  EXPECT_EQ(win->DrovanPath->Text(), "C:\\kept");
  EXPECT_EQ(win->CSGpath->Hint(), "");
  EXPECT_EQ(win->BrowseCSG->Caption(), "...");
  EXPECT_EQ(win->BrowseCSG->Hint(), "Обзор"_cp);
}

// A folder browse writes its line from the field even when cancelled. Here the stale value "stale"
// is replaced by the field's "C:\before", and a real answer then sets both the field and the line.
TEST_F(FileCommandsTest, FolderBrowseCommandsRewriteTheirLineEvenWhenCancelled) {
  struct Case {
    TButton* Button;
    TEdit* Field;
    const char* Key;
    std::string Prompt;
  };
  const Case cases[] = {
      {win->BrowseFBSP, win->FBSPpath, "Bsp Path", "Укажите каталог вывода BSP"_cp},
      {win->BrowseHLdir, win->HLpath, "HL Path", "Укажите каталог поиска файлов текстур (wad)"_cp},
      {win->BrowseDrovanPath, win->DrovanPath, "Drovan Path",
       "Укажите папку, где расположен дрован"_cp},
  };
  for (const Case& c : cases) {
    c.Field->SetText("C:\\before");
    win->Ini->Items().SetValue(c.Key, "stale");
    // The cancel is queued for the folder dialog kind, the one these buttons show.
    env.Dialogs.Cancel(TDialogKind::Folder);
    TUserInput::Click(c.Button);
    // Each button shows its own prompt, which the last shown box records as Text.
    EXPECT_EQ(LastBox().Text, c.Prompt);
    EXPECT_EQ(c.Field->Text(), "C:\\before");
    EXPECT_EQ(win->Ini->Items().Values(c.Key), "C:\\before") << c.Key;

    // A drive root keeps its trailing backslash in both the field and the line.
    env.Dialogs.AnswerFolder("D:\\");
    TUserInput::Click(c.Button);
    EXPECT_EQ(c.Field->Text(), "D:\\");
    EXPECT_EQ(win->Ini->Items().Values(c.Key), "D:\\") << c.Key;
  }
}

// Each take-over button writes its source's folder without a trailing backslash.
// "C:\maps\de_x.map" gives "C:\maps", and "C:\de_x.map" gives "C:".
TEST_F(FileCommandsTest, TakeOverButtonsUseTheFolderOfTheirSource) {
  win->FMAPpath->SetText("C:\\maps\\de_x.map");
  TUserInput::Click(win->PathFromMap);
  EXPECT_EQ(win->FBSPpath->Text(), "C:\\maps");
  EXPECT_EQ(win->Ini->Items().Values("Bsp Path"), "C:\\maps");
  win->FMAPpath->SetText("C:\\de_x.map");
  TUserInput::Click(win->PathFromMap);
  EXPECT_EQ(win->FBSPpath->Text(), "C:");

  win->HLEXEpath->SetText("D:\\games\\hl.exe");
  TUserInput::Click(win->PathFromHL);
  EXPECT_EQ(win->HLpath->Text(), "D:\\games");
  EXPECT_EQ(win->Ini->Items().Values("HL Path"), "D:\\games");
  // An empty source gives an empty folder and an empty line, and no dialog is shown at any point
  // in this test.
  win->HLEXEpath->SetText("");
  TUserInput::Click(win->PathFromHL);
  EXPECT_EQ(win->HLpath->Text(), "");
  EXPECT_EQ(win->Ini->Items().Values("HL Path"), "");
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// The map browse proposes the field's current text as the file name. It writes the new map into
// the field and its bare name into status panel 3, and it leaves the settings text as it was. The
// game browse writes its line even when cancelled.
TEST_F(FileCommandsTest, TheMapAndTheGameAreChosenWithTheFieldProposed) {
  win->FMAPpath->SetText("C:\\maps\\old.map");
  const std::string iniBefore = win->Ini->Items().Text();
  env.Dialogs.AnswerOpen({"C:\\maps\\new.map"});
  TUserInput::Click(win->BrowseFMAP);
  EXPECT_EQ(LastBox().File.FileName, "C:\\maps\\old.map");
  EXPECT_EQ(LastBox().File.Filter, "Карты (*.map)|*.map"_cp);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\new.map");
  EXPECT_EQ(win->StatusBar->Panels(3).Text(), "new.map");
  EXPECT_EQ(win->Ini->Items().Text(), iniBefore);

  win->HLEXEpath->SetText("C:\\hl\\hl.exe");
  env.Dialogs.Cancel(TDialogKind::Open);
  TUserInput::Click(win->BrowseHL);
  EXPECT_EQ(LastBox().File.FileName, "C:\\hl\\hl.exe");
  EXPECT_EQ(win->Ini->Items().Values("HL.EXE Path"), "C:\\hl\\hl.exe");

  // A missing line is added at the end.
  win->Ini->Items().Delete(win->Ini->Items().IndexOfName("HL.EXE Path"));
  env.Dialogs.AnswerOpen({"D:\\hl.exe"});
  TUserInput::Click(win->BrowseHL);
  EXPECT_EQ(win->Ini->Items().Get(win->Ini->Items().Count() - 1), "HL.EXE Path=D:\\hl.exe");
}

// Each browse sets its own filter on the shared open dialog and restores the one that was there
// before. The value "Before (*.x)|*.x" marks what must come back.
TEST_F(FileCommandsTest, EachBrowseSetsItsOwnFilterAndPutsTheDialogsOneBack) {
  win->DialogOpen.Filter = "Before (*.x)|*.x";
  // The tool pages' buttons, whose options are off here, through their handlers.
  auto* hullButton = dynamic_cast<TButton*>(win->FindComponent("_CSGHullfilebr"));
  ASSERT_NE(hullButton, nullptr);
  ASSERT_TRUE(hullButton->OnClick);
  env.Dialogs.AnswerOpen({"C:\\maps\\hulls.txt"});
  // The handler is called directly because the button's options are off on the tool page.
  hullButton->OnClick(hullButton);
  EXPECT_EQ(LastBox().File.Filter, "Все файлы(*.*)|*.*"_cp);
  EXPECT_EQ(win->DialogOpen.Filter, "Before (*.x)|*.x");
  auto* hull = dynamic_cast<TEdit*>(win->FindComponent("_CSGHullfile"));
  ASSERT_NE(hull, nullptr);
  // The chosen path is stored in quotes, and the field accepts no typing.
  EXPECT_EQ(hull->Text(), "\"C:\\maps\\hulls.txt\"");
  EXPECT_TRUE(hull->ReadOnly());

  auto* lightsButton = dynamic_cast<TButton*>(win->FindComponent("RADlightsbrowse"));
  ASSERT_NE(lightsButton, nullptr);
  ASSERT_TRUE(lightsButton->OnClick);
  env.Dialogs.AnswerOpen({"C:\\maps\\lights.rad"});
  lightsButton->OnClick(lightsButton);
  EXPECT_EQ(LastBox().File.Filter, "Файлы данных светящихся текстур (*.rad)|*.rad"_cp);
  EXPECT_EQ(dynamic_cast<TEdit*>(win->FindComponent("_RADlights"))->Text(),
            "\"C:\\maps\\lights.rad\"");
  // The lights browse also puts the earlier filter back.
  EXPECT_EQ(win->DialogOpen.Filter, "Before (*.x)|*.x");
}

// A path holding a double quote or a line break is refused: a warning box is shown, and the field
// and its line keep their earlier values.
TEST_F(FileCommandsTest, APathACommandLineCannotCarryIsRefusedWithAWarning) {
  win->FMAPpath->SetText("C:\\maps\\kept.map");
  win->FBSPpath->SetText("C:\\out");
  env.Dialogs.AnswerOpen({"C:\\maps\\de\"x.map"});
  // IDOK is queued for the warning box that follows the refused choice.
  env.Dialogs.Answer(IDOK);
  TUserInput::Click(win->BrowseFMAP);
  // Only the warning-icon bit of the box's flags is checked.
  EXPECT_EQ(LastBox().Flags & MB_ICONWARNING, MB_ICONWARNING);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\kept.map");

  // The newline inside the answered folder makes it refused, so FBSPpath and "Bsp Path" stay
  // "C:\out".
  env.Dialogs.AnswerFolder("C:\\out\nnext");
  env.Dialogs.Answer(IDOK);
  TUserInput::Click(win->BrowseFBSP);
  EXPECT_EQ(win->FBSPpath->Text(), "C:\\out");
  EXPECT_EQ(win->Ini->Items().Values("Bsp Path"), "C:\\out");

  // The same rule holds for tool browses: the CSG field keeps whatever text it had.
  env.Dialogs.AnswerOpen({"C:\\t\\a\"csg.exe"});
  env.Dialogs.Answer(IDOK);
  const std::string csg = win->CSGpath->Text();
  TUserInput::Click(win->BrowseCSG);
  EXPECT_EQ(win->CSGpath->Text(), csg);
}

// Each menu click appends " %mapfile%", so two clicks on "-dev" give "-dev %mapfile% %mapfile%".
// The standard item replaces the whole text. The "HL PARAMS" line changes only when the exit
// handler runs.
TEST_F(FileCommandsTest, TheGameParametersMenuAndTheirLine) {
  win->HLparams->SetText("-dev");
  TUserInput::Click(win->HLmenuAddMapname);
  TUserInput::Click(win->HLmenuAddMapname);
  EXPECT_EQ(win->HLparams->Text(), "-dev %mapfile% %mapfile%");
  EXPECT_EQ(win->HLparams->PopupMenu(), win->HLoptMenu);
  // The menu leaves the line to the field's exit.
  EXPECT_NE(win->Ini->Items().Values("HL PARAMS"), win->HLparams->Text());
  TUserInput::Click(win->HLmenuSetStandard);
  EXPECT_EQ(win->HLparams->Text(), "+map %mapfile% -console");
  // The field's exit handler is called directly, as leaving the field would call it.
  win->HLparamsExit(win->HLparams);
  EXPECT_EQ(win->Ini->Items().Values("HL PARAMS"), "+map %mapfile% -console");
}

// Each path field must lie somewhere inside its group box, and only the game parameters field
// accepts typing.
TEST_F(FileCommandsTest, TheGeneralPageGroupsItsPathFields) {
  struct Case {
    TEdit* Field;
    TGroupBox* Group;
    bool ReadOnly;
  };
  const Case cases[] = {
      {win->FMAPpath, win->Pathes, true},     {win->FBSPpath, win->Pathes, true},
      {win->HLpath, win->Pathes, true},       {win->HLEXEpath, win->GroupBox2, true},
      {win->HLparams, win->GroupBox2, false}, {win->DrovanPath, win->GroupBox3, true},
      {win->CSGpath, win->GroupBox3, true},   {win->RIPENTpath, win->GroupBox3, true},
  };
  for (const Case& c : cases) {
    // The walk climbs the parents until it reaches the group or runs out. A null result makes the
    // check fail and name the field.
    TWinControl* group = c.Field->Parent();
    while (group && group != c.Group) group = group->Parent();
    EXPECT_EQ(group, c.Group) << c.Field->Name();
    EXPECT_EQ(c.Field->ReadOnly(), c.ReadOnly) << c.Field->Name();
  }
  EXPECT_EQ(win->Pathes->Caption(), "Карта"_cp);
  EXPECT_EQ(win->GroupBox2->Caption(), "Half-life");
  EXPECT_EQ(win->GroupBox3->Caption(), "Дрован"_cp);
}
