// The File menu's commands: the save question, New, Open, Save and Save as
// with their dialogs, the current file as the window shows it and the
// recent files with their settings lines.
#include <filesystem>

#include "FileCommandsFixture.h"
#include "common/qx_msgcodes.h"
#include "platform/vcl/UserInput.h"

namespace {

const std::string kQuestion = "Конфигурация компиляции не была сохранена! Сохранить?"_cp;

}  // namespace

TEST_F(FileCommandsTest, NewAsksFirstAndCancelLeavesEverythingAsItWas) {
  const std::string path = WritePreset("a.qxp");
  ASSERT_TRUE(win->OpenConfigFile(path, false, false));
  win->FMAPpath->SetText("C:\\maps\\changed.map");
  ConfigModified = true;

  env.Dialogs.Answer(IDCANCEL);
  TUserInput::Click(win->MMenuNewFile);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(LastBox().Text, kQuestion);
  EXPECT_EQ(LastBox().Caption, "KVRT SHELL Professional");
  EXPECT_EQ(LastBox().Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(CurrentPresetName, path);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [a.qxp]");
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\changed.map");
}

TEST_F(FileCommandsTest, NewMakesAnUntitledConfigurationFromTheSettings) {
  const std::string path = WritePreset("a.qxp");
  ASSERT_TRUE(win->OpenConfigFile(path, false, false));
  win->Ini->Items().SetValue("Map Path", "C:\\maps\\from_settings.map");
  win->FMAPpath->SetText("C:\\maps\\other.map");
  win->Preset->Items().Add("one");
  win->Preset->SetItemIndex(0);
  win->ToolPresetBoxes[2]->Items().Add("two");
  win->ToolPresetBoxes[2]->SetItemIndex(0);
  ConfigModified = true;

  env.Dialogs.Answer(IDNO);
  TUserInput::Click(win->NewButton);
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
  EXPECT_FALSE(PresetIsBat);
  EXPECT_FALSE(ConfigModified);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional");
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "Безымянный.qxp"_cp);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\from_settings.map");
  EXPECT_EQ(win->Preset->ItemIndex(), -1);
  EXPECT_EQ(win->Preset->Text(), "");
  EXPECT_EQ(win->ToolPresetBoxes[2]->ItemIndex(), -1);
  // Nothing was written: No drops the changes.
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
}

TEST_F(FileCommandsTest, YesAtTheQuestionSavesFirstAndACancelledSaveCancelsTheCommand) {
  win->FMAPpath->SetText("C:\\maps\\kept.map");
  ConfigModified = true;
  env.Dialogs.Answer(IDYES);
  env.Dialogs.Cancel(TDialogKind::Save);
  TUserInput::Click(win->MMenuNewFile);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\kept.map");

  // Yes and a file: the changes are in it before New drops them.
  env.Dialogs.Answer(IDYES);
  env.Dialogs.AnswerSave(ProgramDir + "kept", 1);
  TUserInput::Click(win->MMenuNewFile);
  EXPECT_NE(ReadPreset("kept.qxp").find("Map Path=C:\\maps\\kept.map"), std::string::npos);
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
  EXPECT_FALSE(ConfigModified);
}

TEST_F(FileCommandsTest, AnUnmodifiedConfigurationIsNotAsked) {
  EXPECT_TRUE(win->AskSaveChanges());
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

TEST_F(FileCommandsTest, OpenShowsTheDialogAndMakesTheFileCurrent) {
  prog.Write("maps/x", "");
  win->FMAPpath->SetText("C:\\maps\\saved.map");
  WritePreset("maps\\b.qxp");
  win->FMAPpath->SetText("");
  LastOpenDir = ProgramDir + "maps\\";
  const std::string path = ProgramDir + "maps\\b.qxp";

  env.Dialogs.AnswerOpen({path});
  TUserInput::Click(win->openButton);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  const TFileDialogOptions& shown = LastBox().File;
  EXPECT_EQ(shown.Filter,
            "Файлы конфигурации KVRT SHELL (*.qxp)|*.qxp|Исполняемые файлы DOS  (*.bat)|*.bat"_cp);
  EXPECT_EQ(shown.FilterIndex, 1);
  EXPECT_EQ(shown.InitialDir, ProgramDir + "maps\\");

  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\saved.map");
  EXPECT_EQ(CurrentPresetName, path);
  EXPECT_EQ(LastPreset, path);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [b.qxp]");
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "b.qxp");
  EXPECT_FALSE(ConfigModified);
  EXPECT_TRUE(win->openButton->Enabled());
  EXPECT_EQ(Recent(0), path);
  EXPECT_TRUE(win->FileItems[0]->Visible());
  EXPECT_TRUE(win->N17->Visible());
  EXPECT_NE(ReadSettings().find("\r\nHotfile-1=" + path + "\r\n"), std::string::npos);
}

