// The settings file: creation, broken files and their rebuild, the option
// strings, saving, the default paths and the options command.
#include "ShellFixture.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Timer.h"

namespace {

// Exact text of the yes/no question shown for a missing settings file, with the path in quotes; it
// is compared character for character.
std::string Missing(const std::string& path) {
  return "Файл инициализации оболочки \""_cp + path +
         "\" не найден. Дальнейшая работа с программой будет невозможна! Создать файл автоматически?"_cp;
}

// Exact text of the yes/no question shown for a settings file that cannot be read, with the path
// in quotes.
std::string Broken(const std::string& path) {
  return "Ошибка формата файла инициализации оболочки \""_cp + path +
         "\". Дальнейшая работа с программой будет невозможна! Создать новый корректный файл?"_cp;
}

}  // namespace

TEST_F(ShellTest, MissingFileIsCreatedFromTheBuiltInCopyAfterYes) {
  env.Dialogs.Answer(IDYES);
  win->LoadSettings();
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, Missing(win->SettingsPath()));
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONERROR);
  EXPECT_FALSE(QuitProgramCalled());
  // After YES, the file on disk equals the built-in copy, and the option strings are read from it:
  // Confirm "100111" and General "10011101110".
  EXPECT_EQ(ReadSettings(), BuiltIn());
  EXPECT_EQ(ConfirmOptions, "100111");
  EXPECT_EQ(GeneralOptions, "10011101110");
  // The registrations ran with the built-in options: the autostart entry.
  EXPECT_TRUE(std::filesystem::exists(home.Path() / "config/autostart"));
}

TEST_F(ShellTest, MissingFileAndNoEndsTheShellWithoutAnotherBox) {
  env.Dialogs.Answer(IDNO);
  win->LoadSettings();
  EXPECT_TRUE(QuitProgramCalled());
  EXPECT_FALSE(SettingsExist());
  EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
  // NO leaves the settings memo empty and shows no closing box.
  EXPECT_EQ(win->Ini->Items().Count(), 0);
}

TEST_F(ShellTest, BuiltInCopyIsAValidSettingsFile) {
  const std::string text = BuiltIn();
  // The copy starts with the QXINI header, and its first line break is the \n of a \r\n pair.
  EXPECT_EQ(text.substr(0, 7), "QXINI\r\n");
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  EXPECT_NE(
      text.find("\r\n[FULL_PST]\r\n"_cp + "Шаблон настройки kvrt 2.5.3-1.7p=160368729.qxp\r\n"_cp +
                "[END_FULL_PST]\r\n"),
      std::string::npos);
  // Loaded as an ordinary settings file, the built-in copy shows no box.
  WriteSettings(text);
  win->LoadSettings();
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  EXPECT_FALSE(QuitProgramCalled());
}

struct BrokenCase {
  const char* name;
  const char* key;
  // Replaces the line of key; an empty string drops that line entirely.
  const char* line;  // replaces the key's line; empty drops it
};

class BrokenSettings : public ShellTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenSettings, AsksAndRebuildsKeepingTheOldFile) {
  const std::string broken = BuiltInWith(GetParam().key, GetParam().line);
  // Guards against BuiltInWith not finding the key; an unchanged text would load without any box
  // and the test would prove nothing.
  ASSERT_NE(broken, BuiltIn());
  WriteSettings(broken);
  env.Dialogs.Answer(IDYES);
  win->LoadSettings();
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, Broken(win->SettingsPath()));
  EXPECT_FALSE(QuitProgramCalled());
  EXPECT_EQ(ReadSettings(), BuiltIn());
  // The rejected text survives as kvrt shell.ini.bak, and both the file and the memo hold the
  // built-in copy.
  EXPECT_EQ(prog.Read("kvrt shell.ini.bak"), broken);
  EXPECT_EQ(win->Ini->Items().Text(), BuiltIn());
}

TEST_P(BrokenSettings, NoEndsTheShellAndLeavesTheFile) {
  const std::string broken = BuiltInWith(GetParam().key, GetParam().line);
  WriteSettings(broken);
  env.Dialogs.Answer(IDNO);
  win->LoadSettings();
  EXPECT_TRUE(QuitProgramCalled());
  EXPECT_EQ(ReadSettings(), broken);
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "kvrt shell.ini.bak"));
  // Nothing registered after a refused rebuild.
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "config/autostart"));
}

