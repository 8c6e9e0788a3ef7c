// The batch import's two choice windows, driven as the user would: the
// line-choice window's counts, its OK rule and the remarks it adds; the
// map-name window's choices; the help topics of both.
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/UserInput.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batch/BatLineMarks.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"
#include "support/TestSupport.h"

namespace {

// Shows the form modally and acts once it is shown and, on its first
// showing, activated (the activation without a window manager comes from
// a timer the show queues); returns the result.
int ShowModalAndAct(TForm& form, const std::function<void()>& act) {
  const TNotifyEvent own = form.OnShow;
  form.OnShow = [&](TComponent* s) {
    if (own) own(s);
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        act();
        // A case that ends the window itself has done so by now.
        if (form.Modal() && form.ModalResult() == mrNone) form.SetModalResult(mrAbort);
      });
    });
  };
  const int result = form.ShowModal();
  form.OnShow = own;
  return result;
}

std::vector<std::string> Items(const TCheckListBox* list) { return list->Items().Lines(); }

class SelBatLinesWinTest : public testing::Test {
 protected:
  SelBatLinesWinTest() { win = new TSelBatLinesWin; }
  ~SelBatLinesWinTest() override {
    delete win;
    Application->OnHelp = nullptr;
    Application->ResetForTests();
  }

  // The lines as the import leaves them before it opens the window.
  void Load(const std::vector<std::string>& lines) {
    TBatLineList list;
    for (const std::string& l : lines) list.push_back({l, true, true});
    MarkCompilerLines(list);
    WriteBatLines(*win->BatLines, list);
  }
  // A click on an item's check mark, whichever item is the current one.
  void Toggle(int index, bool checked) { TUserInput::SetChecked(win->BatLines, index, checked); }
  bool OkReady() const { return win->ButtonOK->Enabled(); }

  TScriptedEnvironment env;
  TSelBatLinesWin* win = nullptr;
};

const std::vector<std::string> kTwoVisTwoHl = {
    "@echo off",                         // 0
    "SET MAPNAME=C:\\maps\\x",           // 1
    "hlcsg.exe C:\\maps\\x",             // 2
    "hlvis.exe -fast C:\\maps\\x",       // 3
    "REM hlvis.exe -full C:\\maps\\x",   // 4
    "\"C:\\Half-Life\\hl.exe\" +map x",  // 5
    "C:\\RADIANT\\hl.exe -console",      // 6
    "REM plain remark",                  // 7
};

TEST_F(SelBatLinesWinTest, OkIsReadyOnceEachStageKeepsOneLineAndSomeLineIsKept) {
  Load(kTwoVisTwoHl);
  EXPECT_EQ(BatLineCounts[3], 2);
  EXPECT_EQ(BatLineCounts[6], 2);
  const int result = ShowModalAndAct(*win, [&] {
    for (int i = 0; i < win->BatLines->Count(); ++i) {
      const bool launch = i >= 2 && i <= 6;
      EXPECT_EQ(win->BatLines->Checked(i), launch) << i;
      EXPECT_EQ(win->BatLines->ItemEnabled(i), launch) << i;
    }
    EXPECT_FALSE(OkReady());
    EXPECT_TRUE(win->AutoREM->Checked());
    EXPECT_EQ(win->BatLines->HorizontalExtent(), 1000);

    // Lines that launch nothing cannot be checked.
    Toggle(0, true);
    Toggle(7, true);
    EXPECT_FALSE(win->BatLines->Checked(0));
    EXPECT_FALSE(win->BatLines->Checked(7));
    EXPECT_EQ(BatLineCounts[3], 2);

    Toggle(4, false);  // one VIS line left, still two HL lines
    EXPECT_EQ(BatLineCounts[3], 1);
    EXPECT_FALSE(OkReady());
    Toggle(6, false);
    EXPECT_EQ(BatLineCounts[6], 1);
    EXPECT_TRUE(OkReady());
    Toggle(6, true);
    EXPECT_FALSE(OkReady());
    Toggle(6, false);
    EXPECT_TRUE(OkReady());

    // Nothing kept at all is no choice either.
    for (int i : {2, 3, 5}) Toggle(i, false);
    EXPECT_FALSE(OkReady());
    for (int tool = 1; tool <= 6; ++tool) EXPECT_EQ(BatLineCounts[tool], 0) << tool;
    for (int i : {2, 3, 5}) Toggle(i, true);
    EXPECT_TRUE(OkReady());
    TUserInput::Click(win->ButtonOK);
  });
  EXPECT_EQ(result, mrOk);
  // The excluded launch lines are remarked out, one that already was stays
  // as it is (a file saved and opened again must not gain a remark each
  // time); the check marks stay as the user left them.
  EXPECT_EQ(Items(win->BatLines), (std::vector<std::string>{
                                      "@echo off",
                                      "SET MAPNAME=C:\\maps\\x",
                                      "hlcsg.exe C:\\maps\\x",
                                      "hlvis.exe -fast C:\\maps\\x",
                                      "REM hlvis.exe -full C:\\maps\\x",
                                      "\"C:\\Half-Life\\hl.exe\" +map x",
                                      "REM C:\\RADIANT\\hl.exe -console",
                                      "REM plain remark",
                                  }));
  EXPECT_TRUE(win->BatLines->Checked(3));
  EXPECT_FALSE(win->BatLines->Checked(4));
  EXPECT_FALSE(win->BatLines->Checked(6));
  EXPECT_EQ(BatLineCounts[1], 1);
  EXPECT_EQ(BatLineCounts[3], 1);
  EXPECT_EQ(BatLineCounts[6], 1);
}