TEST_F(FileCommandsTest, CancelAtTheQuestionOrTheDialogLeavesOpenUsable) {
  ConfigModified = true;
  env.Dialogs.Answer(IDCANCEL);
  TUserInput::Click(win->MMenuOpenFile);
  EXPECT_TRUE(win->openButton->Enabled());
  EXPECT_TRUE(ConfigModified);

  env.Dialogs.Answer(IDNO);
  env.Dialogs.Cancel(TDialogKind::Open);
  TUserInput::Click(win->MMenuOpenFile);
  EXPECT_TRUE(win->openButton->Enabled());
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
  EXPECT_FALSE(win->FileItems[0]->Visible());

  // The agent's open request runs the same command.
  const std::string path = WritePreset("c.qxp");
  env.Dialogs.AnswerOpen({path});
  TMessage message{WM_USER, QXM_OPENCONFIG, 0, 0};
  win->WMUser(message);
  EXPECT_EQ(CurrentPresetName, path);
}

TEST_F(FileCommandsTest, AFileThatFailsToLoadIsNotRemembered) {
  const std::string good = WritePreset("good.qxp");
  ASSERT_TRUE(win->OpenConfigFile(good, false, true));
  prog.Write("broken.qxp", "QXP\r\nFormatver=1.0\r\n");
  const std::string broken = ProgramDir + "broken.qxp";

  env.Dialogs.Answer(IDOK);
  EXPECT_FALSE(win->OpenConfigFile(broken, false, true));
  EXPECT_EQ(LastBox().Text, "Неверный формат файла \""_cp + broken + "\"");
  EXPECT_EQ(CurrentPresetName, good);
  EXPECT_EQ(LastPreset, good);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [good.qxp]");
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "good.qxp");
  EXPECT_EQ(Recent(0), good);
  EXPECT_FALSE(win->FileItems[1]->Visible());

  // A recent item whose file has gone stays where it stands.
  win->FileItems[1]->SetCaption(ProgramDir + "gone.qxp");
  win->FileItems[1]->SetVisible(true);
  env.Dialogs.Answer(IDOK);
  TUserInput::Click(win->FileItems[1]);
  EXPECT_EQ(Recent(0), good);
  EXPECT_EQ(Recent(1), ProgramDir + "gone.qxp");
  EXPECT_EQ(CurrentPresetName, good);
}

TEST_F(FileCommandsTest, TheRecentListMovesFilesUpAndKeepsSevenLines) {
  std::vector<std::string> paths;
  for (int i = 0; i < 8; ++i) paths.push_back(WritePreset("p" + std::to_string(i) + ".qxp"));
  for (const std::string& path : paths) ASSERT_TRUE(win->OpenConfigFile(path, false, true));
  // Eight opened, seven kept, the latest on top.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Recent(i), paths[7 - i]) << i;

  // The file already on top leaves the list as it is.
  ASSERT_TRUE(win->OpenConfigFile(paths[7], false, true));
  EXPECT_EQ(Recent(0), paths[7]);
  EXPECT_EQ(Recent(1), paths[6]);
  // One further down is put on top once more.
  ASSERT_TRUE(win->OpenConfigFile(paths[3], false, true));
  EXPECT_EQ(Recent(0), paths[3]);
  EXPECT_EQ(Recent(5), paths[3]);

  // A recent item goes to the top, those above it move down one place.
  TUserInput::Click(win->FileItems[2]);
  EXPECT_EQ(CurrentPresetName, paths[6]);
  EXPECT_EQ(Recent(0), paths[6]);
  EXPECT_EQ(Recent(1), paths[3]);
  EXPECT_EQ(Recent(2), paths[7]);
  EXPECT_EQ(Recent(3), paths[5]);
  const std::string ini = ReadSettings();
  for (int n = 1; n <= 7; ++n)
    EXPECT_NE(ini.find("\r\nHotfile-" + std::to_string(n) + "=" + Recent(n - 1) + "\r\n"), std::string::npos) << n;
}

