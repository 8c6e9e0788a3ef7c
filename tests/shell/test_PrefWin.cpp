// The options window, driven through its controls and through the options
// command of the main window, which loads the settings before it, saves them
// after OK and loads them again afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "ShellFixture.h"
#include "common/qx_GCR.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/UserInput.h"
#include "platform/vcl/qt/TabRows.h"
#include "support/SoundRecorder.h"

namespace {

// The fixture points the program-wide SettingsList at the main window's table, so changes made in
// the options window show in win->Ini and the other way round.
class PrefWinTest : public ShellTest {
 protected:
  // The program-wide table the start-up fills.
  PrefWinTest() { SettingsList = &win->Ini->Items(); }
  // The settings are written to the file first and then loaded. The assert stops the test if
  // loading asked the program to quit.
  void Load(const std::string& settings) {
    WriteSettings(settings);
    win->LoadSettings();
    ASSERT_FALSE(QuitProgramCalled());
  }
  // The options command; act runs while the window is shown and activated,
  // then the window closes with result.
  void OptionsCommand(const std::function<void()>& act, int result) {
    // The flag shows that act really ran, because N16Click returns without it if the window closes
    // some other way.
    bool acted = false;
    // Two nested zero timers let the window be shown and activated before act runs. Setting the
    // modal result afterwards closes the modal window, so N16Click returns.
    prefWin->OnShow = [&](TComponent*) {
      QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
          act();
          acted = true;
          prefWin->SetModalResult(result);
        });
      });
    };
    win->N16Click(win->N16);
    // The hook is removed after the command so later shows of the window don't rerun act.
    prefWin->OnShow = nullptr;
    EXPECT_TRUE(acted);
  }
  // Two recent-file lines are laid over the built-in settings.
  std::string WithRecentFiles() const {
    return With(With(BuiltIn(), "Hotfile-1", "Hotfile-1=C:\\maps\\a.qxp"), "Hotfile-2",
                "Hotfile-2=C:\\maps\\b.qxp");
  }
};

}  // namespace

// Each activation goes back to the General page. The recent-files clear is enabled only when there
// are recent-file lines.
TEST_F(PrefWinTest, ActivationOffersTheRecentFilesClearOnlyWhenThereAreSome) {
  for (const bool recent : {false, true}) {
    SCOPED_TRACE(recent);
    Load(recent ? WithRecentFiles() : BuiltIn());
    prefWin->Options->SetActivePage(prefWin->PageSounds);
    prefWin->FormActivate(prefWin);
    EXPECT_EQ(prefWin->ButClearRecentMenu->Enabled(), recent);
    EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->PageGeneral);
  }
  // The interface page is never offered.
  EXPECT_FALSE(prefWin->PageInterface->TabVisible());
}

// The clear writes the option strings as they stand in the open window, but
// leaves the recent-file lines to the save after OK.
TEST_F(PrefWinTest, ClearingTheRecentFilesThenCancelBringsThemBack) {
  Load(WithRecentFiles());
  OptionsCommand(
      [&] {
        // Ticking option 2 changes the General string, so the "10111101110" found in the file
        // proves the clear wrote the window's current options.
        TUserInput::SetChecked(prefWin->General, 2, true);
        ASSERT_TRUE(prefWin->ButClearRecentMenu->Enabled());
        TUserInput::Click(prefWin->ButClearRecentMenu);
        EXPECT_FALSE(prefWin->ButClearRecentMenu->Enabled());
        for (TMenuItem* item : win->FileItems) {
          EXPECT_FALSE(item->Visible());
          EXPECT_EQ(item->Caption(), "");
        }
        EXPECT_FALSE(win->N17->Visible());
        const std::string file = ReadSettings();
        EXPECT_NE(file.find("General=10111101110\r\n"), std::string::npos);
        // The recent-file line is still in the file, because only the save after OK writes those
        // lines.
        EXPECT_NE(file.find("Hotfile-1=C:\\maps\\a.qxp\r\n"), std::string::npos);
      },
      mrCancel);
  // After the cancel, the reload brings back the recent files that the clear had hidden.
  EXPECT_TRUE(win->FileItems[0]->Visible());
  EXPECT_EQ(win->FileItems[1]->Caption(), "C:\\maps\\b.qxp");
  // The option written by the clear is in force after the reload.
  EXPECT_EQ(GeneralOptions, "10111101110");
  EXPECT_TRUE(prefWin->General->Checked(2));
}

