/*
 * Tests the message window through the MesWinTest fixture. AddMessage and the
 * AddText/Error/WarningMessage shortcuts append prefixed, coloured lines to the rich-text list and
 * one kind code per line to MessageTypeList. They also update the global counters and status
 * panels, play the configured sound, and may pop the window up. Further tests cover clearing with
 * confirmation, plain and RTF saving, the report buttons that copy the main window's memos, the
 * main-window hooks used by show mode and closing, and the hand-over of startup messages to a
 * newly created window. Globals such as ConfirmOptions, Settings, LogMemo and ErrorMemo steer the
 * behaviour, so the tests set them before acting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MesWinFixture.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Rtf.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/UserInput.h"

namespace {

class MessageLinesTest : public MesWinTest {
 protected:
  void SetUp() override {
    MesWinTest::SetUp();
    // Real wave files exist, so that the sound settings point at something playable. SOUND0 serves
    // errors and SOUND1 warnings, as the expected Sounds.Played lists show.
    Temp.Write("error.wav", TinyWaveFile());
    Temp.Write("warning.wav", TinyWaveFile());
    Settings.SetValue("SOUND0", File("error.wav"));
    Settings.SetValue("SOUND1", File("warning.wav"));
  }
};

TEST_F(MessageLinesTest, EachKindGetsItsPrefixFontCounterAndSound) {
  struct Case {
    int kind;
    std::string shown;
    TColor colour;
    std::vector<std::string> panels;  // 0..2 after the line
    std::vector<std::string> sounds;
  };
  const std::vector<Case> cases = {
      {MSG_TEXT,
       "plain",
       RgbColor(255, 255, 0),
       {" Сообщений: 1"_cp, "Ошибок:"_cp, "Предупреждений:"_cp},
       {}},
      {MSG_ERROR,
       "Ошибка: plain"_cp,
       RgbColor(255, 0, 0),
       {" Сообщений: 1"_cp, " Ошибок: 1"_cp, "Предупреждений:"_cp},
       {"error.wav"}},
      {MSG_WARNING,
       "Предупреждение: plain"_cp,
       RgbColor(255, 0, 255),
       {" Сообщений: 1"_cp, "Ошибок:"_cp, " Предупреждений: 1"_cp},
       {"warning.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each case gets a fresh window, with its creation step run and the counters and sound log
    // zeroed, so the panels show this case's single line only.
    delete Win;
    Win = new TMessageWin;
    Win->DoCreate();
    MessageCount = ErrorCount = WarningCount = 0;
    Sounds.Played.clear();

    // The last argument is the popup flag. It is false here, so the window stays hidden.
    Win->AddMessage("plain", c.kind, false);

    ASSERT_EQ(Win->MessageList->Lines().Count(), 1);
    EXPECT_EQ(Line(0), c.shown);
    EXPECT_EQ(LineColour(0), c.colour);
    EXPECT_EQ(Win->MessageTypeList.Text(), std::to_string(c.kind) + "\r\n");
    // A panel whose count is zero shows its label with no number; for example, the text case
    // leaves the error and warning panels bare.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Panel(p), c.panels[p]) << "panel " << p;
    std::vector<std::string> expectedSounds;
    for (const std::string& s : c.sounds) expectedSounds.push_back(File(s));
    EXPECT_EQ(Sounds.Played, expectedSounds);
  }
}

TEST_F(MessageLinesTest, CountersAddUpOverMixedLines) {
  AddTextMessage("a", false);
  AddErrorMessage("b", false);
  AddErrorMessage("c", false);
  AddWarningMessage("d", false);
  EXPECT_EQ(MessageCount, 4);
  EXPECT_EQ(ErrorCount, 2);
  EXPECT_EQ(WarningCount, 1);
  EXPECT_EQ(Panel(0), " Сообщений: 4"_cp);
  EXPECT_EQ(Panel(1), " Ошибок: 2"_cp);
  EXPECT_EQ(Panel(2), " Предупреждений: 1"_cp);
  // Codes 1, 2 and 3 stand for text, error and warning, one per shown line in order.
  EXPECT_EQ(Win->MessageTypeList.Text(), "1\r\n2\r\n2\r\n3\r\n");
  // Each line keeps its own kind's colour.
  EXPECT_EQ(LineColour(0), RgbColor(255, 255, 0));
  EXPECT_EQ(LineColour(2), RgbColor(255, 0, 0));
  EXPECT_EQ(LineColour(3), RgbColor(255, 0, 255));
}

// A popup needs all three conditions: an error or warning kind, the popup flag set, and '1' as the
// fifth character of ConfirmOptions (index 4). "00001" is just long enough. "1111" has no fifth
// character, so it does not pop up, and neither does the empty string.
TEST_F(MessageLinesTest, PopupNeedsAnErrorOrWarningThePopupFlagAndConfirmOptionFive) {
  struct Case {
    const char* what;
    int kind;
    bool popup;
    std::string confirm;
    bool shown;
  };
  const Case cases[] = {
      {"error, popup, option on", MSG_ERROR, true, "0000100", true},
      {"warning, popup, option on", MSG_WARNING, true, "00001", true},
      {"error, popup, option off", MSG_ERROR, true, "1111011", false},
      {"error, no popup", MSG_ERROR, false, "1111111", false},
      {"text never pops up", MSG_TEXT, true, "1111111", false},
      {"option string too short", MSG_WARNING, true, "1111", false},
      {"empty option string", MSG_ERROR, true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Win->Hide();
    // Hiding the window first makes Visible reflect this case alone.
    ConfirmOptions = c.confirm;
    const int errorsBefore = ErrorCount;
    Sounds.Played.clear();
    Win->AddMessage("x", c.kind, c.popup);
    EXPECT_EQ(Win->Visible(), c.shown);
    // Hidden or not, the line is counted and heard.
    if (c.kind == MSG_ERROR) {
      EXPECT_EQ(ErrorCount, errorsBefore + 1);
      EXPECT_EQ(Sounds.Played, std::vector<std::string>{File("error.wav")});
    }
  }
}

TEST_F(MessageLinesTest, SoundsFollowTheSettings) {
  // USESOUNDS set to "0" silences both kinds, while counting goes on as before.
  Settings.SetValue("USESOUNDS", "0");
  AddErrorMessage("e", false);
  AddWarningMessage("w", false);
  EXPECT_TRUE(Sounds.Played.empty());
  EXPECT_EQ(ErrorCount, 1);
}

// CR LF, lone LF and lone CR all split the text into lines. Only the first line gets the kind's
// prefix, every line gets the kind's colour and code, and the whole text counts as one message.
TEST_F(MessageLinesTest, LineBreaksGiveOneLineEachButOneMessage) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"CR LF", "first\r\nsecond", {"Ошибка: first"_cp, "second"}},
      {"LF", "first\nsecond", {"Ошибка: first"_cp, "second"}},
      {"CR", "first\rsecond\rthird", {"Ошибка: first"_cp, "second", "third"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // ClearMessages also zeroes the counters, so after "before" and the error each case expects 2
    // messages and 1 error.
    Win->ClearMessages();
    Win->AddMessage("before", MSG_TEXT, false);
    Win->AddMessage(c.text, MSG_ERROR, false);
    const int n = static_cast<int>(c.lines.size());
    ASSERT_EQ(Win->MessageList->Lines().Count(), n + 1);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(Line(i + 1), c.lines[static_cast<std::size_t>(i)]);
      EXPECT_EQ(LineColour(i + 1), RgbColor(255, 0, 0));
    }
    ASSERT_EQ(Win->MessageTypeList.Count(), n + 1);
    // Index 0 is the "before" line, so the error's lines start at 1.
    for (int i = 1; i <= n; ++i) EXPECT_EQ(Win->MessageTypeList[i], "2");
    EXPECT_EQ(MessageCount, 2);
    EXPECT_EQ(ErrorCount, 1);
  }
}

// Clearing empties the shown list and the code list and writes zero counts into panels 0 to 2.
TEST_F(MessageLinesTest, ClearingEmptiesBothListsAndWritesZeroCounters) {
  AddErrorMessage("e", false);
  AddWarningMessage("w\r\nw2", false);
  Win->ClearMessages();
  EXPECT_EQ(Win->MessageList->Lines().Count(), 0);
  EXPECT_EQ(Win->MessageTypeList.Count(), 0);
  EXPECT_EQ(MessageCount + ErrorCount + WarningCount, 0);
  EXPECT_EQ(Panel(0), " Сообщений: 0"_cp);
  EXPECT_EQ(Panel(1), " Ошибок: 0"_cp);
  EXPECT_EQ(Panel(2), " Предупреждений: 0"_cp);
  // Panels 3 and 4 belong to the compile timers.
  EXPECT_EQ(Panel(3), "Текущий процесс:"_cp);
  EXPECT_EQ(Panel(4), "Компиляция:"_cp);
}

TEST_F(MesWinTest, ClearButtonAsksFirstAndClearsOnlyOnYes) {
  Win->SetCaption("Окно сообщений KVRT SHELL"_cp);
  AddTextMessage("one", false);

  // Answer queues the reply for the next message box. The question uses the window's caption with
  // yes/no buttons and a question icon, and only IDYES clears the list.
  Env.Dialogs.Answer(IDNO);
  TUserInput::Click(Win->ClearButton);
  ASSERT_EQ(Env.Dialogs.Shown().size(), 1u);
  const TShownBox& box = Env.Dialogs.Shown()[0];
  EXPECT_EQ(box.Text, "Очистить список сообщений?"_cp);
  EXPECT_EQ(box.Caption, "Окно сообщений KVRT SHELL"_cp);
  EXPECT_EQ(box.Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Win->MessageList->Lines().Count(), 1);

  Env.Dialogs.Answer(IDYES);
  TUserInput::Click(Win->ClearButton);
  EXPECT_EQ(Win->MessageList->Lines().Count(), 0);
  EXPECT_EQ(Panel(0), " Сообщений: 0"_cp);

  // Nothing to clear: no question (an unexpected box fails the test).
  TUserInput::Click(Win->ClearButton);
  // The count stays at 2 because the empty list asked nothing.
  EXPECT_EQ(Env.Dialogs.Shown().size(), 2u);
}

TEST_F(MesWinTest, PlainSaveWritesTheShownLinesWithPrefixes) {
  AddTextMessage("Начало"_cp, false);
  AddErrorMessage("нет файла"_cp, false);
  AddWarningMessage("two\r\nlines", false);
  // Each shown line is written as it appears, ending in CR LF. The second line of a multi-line
  // message carries no prefix.
  Win->SaveMessages(File("qx_messages.log"));
  EXPECT_EQ(Temp.Read("qx_messages.log"),
            "Начало\r\nОшибка: нет файла\r\nПредупреждение: two\r\nlines\r\n"_cp);
}

TEST_F(MesWinTest, RtfSaveKeepsLinesAndColours) {
  // The .rtf extension is matched without regard to case. Each paragraph keeps its kind's colour.
  for (const char* name : {"a.rtf", "B.RTF", "c.Rtf"}) {
    SCOPED_TRACE(name);
    Win->ClearMessages();
    AddTextMessage("text", false);
    AddErrorMessage("bad", false);
    Win->SaveMessages(File(name));
    const std::string bytes = Temp.Read(name);
    ASSERT_TRUE(LooksLikeRtf(bytes));
    const TRtfDocument doc = ReadRtf(bytes);
    ASSERT_EQ(doc.Paragraphs.size(), 2u);
    EXPECT_EQ(doc.Paragraphs[0].Text(), "text");
    EXPECT_EQ(doc.Paragraphs[0].Format.Color, RgbColor(255, 255, 0));
    EXPECT_EQ(doc.Paragraphs[1].Text(), "Ошибка: bad"_cp);
    EXPECT_EQ(doc.Paragraphs[1].Format.Color, RgbColor(255, 0, 0));
  }
  // A name that only contains ".rtf" is plain text.
  Win->SaveMessages(File("x.rtf.log"));
  EXPECT_EQ(Temp.Read("x.rtf.log"), "text\r\nОшибка: bad\r\n"_cp);
}

TEST_F(MesWinTest, FailedSaveIsReportedAndKeepsTheOldFile) {
  Temp.Write("keep.log", "old\r\n");
  AddTextMessage("new", false);
  // A folder where the temporary file should go does not exist.
  EXPECT_THROW(Win->SaveMessages(File("missing/keep.log")), EInOutError);
  // The save raises EInOutError and the existing file keeps its old bytes.
  EXPECT_EQ(Temp.Read("keep.log"), "old\r\n");
}

// Each button adds a block of a star line, a heading, a star line, the memo's lines and a closing
// star line, all as text kind. So no error is counted and nothing pops up, even with every confirm
// option on.
TEST_F(MesWinTest, ReportButtonsInsertTheMemoLinesBetweenStarLines) {
  TForm owner(nullptr, "MainStandIn");
  TMemo log(&owner, "LogMemo");
  TMemo err(&owner, "ErrorMemo");
  log.Lines().SetText("hlcsg v1\r\nDone\r\n");
  err.Lines().SetText("Error: leak\r\n");
  // The buttons read LogMemo and ErrorMemo, which are pointed here at memos the test owns.
  LogMemo = &log;
  ErrorMemo = &err;
  ConfirmOptions = "1111111";
  const std::string stars(512, '*');

  TUserInput::Click(Win->AddLogButton);
  TUserInput::Click(Win->AddErrButton);

  const std::vector<std::string> expected = {
      stars,  "ТЕКСТ ФАЙЛА ОТЧЕТА КОМПИЛЯЦИИ (.log):"_cp,
      stars,  "hlcsg v1",
      "Done", stars,
      stars,  "ТЕКСТ ФАЙЛА ОТЧЕТА ОБ ОШИБКАХ КОМПИЛЯЦИИ (.err):"_cp,
      stars,  "Error: leak",
      stars};
  ASSERT_EQ(Win->MessageList->Lines().Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
    EXPECT_EQ(Line(i), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(Win->MessageTypeList[i], "1");
  }
  EXPECT_EQ(ErrorCount, 0);
  EXPECT_FALSE(Win->Visible());  // text lines never pop up
}

TEST_F(MesWinTest, ReportButtonsWithoutTheMainWindowsMemosAddOnlyTheFrame) {
  TUserInput::Click(Win->AddErrButton);
  // Without memos only four lines are added: stars, heading, stars, stars.
  ASSERT_EQ(Win->MessageList->Lines().Count(), 4);
  EXPECT_EQ(Line(1), "ТЕКСТ ФАЙЛА ОТЧЕТА ОБ ОШИБКАХ КОМПИЛЯЦИИ (.err):"_cp);
}

// ---- The main window's hooks --------------------------------------------

struct TFakeMain {
  int Left = 140;
  std::vector<std::string> Calls;
  void Install(TMessageWin* win) {
    // Install fills the window's MainWindow hooks, so the window moves, ticks and clicks this
    // object instead of a real main form.
    win->MainWindow.MainLeft = [this] { return Left; };
    win->MainWindow.SetMainLeft = [this](int left) {
      Left = left;
      Calls.push_back("left " + std::to_string(left));
    };
    win->MainWindow.SetMesWinMenuChecked = [this](bool checked) {
      Calls.push_back(checked ? "checked" : "unchecked");
    };
    win->MainWindow.MmenuMesWinClick = [this] { Calls.push_back("menu click"); };
  }
};

TEST_F(MesWinTest, ShowWinModeHidesAndRestoresTheMainWindow) {
  TFakeMain main;
  main.Install(Win);
  Win->Show();

  TUserInput::Click(Win->ShowWinMode);
  EXPECT_TRUE(Win->ShowWinMode->Down());
  // Show mode moves the main window off-screen to -3000 and saves the old left edge in
  // MainLeftSaved. The second click puts the left edge back from that saved value.
  EXPECT_EQ(main.Left, -3000);
  EXPECT_EQ(MainLeftSaved, 140);

  TUserInput::Click(Win->ShowWinMode);
  EXPECT_FALSE(Win->ShowWinMode->Down());
  EXPECT_EQ(main.Left, 140);
}

TEST_F(MesWinTest, ClosingWhileTheMainWindowIsHiddenBringsItBack) {
  TFakeMain main;
  main.Install(Win);
  Win->Show();
  TUserInput::Click(Win->ShowWinMode);
  main.Calls.clear();

  // Closing in show mode restores the left edge, then ticks the menu item, then runs the menu
  // click, and releases the show-mode button.
  TUserInput::Close(Win);

  EXPECT_EQ(main.Left, 140);
  EXPECT_EQ(main.Calls, (std::vector<std::string>{"left 140", "checked", "menu click"}));
  EXPECT_FALSE(Win->ShowWinMode->Down());
  EXPECT_FALSE(Win->Visible());
}

TEST_F(MesWinTest, ClosingWithTheMainWindowInPlaceOnlyUpdatesTheMenu) {
  TFakeMain main;
  main.Install(Win);
  Win->Show();
  TUserInput::Close(Win);
  // Without show mode there is no left-edge call, only the menu update.
  EXPECT_EQ(main.Calls, (std::vector<std::string>{"checked", "menu click"}));
}

TEST_F(MesWinTest, UnsetHooksDoNothing) {
  Win->Show();
  TUserInput::Click(Win->ShowWinMode);
  TUserInput::Click(Win->ShowWinMode);
  TUserInput::Close(Win);
  EXPECT_FALSE(Win->Visible());
  // With no MainLeft hook nothing is read, so MainLeftSaved stays 0.
  EXPECT_EQ(MainLeftSaved, 0);
}

// ---- Message target ---------------------------------------------------------

TEST_F(MesWinTest, TakesOverTheShortcutsAndTheLinesReportedBeforeIt) {
  // With no window, the shortcuts go to StartupMessageRecorder.
  delete Win;
  Win = nullptr;
  SetMessageTarget(nullptr);
  AddErrorMessage("early error", false);
  AddTextMessage("early text", false);
  ASSERT_EQ(StartupMessageRecorder().Lines.size(), 2u);

  // Counters are zeroed before the new window is made, so an ErrorCount of 1 shows that the window
  // counts the early error when it takes the recorded lines over. It takes them in order, empties
  // the recorder and becomes MessageWin, and deleting it resets MessageWin to null.
  MessageCount = ErrorCount = WarningCount = 0;
  Win = new TMessageWin;
  Win->DoCreate();
  AddWarningMessage("late", false);

  EXPECT_TRUE(StartupMessageRecorder().Lines.empty());
  ASSERT_EQ(Win->MessageList->Lines().Count(), 3);
  EXPECT_EQ(Line(0), "Ошибка: early error"_cp);
  EXPECT_EQ(Line(1), "early text");
  EXPECT_EQ(Line(2), "Предупреждение: late"_cp);
  EXPECT_EQ(ErrorCount, 1);
  EXPECT_EQ(MessageWin, Win);

  // Gone: the shortcuts fall back to the recorder.
  delete Win;
  Win = nullptr;
  EXPECT_EQ(MessageWin, nullptr);
  AddTextMessage("after", false);
  ASSERT_EQ(StartupMessageRecorder().Lines.size(), 1u);
}

}  // namespace

namespace {

// A new font for one kind reaches every line of that kind, and only those.
TEST_F(MesWinTest, AKindsNewFontReachesEveryLineOfThatKind) {
  // Loaded from the temporary folder, so that the font change is saved there.
  Win->CreateDefaultAttributes(File("mwattrib.rtf"));
  Win->LoadTextAttributes(File("mwattrib.rtf"));
  // Each round adds four lines (text, two error lines, warning), 120 in all, so the lines with i %
  // 4 equal to 1 or 2 are the error lines.
  for (int i = 0; i < 30; ++i) {
    AddTextMessage("text", false);
    AddErrorMessage("bad\r\nsecond line", false);
    AddWarningMessage("odd", false);
  }
  // The chosen font starts from an error line's format. AnswerFont queues it as the font dialog's
  // reply.
  TCharFormat font = Win->MessageList->ParagraphFormat(1);
  font.FontName = "Courier New";
  font.Size = 12;
  font.Bold = true;
  font.Color = RgbColor(0, 128, 0);
  Env.Dialogs.AnswerFont(font);
  TUserInput::Click(Win->SetErrorFont);
  const TCharFormat text = Win->MessageList->ParagraphFormat(0);
  for (int i = 0; i < Win->MessageList->Lines().Count(); ++i) {
    const TCharFormat shown = Win->MessageList->ParagraphFormat(i);
    // Every error line takes the new font, the other lines do not, and text lines keep the text
    // format.
    if (i % 4 == 1 || i % 4 == 2) {
      EXPECT_EQ(shown, font) << i;
    } else {
      EXPECT_NE(shown, font) << i;
      if (i % 4 == 0) {
        EXPECT_EQ(shown, text) << i;
      }
    }
  }
  EXPECT_EQ(Win->MessageList->Lines().Count(), 120);
}

}  // namespace