TEST_F(FileCommandsTest, SaveAsSettlesTheExtensionBeforeAnythingUsesIt) {
  struct Case {
    std::string Typed;
    int Filter;
    std::string File;
    bool Bat;
  };
  const Case cases[] = {
      {"plain", 1, "plain.qxp", false},
      {"run", 2, "run.bat", true},
      {"kept.cfg", 1, "kept.cfg", false},
      {"back.qxp", 1, "back.qxp", false},
  };
  for (const Case& c : cases) {
    ConfigModified = true;
    env.Dialogs.AnswerSave(ProgramDir + c.Typed, c.Filter);
    TUserInput::Click(win->SaveasButton);
    const std::string path = ProgramDir + c.File;
    EXPECT_TRUE(std::filesystem::exists(prog.Path() / c.File)) << c.Typed;
    EXPECT_EQ(CurrentPresetName, path);
    EXPECT_EQ(LastPreset, path);
    EXPECT_EQ(PresetIsBat, c.Bat);
    EXPECT_FALSE(ConfigModified);
    EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [" + c.File + "]");
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), c.File);
    EXPECT_EQ(Recent(0), path);
    EXPECT_EQ(LastSaveDir, ProgramDir);
  }
  // The dialog opens on the current file and its kind.
  const TFileDialogOptions& last = LastBox().File;
  EXPECT_EQ(last.FileName, ProgramDir + "kept.cfg");
  EXPECT_EQ(last.Filter, "Файлы конфигурации KVRT SHELL (*.qxp)|*.qxp|Исполняемые файлы DOS (*.bat)|*.bat"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[2].File.FilterIndex, 2);
  EXPECT_NE(ReadPreset("run.bat").find("\r\n"), std::string::npos);
}

TEST_F(FileCommandsTest, TheOverwriteQuestionNamesTheFileThatWouldBeReplaced) {
  prog.Write("old.qxp", "old bytes");
  const std::string path = ProgramDir + "old.qxp";
  // No: the dialog again, on the settled name; cancelled, nothing written.
  env.Dialogs.AnswerSave(ProgramDir + "old", 1);
  env.Dialogs.Answer(IDNO);
  env.Dialogs.Cancel(TDialogKind::Save);
  EXPECT_FALSE(win->SaveConfigAs());
  ASSERT_EQ(env.Dialogs.Shown().size(), 3u);
  EXPECT_EQ(env.Dialogs.Shown()[1].Text, "Файл \""_cp + path + "\" уже существует. Заменить его?"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[1].Flags, MB_YESNO | MB_ICONWARNING);
  EXPECT_EQ(env.Dialogs.Shown()[2].File.FileName, path);
  EXPECT_EQ(ReadPreset("old.qxp"), "old bytes");
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);

  env.Dialogs.AnswerSave(ProgramDir + "old", 1);
  env.Dialogs.Answer(IDYES);
  EXPECT_TRUE(win->SaveConfigAs());
  EXPECT_EQ(ReadPreset("old.qxp").rfind("QXP", 0), 0u);
}

TEST_F(FileCommandsTest, AFileThatCannotBeWrittenLeavesTheConfigurationUnsaved) {
  const std::string good = WritePreset("good.qxp");
  ASSERT_TRUE(win->OpenConfigFile(good, false, true));
  ConfigModified = true;
  // A folder cannot be made below a plain file.
  prog.Write("plain", "x");
  for (int filter : {1, 2}) {
    env.Dialogs.AnswerSave(ProgramDir + "plain\\x", filter);
    env.Dialogs.Answer(IDOK);  // the writer's box
    EXPECT_FALSE(win->SaveConfigAs()) << filter;
    EXPECT_TRUE(ConfigModified);
    EXPECT_EQ(CurrentPresetName, good);
    EXPECT_EQ(LastPreset, good);
    EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [good.qxp]");
    EXPECT_EQ(Recent(0), good);
    EXPECT_FALSE(PresetIsBat);
  }
}

TEST_F(FileCommandsTest, SaveWritesTheCurrentFileAndAnUntitledOneGoesThroughSaveAs) {
  env.Dialogs.AnswerSave(ProgramDir + "first", 1);
  ConfigModified = true;
  TUserInput::Click(win->SaveButton);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(CurrentPresetName, ProgramDir + "first.qxp");

  win->FMAPpath->SetText("C:\\maps\\second.map");
  ConfigModified = true;
  const std::string caption = win->Caption();
  TUserInput::Click(win->MMenuSave);
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_FALSE(ConfigModified);
  EXPECT_NE(ReadPreset("first.qxp").find("Map Path=C:\\maps\\second.map"), std::string::npos);
  EXPECT_EQ(win->Caption(), caption);

  // A batch file stays one.
  env.Dialogs.AnswerSave(ProgramDir + "run", 2);
  win->SaveConfigAs();
  std::filesystem::remove(prog.Path() / "run.bat");
  TUserInput::Click(win->MMenuSave);
  EXPECT_TRUE(std::filesystem::exists(prog.Path() / "run.bat"));
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "run.bat.qxp"));
}
