// The File menu's commands: the save question, New, Open, Save and Save as
// with their dialogs, the current file as the window shows it and the
// recent files with their settings lines.
#include <sys/stat.h>

#include <filesystem>

#include "FileCommandsFixture.h"
#include "common/qx_msgcodes.h"
#include "platform/vcl/UserInput.h"

namespace {

// Text of the question every File command asks while ConfigModified is set; the tests compare the
// shown box against it character for character.
const std::string kQuestion = "Конфигурация компиляции не была сохранена! Сохранить?"_cp;

}  // namespace

// New with unsaved changes shows one yes/no/cancel box, and Cancel must leave the flag, the
// current file, the caption and the edited map path exactly as they were.
TEST_F(FileCommandsTest, NewAsksFirstAndCancelLeavesEverythingAsItWas) {
  const std::string path = WritePreset("a.qxp");
  ASSERT_TRUE(win->OpenConfigFile(path, false, false));
  win->FMAPpath->SetText("C:\\maps\\changed.map");
  ConfigModified = true;

  // Each queued answer is taken by the next box shown; IDCANCEL here ends New before anything is
  // reset.
  env.Dialogs.Answer(IDCANCEL);
  TUserInput::Click(win->MMenuNewFile);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(LastBox().Text, kQuestion);
  EXPECT_EQ(LastBox().Caption, "KVRT SHELL Professional");
  EXPECT_EQ(LastBox().Flags, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(CurrentPresetName, path);
  // The caption carries only the file name of the current preset in brackets, not its folder.
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [a.qxp]");
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\changed.map");
}

// New after No rebuilds the fields from the settings rather than from the open file, and every
// preset box loses its selection.
TEST_F(FileCommandsTest, NewMakesAnUntitledConfigurationFromTheSettings) {
  const std::string path = WritePreset("a.qxp");
  ASSERT_TRUE(win->OpenConfigFile(path, false, false));
  // Set only in the settings, so the later check on FMAPpath proves New reads the map path from
  // here and not from the field or the file.
  win->Ini->Items().SetValue("Map Path", "C:\\maps\\from_settings.map");
  win->FMAPpath->SetText("C:\\maps\\other.map");
  win->Preset->Items().Add("one");
  win->Preset->SetItemIndex(0);
  win->ToolPresetBoxes[2]->Items().Add("two");
  win->ToolPresetBoxes[2]->SetItemIndex(0);
  ConfigModified = true;

  env.Dialogs.Answer(IDNO);
  TUserInput::Click(win->NewButton);
  // An untitled configuration carries this name without an extension; the status bar adds ".qxp"
  // while the caption drops its bracketed part.
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
  EXPECT_FALSE(PresetIsBat);
  EXPECT_FALSE(ConfigModified);
  EXPECT_EQ(win->Caption(), "KVRT SHELL Professional");
  EXPECT_EQ(win->StatusBar->Panels(1).Text(), "Безымянный.qxp"_cp);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\from_settings.map");
  EXPECT_EQ(win->Preset->ItemIndex(), -1);
  EXPECT_EQ(win->Preset->Text(), "");
  // The per-tool preset boxes are cleared as well as the main one; box 2 stands for all of them.
  EXPECT_EQ(win->ToolPresetBoxes[2]->ItemIndex(), -1);
  // Nothing was written: No drops the changes.
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
}

// Yes at the question saves first, which for an untitled file means Save as, so cancelling that
// dialog must abort New and keep the changes.
TEST_F(FileCommandsTest, YesAtTheQuestionSavesFirstAndACancelledSaveCancelsTheCommand) {
  win->FMAPpath->SetText("C:\\maps\\kept.map");
  ConfigModified = true;
  env.Dialogs.Answer(IDYES);
  // The next save dialog returns as cancelled, so this first click shows the question and then a
  // cancelled dialog.
  env.Dialogs.Cancel(TDialogKind::Save);
  TUserInput::Click(win->MMenuNewFile);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\kept.map");

  // Yes and a file: the changes are in it before New drops them.
  env.Dialogs.Answer(IDYES);
  // No extension is typed and filter 1 is chosen, so the file is settled as kept.qxp, as read
  // below.
  env.Dialogs.AnswerSave(ProgramDir + "kept", 1);
  TUserInput::Click(win->MMenuNewFile);
  // The saved file holds the edited map path, which shows the save ran before New reset the
  // fields.
  EXPECT_NE(ReadPreset("kept.qxp").find("Map Path=C:\\maps\\kept.map"), std::string::npos);
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
  EXPECT_FALSE(ConfigModified);
}

// With ConfigModified false, AskSaveChanges returns true and shows no box.
TEST_F(FileCommandsTest, AnUnmodifiedConfigurationIsNotAsked) {
  EXPECT_TRUE(win->AskSaveChanges());
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// The preset is saved with saved.map and the field is then emptied, so the check after opening
// proves the value came from the file.
TEST_F(FileCommandsTest, OpenShowsTheDialogAndMakesTheFileCurrent) {
  prog.Write("maps/x", "");
  win->FMAPpath->SetText("C:\\maps\\saved.map");
  WritePreset("maps\\b.qxp");
  win->FMAPpath->SetText("");
  // The remembered folder, trailing backslash included, becomes the dialog's InitialDir unchanged.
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
  // openButton is enabled again once the command ends.
  EXPECT_TRUE(win->openButton->Enabled());
  // The opened file becomes recent item 0, its menu item and N17 turn visible, and the settings
  // file gains a Hotfile-1 line with CRLF on both sides.
  EXPECT_EQ(Recent(0), path);
  EXPECT_TRUE(win->FileItems[0]->Visible());
  EXPECT_TRUE(win->N17->Visible());
  EXPECT_NE(ReadSettings().find("\r\nHotfile-1=" + path + "\r\n"), std::string::npos);
}

// Cancel at the question or in the dialog must still leave openButton enabled, so each way out of
// the command re-enables it.
TEST_F(FileCommandsTest, CancelAtTheQuestionOrTheDialogLeavesOpenUsable) {
  ConfigModified = true;
  env.Dialogs.Answer(IDCANCEL);
  TUserInput::Click(win->MMenuOpenFile);
  EXPECT_TRUE(win->openButton->Enabled());
  EXPECT_TRUE(ConfigModified);

  env.Dialogs.Answer(IDNO);
  // No drops the changes unsaved; the cancelled dialog then leaves the untitled configuration and
  // an empty recent list.
  env.Dialogs.Cancel(TDialogKind::Open);
  TUserInput::Click(win->MMenuOpenFile);
  EXPECT_TRUE(win->openButton->Enabled());
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);
  EXPECT_FALSE(win->FileItems[0]->Visible());

  // The agent's open request runs the same command.
  const std::string path = WritePreset("c.qxp");
  env.Dialogs.AnswerOpen({path});
  // A WM_USER message carrying QXM_OPENCONFIG goes through WMUser and reaches the same Open
  // command, dialog included.
  TMessage message{WM_USER, QXM_OPENCONFIG, 0, 0};
  win->WMUser(message);
  EXPECT_EQ(CurrentPresetName, path);
}

// A refused file shows a format box and leaves the previous file current, with nothing added to
// the recent list.
TEST_F(FileCommandsTest, AFileThatFailsToLoadIsNotRemembered) {
  const std::string good = WritePreset("good.qxp");
  ASSERT_TRUE(win->OpenConfigFile(good, false, true));
  // Only the header and version lines, with no sections, so the loader gives the format message
  // rather than "not found".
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

// Eight files opened one after another leave seven recent entries, newest first, so paths[0] is
// dropped.
TEST_F(FileCommandsTest, TheRecentListMovesFilesUpAndKeepsSevenLines) {
  std::vector<std::string> paths;
  for (int i = 0; i < 8; ++i) paths.push_back(WritePreset("p" + std::to_string(i) + ".qxp"));
  for (const std::string& path : paths) ASSERT_TRUE(win->OpenConfigFile(path, false, true));
  // Eight opened, seven kept, the latest on top.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Recent(i), paths[7 - i]) << i;

  // The file already on top leaves the list as it is.
  ASSERT_TRUE(win->OpenConfigFile(paths[7], false, true));
  // Reopening the top entry leaves the order unchanged.
  EXPECT_EQ(Recent(0), paths[7]);
  EXPECT_EQ(Recent(1), paths[6]);
  // One further down is put on top once more.
  ASSERT_TRUE(win->OpenConfigFile(paths[3], false, true));
  // Before this open the list reads 7,6,5,4,3,2,1; afterwards it reads 3,7,6,5,4,3,2, so paths[3]
  // stands at both 0 and 5 and paths[1] is dropped.
  EXPECT_EQ(Recent(0), paths[3]);
  EXPECT_EQ(Recent(5), paths[3]);

  // A recent item goes to the top, those above it move down one place.
  TUserInput::Click(win->FileItems[2]);
  // Item 2 of 3,7,6,… is paths[6]; it goes to the top, 3 and 7 move down one place, and 5 stays at
  // index 3.
  EXPECT_EQ(CurrentPresetName, paths[6]);
  EXPECT_EQ(Recent(0), paths[6]);
  EXPECT_EQ(Recent(1), paths[3]);
  EXPECT_EQ(Recent(2), paths[7]);
  EXPECT_EQ(Recent(3), paths[5]);
  // The settings file mirrors the list: Hotfile-n holds Recent(n-1) for n from 1 to 7, each line
  // CRLF-delimited.
  const std::string ini = ReadSettings();
  for (int n = 1; n <= 7; ++n)
    EXPECT_NE(ini.find("\r\nHotfile-" + std::to_string(n) + "=" + Recent(n - 1) + "\r\n"),
              std::string::npos)
        << n;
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
    // LastSaveDir becomes the saved file's folder, ending in a backslash.
    EXPECT_EQ(LastSaveDir, ProgramDir);
  }
  // The dialog opens on the current file and its kind.
  const TFileDialogOptions& last = LastBox().File;
  // The fourth dialog opened while kept.cfg was current, so it was set to that file.
  EXPECT_EQ(last.FileName, ProgramDir + "kept.cfg");
  EXPECT_EQ(last.Filter,
            "Файлы конфигурации KVRT SHELL (*.qxp)|*.qxp|Исполняемые файлы DOS (*.bat)|*.bat"_cp);
  // The third dialog opened while run.bat was current, so it preselects the batch filter, index 2.
  EXPECT_EQ(env.Dialogs.Shown()[2].File.FilterIndex, 2);
  // The batch file contains CRLF line breaks.
  EXPECT_NE(ReadPreset("run.bat").find("\r\n"), std::string::npos);
}

// A colon is a legal character of a file name here: it does not make a
// folder, and a file whose name holds one opens.
TEST_F(FileCommandsTest, AColonInAFileNameIsPartOfTheName) {
  struct Case {
    std::string Typed;
    int Filter;
    std::string File;
  };
  const Case cases[] = {
      {"a:b.qxp", 1, "a:b.qxp"}, {"map:v2", 1, "map:v2.qxp"}, {"run:1", 2, "run:1.bat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    win->FMAPpath->SetText("C:\\maps\\" + c.File + ".map");
    env.Dialogs.AnswerSave(ProgramDir + c.Typed, c.Filter);
    TUserInput::Click(win->SaveasButton);
    EXPECT_TRUE(std::filesystem::is_regular_file(prog.Path() / c.File));
    // The text up to and including the colon, such as "a:" for "a:b.qxp", must not exist as a file
    // or folder, so the colon was kept as part of the name.
    EXPECT_FALSE(std::filesystem::exists(prog.Path() / c.Typed.substr(0, c.Typed.find(':') + 1)));
    EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [" + c.File + "]");
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), c.File);
    // Only the preset files are reopened here; the batch case stops after saving.
    if (c.Filter != 1) continue;

    win->FMAPpath->SetText("");
    env.Dialogs.AnswerOpen({ProgramDir + c.File});
    TUserInput::Click(win->openButton);
    // The last box shown is the Open dialog itself, so opening raised no "not found" box.
    EXPECT_EQ(LastBox().Kind, TDialogKind::Open);  // no box of a missing file
    EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\" + c.File + ".map");
    EXPECT_EQ(CurrentPresetName, ProgramDir + c.File);
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), c.File);
  }
}