TEST_F(PrefWinTest, ClearingTheRecentFilesThenOkRemovesThemForGood) {
  Load(WithRecentFiles());
  // With OK, the save writes each recent-file line with an empty value, so the menu items stay
  // hidden.
  OptionsCommand([&] { TUserInput::Click(prefWin->ButClearRecentMenu); }, mrOk);
  EXPECT_FALSE(win->FileItems[0]->Visible());
  EXPECT_FALSE(win->N17->Visible());
  const std::string file = ReadSettings();
  EXPECT_NE(file.find("Hotfile-1=\r\n"), std::string::npos);
  EXPECT_NE(file.find("Hotfile-2=\r\n"), std::string::npos);
}

// Events 0, 3 and 5 are chosen in turn. Event 3 has no sound, so Play and Disable are off for it,
// while Browse stays on for every event.
TEST_F(PrefWinTest, ChoosingAnEventShowsItsSoundAndWhatCanBeDone) {
  Load(BuiltIn());
  const struct {
    int Event;
    const char* Path;
    bool HasSound;
  } cases[] = {
      {0, ".\\Sounds\\qx_Error.wav", true},
      {3, "", false},
      {5, ".\\Sounds\\qx_AgentDisconnect.wav", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Event);
    TUserInput::Select(prefWin->SoundsList, c.Event);
    EXPECT_EQ(prefWin->SoundPath->Text(), c.Path);
    EXPECT_TRUE(prefWin->BrowseSound->Enabled());
    EXPECT_EQ(prefWin->PlayCurrentSound->Enabled(), c.HasSound);
    EXPECT_EQ(prefWin->DisableCurrentSound->Enabled(), c.HasSound);
  }
}

TEST_F(PrefWinTest, AChosenSoundLivesInMemoryUntilASave) {
  Load(BuiltIn());
  // The chosen file lies under the program's folder.
  const std::string chosen = ProgramDir + "Sounds\\bell.wav";
  OptionsCommand(
      [&] {
        TUserInput::Select(prefWin->SoundsList, 3);
        env.Dialogs.AnswerOpen({chosen});
        TUserInput::Click(prefWin->BrowseSound);
        EXPECT_EQ(prefWin->SoundPath->Text(), chosen);
        EXPECT_TRUE(prefWin->PlayCurrentSound->Enabled());
        // It keeps its state until the event is chosen again.
        EXPECT_FALSE(prefWin->DisableCurrentSound->Enabled());
        // The choice is already in the in-memory table, but the settings file does not hold it
        // yet.
        EXPECT_EQ(SettingsList->Values("SOUND3"), chosen);
        EXPECT_EQ(ReadSettings().find("bell.wav"), std::string::npos);
      },
      mrCancel);
  // Only one dialog is shown across the whole command, and it is the sound browse.
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  const TFileDialogOptions& dialog = env.Dialogs.Shown()[0].File;
  EXPECT_EQ(dialog.Filter, "Звуковые файлы (*.wav)|*.wav"_cp);
  EXPECT_TRUE(dialog.FileMustExist);
  // Cancel drops the choice.
  EXPECT_EQ(win->Ini->Items().Values("SOUND3"), "");
  // The file still holds no trace of the chosen sound.
  EXPECT_EQ(ReadSettings().find("bell.wav"), std::string::npos);
}

// A clear button writes the settings file, the sound choice with it.
TEST_F(PrefWinTest, AClearButtonWritesAChosenSoundToo) {
  // The clear button writes the settings file, so the sound chosen just before it survives the
  // cancel and the reload.
  Load(WithRecentFiles());
  const std::string chosen = ProgramDir + "Sounds\\bell.wav";
  OptionsCommand(
      [&] {
        TUserInput::Select(prefWin->SoundsList, 3);
        env.Dialogs.AnswerOpen({chosen});
        TUserInput::Click(prefWin->BrowseSound);
        TUserInput::Click(prefWin->ButClearRecentMenu);
      },
      mrCancel);
  EXPECT_EQ(win->Ini->Items().Values("SOUND3"), chosen);
  EXPECT_NE(ReadSettings().find("SOUND3=" + chosen + "\r\n"), std::string::npos);
}

// A cancelled browse leaves the path empty, Play off and the "SOUND3" line empty.
TEST_F(PrefWinTest, ACancelledBrowseChangesNothing) {
  Load(BuiltIn());
  TUserInput::Select(prefWin->SoundsList, 3);
  env.Dialogs.Cancel(TDialogKind::Open);
  TUserInput::Click(prefWin->BrowseSound);
  EXPECT_EQ(prefWin->SoundPath->Text(), "");
  EXPECT_FALSE(prefWin->PlayCurrentSound->Enabled());
  EXPECT_EQ(SettingsList->Values("SOUND3"), "");
}