// The rejected values are empty paths, a missing Map Path, numbers given as words, a General
// string of thirteen digits or with a letter, and a Confirm string of eight digits; the built-in
// file has eleven and six.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSettings,
    testing::Values(BrokenCase{"EmptyBspPath", "Bsp Path", "Bsp Path="},
                    BrokenCase{"MissingMapPath", "Map Path", ""},
                    BrokenCase{"EmptyHlExePath", "HL.EXE Path", "HL.EXE Path="},
                    BrokenCase{"AfterCompileNotANumber", "AFTER COMPILE", "AFTER COMPILE=x"},
                    BrokenCase{"UseSoundsNotANumber", "USESOUNDS", "USESOUNDS=on"},
                    BrokenCase{"GeneralThirteenDigits", "General", "General=1001110111011"},
                    BrokenCase{"GeneralWithALetter", "General", "General=10011a01110"},
                    BrokenCase{"ConfirmEightDigits", "Confirm", "Confirm=10011110"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, AcceptedOddValuesAreNoFailure) {
  // HL PARAMS may be empty; a missing option line keeps the lists as they are.
  std::string text = BuiltInWith("HL PARAMS", "HL PARAMS=");
  const std::string withoutGeneral = BuiltInWith("General", "");
  WriteSettings(text);
  win->LoadSettings();
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  // This check is set before the file without a General line is loaded, to show that the list is
  // left untouched.
  prefWin->General->SetChecked(1, true);
  WriteSettings(withoutGeneral);
  win->LoadSettings();
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  // A missing General line leaves GeneralOptions empty, while the list keeps both check 1 and
  // check 0 from the earlier load.
  EXPECT_EQ(GeneralOptions, "");
  EXPECT_TRUE(prefWin->General->Checked(1));
  EXPECT_TRUE(prefWin->General->Checked(0));
}

TEST_F(ShellTest, ShortAndNonBinaryOptionStrings) {
  prefWin->Confirms->SetChecked(5, true);
  prefWin->Confirms->SetChecked(6, true);
  // A five-character Confirm string whose first character is 2, neither 0 nor 1.
  WriteSettings(BuiltInWith("Confirm", "Confirm=20010"));
  win->LoadSettings();
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  // The window shows option 1 on, the readers see it off.
  EXPECT_TRUE(prefWin->Confirms->Checked(0));
  // OptionOn counts options from 1, so option 1 is list index 0 and option 6 is index 5.
  EXPECT_FALSE(OptionOn(ConfirmOptions, 1));
  // Options 6 and 7 lie beyond the string: their checks stay, they read off.
  EXPECT_TRUE(prefWin->Confirms->Checked(5));
  EXPECT_TRUE(prefWin->Confirms->Checked(6));
  EXPECT_FALSE(OptionOn(ConfirmOptions, 6));
  // The next save writes all seven.
  win->SaveSettings();
  // Seven digits, one per list item: 1 for the checked index 0, then 0010 for indices 1 to 4 as
  // loaded, then 11 for the checks at indices 5 and 6 that were kept.
  EXPECT_EQ(win->Ini->Items().Values("Confirm"), "1001011");
}

TEST_F(ShellTest, RecentFilesFillTheFileMenu) {
  // Only Hotfile-2 and Hotfile-4 have values; FileItems counts from 0, so Hotfile-2 is item 1.
  const std::string text = With(BuiltInWith("Hotfile-2", "Hotfile-2=C:\\maps\\b.qxp"), "Hotfile-4",
                                "Hotfile-4=C:\\maps\\d.qxp");
  WriteSettings(text);
  win->LoadSettings();
  EXPECT_EQ(win->FileItems[1]->Caption(), "C:\\maps\\b.qxp");
  EXPECT_TRUE(win->FileItems[1]->Visible());
  // The item before a filled one is shown, with its empty caption.
  EXPECT_TRUE(win->FileItems[0]->Visible());
  EXPECT_EQ(win->FileItems[0]->Caption(), "");
  EXPECT_FALSE(win->N17->Visible());
  // Items are shown up to the last filled one (index 3); index 4 stays hidden.
  EXPECT_TRUE(win->FileItems[2]->Visible());
  EXPECT_TRUE(win->FileItems[3]->Visible());
  EXPECT_FALSE(win->FileItems[4]->Visible());
}

TEST_F(ShellTest, SaveWritesTheListsAndAppendsMissingLines) {
  // The file is loaded without an Interface line, so the save must add one.
  WriteSettings(BuiltInWith("Interface", ""));
  win->LoadSettings();
  prefWin->General->SetChecked(1, true);
  prefWin->Interfaces->SetChecked(0, true);
  win->FileItems[0]->SetCaption("C:\\maps\\a.qxp");
  win->SaveSettings();
  const TStringList& ini = win->Ini->Items();
  // Checking index 1 turns the loaded "10011101110" into "11011101110".
  EXPECT_EQ(ini.Values("General"), "11011101110");
  EXPECT_EQ(ini.Values("Confirm"), "1001110");
  EXPECT_EQ(ini.Values("Hotfile-1"), "C:\\maps\\a.qxp");
  EXPECT_EQ(ini.Values("USESOUNDS"), "1");
  // The missing key is appended as the last line.
  EXPECT_EQ(ini.Get(ini.Count() - 1), "Interface=100");
  EXPECT_EQ(ReadSettings(), ini.Text());
}

TEST_F(ShellTest, SettingsAreWrittenInTheProgramFolderWhateverTheCurrentFolder) {
  WriteSettings(BuiltIn());
  win->LoadSettings();
  TTempDir elsewhere;
  const std::string before = GetCurrentDir();
  // If changing folder fails, ASSERT stops the test before anything changes; otherwise the old
  // folder is restored before the checks.
  ASSERT_TRUE(SetCurrentDir(ToWindowsPath(elsewhere.Native())));
  win->SaveTabAlign();
  SetCurrentDir(before);
  EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "kvrt shell.ini"));
  EXPECT_EQ(ReadSettings(), win->Ini->Items().Text());
}