// The typed "old" is settled to old.qxp before the existence check, so the question names the full
// settled path.
TEST_F(FileCommandsTest, TheOverwriteQuestionNamesTheFileThatWouldBeReplaced) {
  prog.Write("old.qxp", "old bytes");
  const std::string path = ProgramDir + "old.qxp";
  // No: the dialog again, on the settled name; cancelled, nothing written.
  env.Dialogs.AnswerSave(ProgramDir + "old", 1);
  env.Dialogs.Answer(IDNO);
  env.Dialogs.Cancel(TDialogKind::Save);
  EXPECT_FALSE(win->SaveConfigAs());
  // Three boxes in order: the save dialog, the overwrite question, and the dialog again set to
  // old.qxp; once that one is cancelled, SaveConfigAs returns false and the file is untouched.
  ASSERT_EQ(env.Dialogs.Shown().size(), 3u);
  EXPECT_EQ(env.Dialogs.Shown()[1].Text,
            "Файл \""_cp + path + "\" уже существует. Заменить его?"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[1].Flags, MB_YESNO | MB_ICONWARNING);
  EXPECT_EQ(env.Dialogs.Shown()[2].File.FileName, path);
  EXPECT_EQ(ReadPreset("old.qxp"), "old bytes");
  EXPECT_EQ(CurrentPresetName, "Безымянный"_cp);

  env.Dialogs.AnswerSave(ProgramDir + "old", 1);
  env.Dialogs.Answer(IDYES);
  EXPECT_TRUE(win->SaveConfigAs());
  // After Yes the file is overwritten with a preset, which begins with "QXP".
  EXPECT_EQ(ReadPreset("old.qxp").rfind("QXP", 0), 0u);
}