TEST_F(PrefWinTest, RemovingASoundEmptiesItsLineAndPlayingOnePlaysTheShownFile) {
  Load(BuiltIn());
  // A small wave file is written into the program folder, and the recorder captures what gets
  // played.
  prog.Write("bell.wav", TinyWaveFile());
  const std::string bell = ProgramDir + "bell.wav";
  win->Ini->Items().SetValue("SOUND1", bell);
  TSoundRecorder speaker;
  TUserInput::Select(prefWin->SoundsList, 1);
  TUserInput::Click(prefWin->PlayCurrentSound);
  EXPECT_EQ(speaker.Played, (std::vector<std::string>{bell}));

  TUserInput::Click(prefWin->DisableCurrentSound);
  EXPECT_EQ(prefWin->SoundPath->Text(), "");
  EXPECT_FALSE(prefWin->PlayCurrentSound->Enabled());
  EXPECT_FALSE(prefWin->DisableCurrentSound->Enabled());
  // Removing the sound keeps the "SOUND1" line in the table, now with an empty value.
  EXPECT_EQ(SettingsList->IndexOf("SOUND1="), SettingsList->IndexOfName("SOUND1"));
}

TEST_F(PrefWinTest, HelpAsksForTheOptionsTopic) {
  std::string asked;
  // The help request's keyword is captured and the hook is restored before the check.
  Application->OnHelp = [&](const std::string& keyword) { asked = keyword; };
  TUserInput::Click(prefWin->OptionsHelp);
  Application->OnHelp = nullptr;
  EXPECT_EQ(asked, "IDH_DIALOG_OPTIONS");
}

// The all box ticks or unticks all six preset kinds. Either click turns the clear button on, and
// ticking a single kind turns it back on after it was switched off.
TEST_F(PrefWinTest, ThePresetKindsCanBeTickedAllAtOnce) {
  EXPECT_FALSE(prefWin->ButClearPresets->Enabled());
  TUserInput::Click(prefWin->ComPresetsAll);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(prefWin->ComPresets->Checked(i)) << i;
  EXPECT_TRUE(prefWin->ButClearPresets->Enabled());
  // Unticking all still leaves the button on.
  TUserInput::Click(prefWin->ComPresetsAll);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(prefWin->ComPresets->Checked(i)) << i;
  EXPECT_TRUE(prefWin->ButClearPresets->Enabled());

  prefWin->ButClearPresets->SetEnabled(false);
  TUserInput::SetChecked(prefWin->ComPresets, 2, true);
  EXPECT_TRUE(prefWin->ButClearPresets->Enabled());
}

// Keys as the display server hands them over: the tabs have the focus
// first, the arrows and the page keys go through the shown pages.
TEST_F(PrefWinTest, ThePagesAreReachedByKeysAndEveryPresetKindReadsWhole) {
  Load(BuiltIn());
  OptionsCommand(
      [&] {
        // The first focus stop is found by walking the focus chain from the modal window back to
        // itself. A stop must take tab focus, have no proxy, and be visible and enabled.
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_NE(window, nullptr);
        QWidget* first = nullptr;
        for (QWidget* w = window->nextInFocusChain(); w != window && !first;
             w = w->nextInFocusChain())
          if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
              w->isEnabled())
            first = w;
        auto* tabs = dynamic_cast<TTabRows*>(first);
        ASSERT_NE(tabs, nullptr) << "the tabs are not the first stop of the focus";
        tabs->setFocus();
        const auto key = [](int code, Qt::KeyboardModifiers mods = {}) {
          QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(code), mods);
        };
        key(Qt::Key_Right);
        EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->PageConfirms);
        key(Qt::Key_Right);  // past the hidden pages
        // The second press lands on TabSheet1 because the hidden pages are passed over.
        EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->TabSheet1);

        // Every kind of quick preset stands whole in its list.
        QWidget* presets = nullptr;
        // The preset list is found as the visible list whose item count equals ComPresets' count.
        for (QListWidget* list : window->findChildren<QListWidget*>())
          if (list->count() == prefWin->ComPresets->Count() && list->isVisible()) presets = list;
        auto* list = qobject_cast<QListWidget*>(presets);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        for (int i = 0; i < list->count(); ++i)
          EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(i)))) << i;

        // From TabSheet1, Ctrl+PageDown goes to PageSounds, and Ctrl+Tab then wraps round to
        // PageGeneral.
        key(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->PageSounds);
        key(Qt::Key_Tab, Qt::ControlModifier);  // round the end
        EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->PageGeneral);
        // From a page's own list too.
        prefWin->General->SetFocus();
        // With a page's list focused, Ctrl+PageUp wraps back to PageSounds, and Ctrl+Shift+Backtab
        // steps once more to TabSheet1.
        key(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->PageSounds);
        key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(prefWin->Options->ActivePage(), prefWin->TabSheet1);
      },
      mrCancel);
}