TEST_F(ShellTest, DefaultCompilePathesPutsTheStoredValuesInTheFields) {
  GeneralOptions = "10011101000";  // names from the settings, not the description
  WriteSettings(BuiltInWith("AFTER COMPILE", "AFTER COMPILE=2"));
  // Fills the memo straight from the file without LoadSettings, so the option lists are not read
  // from it.
  win->Ini->Items().LoadFromFile(win->SettingsPath());
  ConfigModified = true;
  win->DefaultCompilePathes();
  EXPECT_FALSE(ConfigModified);
  EXPECT_EQ(win->FMAPpath->Text(), win->Ini->Items().Values("Map Path"));
  EXPECT_EQ(win->HLEXEpath->Text(), "C:\\Half-life\\hl.exe");
  EXPECT_EQ(win->HLparams->Text(), "+map %mapfile% -console");
  EXPECT_EQ(win->CSGpath->Text(), "hlcsg.exe");
  EXPECT_EQ(win->RIPENTpath->Text(), "ripent.exe");
  // AFTER COMPILE=2 selects item 2 of AfterCompile.
  EXPECT_EQ(win->AfterCompile->ItemIndex(), 2);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

TEST_F(ShellTest, DefaultCompilePathesReportsABadAfterCompileValue) {
  win->Ini->Items().SetText(BuiltInWith("AFTER COMPILE", "AFTER COMPILE=x"));
  env.Dialogs.Answer(IDOK);
  win->DefaultCompilePathes();
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  // rfind at position 0 returning 0 checks only that the text starts with this prefix.
  EXPECT_EQ(env.Dialogs.Shown()[0].Text.rfind(
                "Ошибка в TQXWin.DefaultCompilePathes!Срочно сообщите разработчику на "_cp, 0),
            0u);
  // The steps before the failing one have run.
  EXPECT_EQ(win->HLparams->Text(), "+map %mapfile% -console");
}

TEST_F(ShellTest, OptionsCommandKeepsUnsavedLinesAndCancelRestoresTheLists) {
  WriteSettings(BuiltIn());
  win->LoadSettings();
  // A browse command changed a line in memory only.
  win->Ini->Items().SetValue("Bsp Path", "C:\\out");
  // Cancel in the options window after a change of its lists.
  TTimer closer(nullptr);
  // The timer polls every 10 ms until the options window is modal, acts once and switches itself
  // off, because the handler's modal loop does not return until the window closes.
  closer.SetInterval(10);
  closer.OnTimer = [&](TComponent*) {
    if (!prefWin->Modal()) return;
    closer.SetEnabled(false);
    prefWin->General->SetChecked(2, true);
    prefWin->SetModalResult(mrCancel);
  };
  win->N16Click(win->N16);
  // The line changed only in memory stays there and also reaches the file, even though the options
  // window was cancelled.
  EXPECT_EQ(win->Ini->Items().Values("Bsp Path"), "C:\\out");
  EXPECT_NE(ReadSettings().find("Bsp Path=C:\\out\r\n"), std::string::npos);
  // Cancel restores the list from GeneralOptions, so the check set inside the window is gone.
  EXPECT_FALSE(prefWin->General->Checked(2));
  EXPECT_EQ(GeneralOptions, "10011101110");
}

TEST_F(ShellTest, OptionsCommandKeepsTheSettingsInMemoryWhenTheyCannotBeSaved) {
  WriteSettings(BuiltIn());
  win->LoadSettings();
  win->Ini->Items().SetValue("Bsp Path", "C:\\out");
  // A folder in the file's place: every save fails.
  std::filesystem::remove(prog.Path() / "kvrt shell.ini");
  std::filesystem::create_directory(prog.Path() / "kvrt shell.ini");
  // One OK answer for each failing save, the two that the command attempts.
  env.Dialogs.Answer(IDOK);
  env.Dialogs.Answer(IDOK);
  TTimer closer(nullptr);
  closer.SetInterval(10);
  closer.OnTimer = [&](TComponent*) {
    if (!prefWin->Modal()) return;
    closer.SetEnabled(false);
    prefWin->SetModalResult(mrOk);
  };
  win->N16Click(win->N16);
  EXPECT_EQ(env.Dialogs.Shown().size(), 2u);  // both saves reported
  EXPECT_EQ(win->Ini->Items().Values("Bsp Path"), "C:\\out");
  EXPECT_FALSE(QuitProgramCalled());
}

TEST_F(ShellTest, OptionsCommandSavesTheListsAfterOk) {
  WriteSettings(BuiltIn());
  win->LoadSettings();
  TTimer closer(nullptr);
  closer.SetInterval(10);
  closer.OnTimer = [&](TComponent*) {
    if (!prefWin->Modal()) return;
    closer.SetEnabled(false);
    prefWin->Confirms->SetChecked(2, true);
    prefWin->SetModalResult(mrOk);
  };
  win->N16Click(win->N16);
  // Checking index 2 turns the loaded "1001110" into "1011110", both in memory and on disk.
  EXPECT_EQ(ConfirmOptions, "1011110");
  EXPECT_NE(ReadSettings().find("Confirm=1011110\r\n"), std::string::npos);
}

// A settings file the shell has not loaded (a start-up that stopped before
// it, or a broken file that was not rebuilt) is never written over.
TEST_F(ShellTest, ASettingsFileThatWasNotLoadedIsNeverWritten) {
  const std::string broken = BuiltInWith("AFTER COMPILE", "");
  WriteSettings(broken);
  // Before any load, SaveSettings refuses and returns false, and SaveTabAlign leaves the file as
  // it was.
  EXPECT_FALSE(win->SaveSettings());
  win->SaveTabAlign();
  EXPECT_EQ(ReadSettings(), broken);

  // After a refused rebuild the file still counts as not loaded, so neither save touches it.
  env.Dialogs.Answer(IDNO);  // no rebuild
  win->LoadSettings();
  EXPECT_TRUE(QuitProgramCalled());
  win->SaveTabAlign();
  EXPECT_FALSE(win->SaveSettings());
  EXPECT_EQ(ReadSettings(), broken);
}