TEST_F(FileCommandsTest, AFileThatCannotBeWrittenLeavesTheConfigurationUnsaved) {
  const std::string good = WritePreset("good.qxp");
  ASSERT_TRUE(win->OpenConfigFile(good, false, true));
  ConfigModified = true;
  // A folder cannot be made below a plain file.
  prog.Write("plain", "x");
  for (int filter : {1, 2}) {
    // "plain" is an ordinary file, so nothing can be written below it; the writer shows one box
    // and both filters leave the state, including PresetIsBat, unchanged.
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

// Save on an untitled configuration goes through Save as, with one dialog.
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
  // Save on a named file writes it without a dialog, clears the flag and keeps the caption.
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_FALSE(ConfigModified);
  EXPECT_NE(ReadPreset("first.qxp").find("Map Path=C:\\maps\\second.map"), std::string::npos);
  EXPECT_EQ(win->Caption(), caption);

  // A batch file stays one.
  env.Dialogs.AnswerSave(ProgramDir + "run", 2);
  win->SaveConfigAs();
  // With run.bat removed, the next check proves Save rewrote it under its own name instead of
  // adding .qxp.
  std::filesystem::remove(prog.Path() / "run.bat");
  TUserInput::Click(win->MMenuSave);
  EXPECT_TRUE(std::filesystem::exists(prog.Path() / "run.bat"));
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "run.bat.qxp"));
}