TEST_F(SelBatLinesWinTest, WithoutAutoRemTheExcludedLinesStayAsTheyAre) {
  Load({"hlvis.exe -fast C:\\maps\\x", "hlvis.exe -full C:\\maps\\x"});
  const int result = ShowModalAndAct(*win, [&] {
    Toggle(0, false);
    TUserInput::Click(win->AutoREM);
    EXPECT_FALSE(win->AutoREM->Checked());
    TUserInput::Click(win->ButtonOK);
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(Items(win->BatLines), (std::vector<std::string>{"hlvis.exe -fast C:\\maps\\x",
                                                            "hlvis.exe -full C:\\maps\\x"}));
  EXPECT_FALSE(win->BatLines->Checked(0));
}

TEST_F(SelBatLinesWinTest, CancelChangesNoLineAndEachShowingStartsWithOkOff) {
  Load({"hlvis.exe -fast C:\\maps\\x", "hlvis.exe -full C:\\maps\\x"});
  // The remark switch is on again once the window is active.
  win->AutoREM->SetChecked(false);
  int result = ShowModalAndAct(*win, [&] {
    EXPECT_TRUE(win->AutoREM->Checked());
    Toggle(0, false);
    EXPECT_TRUE(OkReady());
    TUserInput::Click(win->ButtonCancel);
  });
  EXPECT_EQ(result, mrCancel);
  EXPECT_EQ(Items(win->BatLines)[0], "hlvis.exe -fast C:\\maps\\x");

  // The next import marks its lines again; the window opens with OK off.
  Load({"hlvis.exe -fast C:\\maps\\x", "hlvis.exe -full C:\\maps\\x"});
  result = ShowModalAndAct(*win, [&] {
    EXPECT_FALSE(OkReady());
    TUserInput::Click(win->ButtonCancel);
  });
  EXPECT_EQ(result, mrCancel);
}

TEST_F(SelBatLinesWinTest, HelpAsksForTheWindowsTopic) {
  std::vector<std::string> asked;
  Application->OnHelp = [&](const std::string& keyword) { asked.push_back(keyword); };
  TUserInput::Click(win->ButtonHelp);
  TSelMapnameWin mapWin;
  TUserInput::Click(mapWin.BitBtn1);
  EXPECT_EQ(asked, (std::vector<std::string>{"IDH_DIALOG_SELBATLINES", "IDH_DIALOG_SELMAPNAME"}));
}

class SelMapnameWinTest : public testing::Test {
 protected:
  ~SelMapnameWinTest() override { Application->ResetForTests(); }
  // What the conversion does before each showing.
  void Prepare(const std::string& stage, const std::string& first, const std::string& second) {
    win.SetCaption("Строка запуска компилятора "_cp + stage);
    win.SelPath1->SetChecked(true);
    win.Mapname1->SetText(first);
    win.Mapname2->SetText(second);
  }
  TScriptedEnvironment env;
  TSelMapnameWin win;
};

TEST_F(SelMapnameWinTest, TheUsersChoiceIsReadAfterOk) {
  struct Case {
    TRadioButton* TSelMapnameWin::*choice;
    int result;
  } cases[] = {
      {&TSelMapnameWin::SelPath1, mrOk},
      {&TSelMapnameWin::SelPath2, mrOk},
      {&TSelMapnameWin::SelPath3, mrOk},
      {&TSelMapnameWin::SelPath2, mrCancel},
  };
  for (const Case& c : cases) {
    Prepare("CSG", "-foo", "C:\\maps\\x");
    TRadioButton* choice = win.*c.choice;
    const int result = ShowModalAndAct(win, [&] {
      EXPECT_TRUE(win.SelPath1->Checked());
      EXPECT_EQ(win.Mapname1->Text(), "-foo");
      EXPECT_EQ(win.Mapname2->Text(), "C:\\maps\\x");
      TUserInput::Click(choice);
      TUserInput::Click(c.result == mrOk ? win.ButOK : win.ButCalcel);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_TRUE(choice->Checked());
    for (TRadioButton* other : {win.SelPath1, win.SelPath2, win.SelPath3}) {
      if (other != choice) {
        EXPECT_FALSE(other->Checked());
      }
    }
  }
}

TEST_F(SelMapnameWinTest, TheCandidatesCanBeReadButNotChangedOrTabbedInto) {
  Prepare("RAD", "C:\\maps\\a", "C:\\maps\\b");
  for (TEdit* edit : {win.Mapname1, win.Mapname2}) {
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
    TUserInput::TypeUtf8(edit, "typed");
  }
  EXPECT_EQ(win.Mapname1->Text(), "C:\\maps\\a");
  EXPECT_EQ(win.Mapname2->Text(), "C:\\maps\\b");
}

}  // namespace
