// The close checks, what closing writes, and the page-button panel.
#include "ShellFixture.h"
#include "common/qx_MesWin.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"

namespace {

// One close attempt: confirm goes into ConfirmOptions, answer is queued for the exit question, and
// canClose and boxes are the expected outcome and the number of message boxes shown.
struct CloseCase {
  const char* name;
  const char* confirm;
  bool exitAllowed;
  int answer;  // to the exit question; 0: none is asked
  bool canClose;
  int boxes;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseQuery : public ShellTest, public testing::WithParamInterface<CloseCase> {};

// The exit answer is queued before the IDOK for the refusal box, the order in which the two boxes
// are shown; ExitAllowed is set back before any assertion can end the test.
TEST_P(CloseQuery, AsksAndRefusesInOrder) {
  const CloseCase& c = GetParam();
  ConfirmOptions = c.confirm;
  ExitAllowed = c.exitAllowed;
  if (c.answer) env.Dialogs.Answer(c.answer);
  if (!c.exitAllowed) env.Dialogs.Answer(IDOK);
  bool canClose = true;
  win->FormCloseQuery(win, canClose);
  ExitAllowed = false;
  EXPECT_EQ(canClose, c.canClose);
  // Fatal, so the indexing below stays within the shown boxes.
  ASSERT_EQ(static_cast<int>(env.Dialogs.Shown().size()), c.boxes);
  // Index of the refusal box: 1 after the exit question, else 0.
  int next = 0;
  if (c.answer) {
    EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Хотите выйти из программы?"_cp);
    EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONQUESTION);
    ++next;
  }
  if (!c.exitAllowed) {
    EXPECT_EQ(env.Dialogs.Shown()[next].Text,
              "Невозможно завершить программу. Отказано в доступе!"_cp);
  }
}

// The exit question depends on the third character of the confirm string: "100111" asks nothing,
// "101111" asks, and "10", with no third character, asks nothing; when exit is refused, a Yes to
// the question still ends with two boxes and no close.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQuery,
    testing::Values(CloseCase{"NoQuestionByDefault", "100111", true, 0, true, 0},
                    CloseCase{"ShortStringAsksNothing", "10", true, 0, true, 0},
                    CloseCase{"ExitQuestionYes", "101111", true, IDYES, true, 1},
                    CloseCase{"ExitQuestionNo", "101111", true, IDNO, false, 1},
                    CloseCase{"LockedRefuses", "100111", false, 0, false, 1},
                    CloseCase{"LockedAfterTheQuestion", "101111", false, IDYES, false, 2}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(ShellTest, CloseWritesTheSettingsAndTheMessageLog) {
  // A hand-edited file without the line gets it at its end.
  WriteSettings(BuiltInWith("Last Preset", ""));
  win->LoadSettings();
  TMessageWin mesWin;
  LastPreset = "C:\\maps\\x.qxp";
  GeneralOptions = "01";
  win->RightTabs->SetDown(true);
  TCloseAction action = TCloseAction::caFree;
  win->FormClose(win, action);
  LastPreset.clear();
  const TStringList& ini = win->Ini->Items();
  // The line is appended as the last line of the list.
  EXPECT_EQ(ini.Get(ini.Count() - 1), "Last Preset=C:\\maps\\x.qxp");
  EXPECT_EQ(ini.Values("Tab page align"), "Right");
  // The settings file on disk holds exactly the list's text.
  EXPECT_EQ(ReadSettings(), ini.Text());
  EXPECT_TRUE(std::filesystem::exists(prog.Path() / "qx_messages.log"));
  // No agent is known: the two lines are logged, nothing is sent.
  ASSERT_EQ(env.Messages.Lines.size(), 2u);
  EXPECT_EQ(env.Messages.Lines[0].Text, "Завершение работы с KVRT SHELL Agent..."_cp);
  EXPECT_EQ(env.Messages.Lines[1].Text, "Завершение работы с KVRT SHELL..."_cp);
}

struct AlignCase {
  const char* value;
  bool right;
};

class TabAlign : public ShellTest, public testing::WithParamInterface<AlignCase> {};

// Only the exact text Right counts: "right", "Left" and an empty value all give the left
// placement, and saving writes the normalised word back.
TEST_P(TabAlign, OnlyRightAsWrittenMovesThePanel) {
  win->Ini->Items().SetText(
      BuiltInWith("Tab page align", std::string("Tab page align=") + GetParam().value));
  win->LoadTabAlign();
  EXPECT_EQ(win->RightTabs->Down(), GetParam().right);
  EXPECT_EQ(win->LeftTabs->Down(), !GetParam().right);
  // Right placement puts the panel at 600 and the page at 0; left placement puts the panel at 0
  // and the page at 125.
  EXPECT_EQ(win->PageScroller->Left(), GetParam().right ? 600 : 0);
  EXPECT_EQ(win->Page->Left(), GetParam().right ? 0 : 125);
  EXPECT_EQ(win->MMenuTabRight->Checked(), GetParam().right);
  ProgramDir = ToWindowsPath(prog.Native());
  win->SaveTabAlign();
  EXPECT_EQ(win->Ini->Items().Values("Tab page align"), GetParam().right ? "Right" : "Left");
}

INSTANTIATE_TEST_SUITE_P(Cases, TabAlign,
                         testing::Values(AlignCase{"Right", true}, AlignCase{"right", false},
                                         AlignCase{"Left", false}, AlignCase{"", false}));

// The menu items give the same placement as the setting and keep the hidden buttons and check
// marks in step.
TEST_F(ShellTest, MenuItemsAndHiddenButtonsKeepThePlacementInStep) {
  win->MMenuTabRightClick(win->MMenuTabRight);
  EXPECT_TRUE(win->RightTabs->Down());
  EXPECT_FALSE(win->LeftTabs->Down());
  EXPECT_EQ(win->PageScroller->Left(), 600);
  win->MMenuTabLeftClick(win->MMenuTabLeft);
  EXPECT_TRUE(win->LeftTabs->Down());
  EXPECT_TRUE(win->MMenuTabLeft->Checked());
  EXPECT_FALSE(win->MMenuTabRight->Checked());
  EXPECT_EQ(win->Page->Left(), 125);
}

TEST_F(ShellTest, PageButtonsShowThePageOfTheirTag) {
  win->PageGeneralClick(win->PageToolButtons[STAGE_VIS]);
  // The button's tag picks the page, here index 3.
  EXPECT_EQ(win->Page->ActivePageIndex(), 3);
  // Any other sender changes no page.
  win->PageGeneralClick(win->Preset);
  EXPECT_EQ(win->Page->ActivePageIndex(), 3);
  // The LOG button shows page index 6, named LOG.
  win->PageLOGClick(win->PageLOG);
  EXPECT_EQ(win->Page->ActivePageIndex(), 6);
  EXPECT_EQ(win->Page->ActivePage()->Name(), "LOG");
}

}  // namespace