namespace {

// What a refused file must leave alone: the command line of every stage,
// the General page's shared options and the after-compile choice.
std::vector<std::string> Screen(TQXWin* win) {
  // Snapshot compared before and after each refused load; any field a loader touched too early
  // changes one of these lines.
  std::vector<std::string> lines;
  // The command line of each of stages 1 to 5, built from the current fields.
  for (int tool = 1; tool <= 5; ++tool) lines.push_back(win->BuildToolCommandLine(tool, false));
  for (TCheckBox* box : {win->Estimate, win->Chart, win->Verbose})
    lines.push_back(box->Name() + (box->Checked() ? "+" : "-"));
  lines.push_back("after " + std::to_string(win->AfterCompile->ItemIndex()));
  return lines;
}

}  // namespace

TEST_F(FileCommandsTest, AFileThatFailsItsChecksLeavesTheScreenTheFlagAndTheFileOnDisk) {
  Select("KVRT 2.5.3-1.7");
  ConfigModified = false;
  const std::string good = WritePreset("good.qxp");
  ASSERT_TRUE(win->OpenConfigFile(good, false, true));
  // The user's own choices on the General page, saved: what a reset clears.
  win->Estimate->SetChecked(true);
  win->Chart->SetChecked(true);
  win->AfterCompile->SetItemIndex(2);
  TUserInput::Click(win->MMenuSave);
  const std::string goodBytes = ReadPreset("good.qxp");
  const std::vector<std::string> before = Screen(win);
  // Tool 1's command line contains -estimate because Estimate is checked, so the snapshot reflects
  // the General page.
  ASSERT_NE(before[0].find("-estimate"), std::string::npos) << before[0];

  std::filesystem::create_directory(prog.Path() / "folder.qxp");
  ASSERT_EQ(mkfifo((prog.Path() / "pipe.qxp").c_str(), 0600), 0);
  // header is everything before "[GENERAL]"; general runs through "[END_GENERAL]\r\n", 13
  // characters plus CRLF, hence the 15.
  const std::string header = goodBytes.substr(0, goodBytes.find("[GENERAL]"));
  const std::string general = goodBytes.substr(0, goodBytes.find("[END_GENERAL]\r\n") + 15);
  std::string signature = goodBytes, version = goodBytes;
  // The first three bytes become "QXZ"; the value after "Formatver=" (10 characters) up to its
  // line end becomes "2.5".
  signature.replace(0, 3, "QXZ");
  const std::size_t at = version.find("Formatver=") + 10;
  version.replace(at, version.find("\r\n", at) - at, "2.5");
  struct Case {
    const char* File;
    std::string Bytes;  // empty: the file is not written
    bool Missing;       // "not found" rather than a format box
  };
  // The missing file, the folder and the pipe all give "not found"; the rest are written and
  // refused as badly formed.
  const Case cases[] = {
      {"gone.qxp", "", true},
      {"folder.qxp", "", true},
      {"pipe.qxp", "", true},
      {"garbage.qxp", "\x01\x02 not a preset at all\r\n", false},
      {"signature.qxp", signature, false},
      {"version.qxp", version, false},
      {"header.qxp", header, false},
      {"general.qxp", general, false},
      {"tail.qxp", header + "[GENERAL]\r\n\x7f garbage\r\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    if (!c.Bytes.empty()) prog.Write(c.File, c.Bytes);
    const std::string path = ProgramDir + c.File;
    ConfigModified = true;
    const std::size_t shown = env.Dialogs.Shown().size();
    // No drops the changes at the question and OK closes the loader's box, so every case shows
    // exactly two boxes.
    env.Dialogs.Answer(IDNO);  // the save question
    env.Dialogs.Answer(IDOK);  // the loader's box
    EXPECT_FALSE(win->OpenConfigFile(path, false, true));
    ASSERT_EQ(env.Dialogs.Shown().size(), shown + 2);
    if (c.Missing) {
      EXPECT_EQ(LastBox().Text, "Файл \""_cp + path + "\" не найден!"_cp);
    }
    // The screen is unchanged, so the loader checks the whole file before it changes any field.
    EXPECT_EQ(Screen(win), before);
    // The changes the question let go are still on screen, and unsaved.
    EXPECT_TRUE(ConfigModified);
    EXPECT_EQ(CurrentPresetName, good);
    EXPECT_EQ(win->Caption(), "KVRT SHELL Professional [good.qxp]");
    EXPECT_EQ(win->StatusBar->Panels(1).Text(), "good.qxp");
    EXPECT_EQ(Recent(0), good);
    EXPECT_FALSE(win->FileItems[1]->Visible());
  }
  // Save writes what is on screen into the current file: the same bytes.
  TUserInput::Click(win->MMenuSave);
  // After all the refusals, Save writes the same bytes that were saved before them.
  EXPECT_EQ(ReadPreset("good.qxp"), goodBytes);
  EXPECT_FALSE(ConfigModified);

  // A batch file as the current file stays one after a refused preset.
  env.Dialogs.AnswerSave(ProgramDir + "run", 2);
  ASSERT_TRUE(win->SaveConfigAs());
  const std::string batch = ReadPreset("run.bat");
  // The flag is clear after the batch save, so one answer covers the single box of each refusal,
  // and PresetIsBat stays set.
  for (const char* file : {"gone.qxp", "signature.qxp"}) {
    env.Dialogs.Answer(IDOK);
    EXPECT_FALSE(win->OpenConfigFile(ProgramDir + file, false, true)) << file;
    EXPECT_TRUE(PresetIsBat) << file;
  }
  TUserInput::Click(win->MMenuSave);
  EXPECT_EQ(ReadPreset("run.bat"), batch);
}

TEST_F(FileCommandsTest, ARecentFileChosenWhileModifiedOpensItselfAfterYesAndSaveAs) {
  struct Case {
    int Files;   // recent files before
    int Chosen;  // the item clicked
  };
  // Cases: two files with item 1 clicked, a single file with item 0, and a full list of seven with
  // the last item.
  for (const Case c : {Case{2, 1}, Case{1, 0}, Case{7, 6}}) {
    SCOPED_TRACE(std::to_string(c.Files) + " files, item " + std::to_string(c.Chosen));
    // Every recent item is cleared, so each case starts from an empty list.
    for (TMenuItem* item : win->FileItems) {
      item->SetCaption("");
      item->SetVisible(false);
    }
    std::vector<std::string> paths;  // newest first
    // Files are opened from the highest number down, so p0 ends on top and item Chosen holds
    // p<Chosen>, matching paths newest first.
    for (int i = c.Files - 1; i >= 0; --i) {
      win->FMAPpath->SetText("C:\\maps\\p" + std::to_string(i) + ".map");
      const std::string path = WritePreset("p" + std::to_string(i) + ".qxp");
      ASSERT_TRUE(win->OpenConfigFile(path, false, true));
      paths.insert(paths.begin(), path);
    }
    const std::string chosen = paths[static_cast<std::size_t>(c.Chosen)];
    win->FMAPpath->SetText("C:\\maps\\mine.map");
    ConfigModified = true;
    const std::string mine = "mine" + std::to_string(c.Files);
    env.Dialogs.Answer(IDYES);
    env.Dialogs.AnswerSave(ProgramDir + mine, 1);
    const std::size_t shown = env.Dialogs.Shown().size();
    // The save puts mineN.qxp on top before the chosen file opens; with seven files p6 would then
    // fall off the list, yet it still opens, so the clicked path is kept across the save.
    TUserInput::Click(win->FileItems[c.Chosen]);

    // The changes went into the new file, then the chosen one opened.
    EXPECT_EQ(env.Dialogs.Shown().size(), shown + 2);
    EXPECT_NE(ReadPreset(mine + ".qxp").find("Map Path=C:\\maps\\mine.map\r\n"), std::string::npos);
    EXPECT_EQ(CurrentPresetName, chosen);
    EXPECT_EQ(win->FMAPpath->Text(), "C:\\maps\\p" + std::to_string(c.Chosen) + ".map");
    EXPECT_FALSE(ConfigModified);
    // The chosen file on top, the saved one below it.
    EXPECT_EQ(Recent(0), chosen);
    // The saved file sits right below the chosen one.
    EXPECT_EQ(Recent(1), ProgramDir + mine + ".qxp");
    const std::string ini = ReadSettings();
    EXPECT_NE(ini.find("\r\nHotfile-1=" + chosen + "\r\n"), std::string::npos);
  }
}
