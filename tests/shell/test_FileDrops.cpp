// Files dropped on the main window: configurations opened, the map and the
// tools' executables put into their fields, anything else reported.
#include <filesystem>

#include "FileCommandsFixture.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/vcl/UserInput.h"

TEST_F(FileCommandsTest, ADropFillsTheFieldsOfMapsAndToolsButNoSettingsLine) {
  const std::string iniBefore = win->Ini->Items().Text();
  const std::string dir = "/tools/";
  TUserInput::DropFiles(win,
                        {dir + "netvis.exe", dir + "hlvis.exe", "/game/HL.EXE", "/maps/de_x.map"});
  EXPECT_EQ(win->NETVISpath->Text(), "netvis.exe");
  EXPECT_EQ(win->VISpath->Text(), "hlvis.exe");
  EXPECT_EQ(win->DrovanPath->Text(), "Z:\\tools");
  EXPECT_EQ(win->HLEXEpath->Text(), "Z:\\game\\HL.EXE");
  EXPECT_EQ(win->FMAPpath->Text(), "Z:\\maps\\de_x.map");
  EXPECT_EQ(win->StatusBar->Panels(3).Text(), "de_x.map");
  EXPECT_EQ(win->Ini->Items().Text(), iniBefore);
  EXPECT_TRUE(env.Messages.Lines.empty());
  EXPECT_EQ(win->DragFiles->FileCount(), 0);
}

TEST_F(FileCommandsTest, AnUnknownOrUncarriableFileIsReportedAndChangesNothing) {
  win->FMAPpath->SetText("C:\\maps\\kept.map");
  TUserInput::DropFiles(win, {"/docs/notes.txt", "/maps/de \"x\".map"});
  ASSERT_EQ(env.Messages.Lines.size(), 2u);
  EXPECT_EQ(
      env.Messages.Lines[0].Text,
      "(Перетаскивание файла \"Z:\\docs\\notes.txt\") Получена ссылка на файл неизвестного формата!"_cp);
  EXPECT_EQ(
      env.Messages.Lines[1].Text.rfind("(Перетаскивание файла \"Z:\\maps\\de \"x\".map\") "_cp, 0),
      0u);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\kept.map");
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
}

TEST_F(FileCommandsTest, TwoDroppedConfigurationsAreOpenedInTurn) {
  WritePreset("one.qxp");
  WritePreset("two.qxp");
  ConfigModified = true;
  env.Dialogs.Answer(IDNO);  // asked once: the first open saved nothing to ask about
  TUserInput::DropFiles(win, {prog.Native("one.qxp"), prog.Native("two.qxp")});
  EXPECT_EQ(CurrentPresetName, ProgramDir + "two.qxp");
  EXPECT_EQ(Recent(0), ProgramDir + "two.qxp");
  EXPECT_EQ(Recent(1), ProgramDir + "one.qxp");

  // While a compile runs, Open is locked: a dropped configuration waits out.
  win->openButton->SetEnabled(false);
  TUserInput::DropFiles(win, {prog.Native("one.qxp")});
  EXPECT_EQ(CurrentPresetName, ProgramDir + "two.qxp");
}
