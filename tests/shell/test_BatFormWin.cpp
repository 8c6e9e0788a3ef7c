// The batch-template editor, driven through its controls: the six markers
// cannot be typed in, edited, deleted or swapped with each other, and every
// change is in force at once and marks the configuration as modified.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/UserInput.h"
#include "shell/batfiles/ReservedMacro.h"

namespace {

// The template's default contents: the six markers in the order in which the compilers run.
const std::vector<std::string> kDefault = {"%CSG%", "%BSP%", "%VIS%", "%NETVIS%", "%RAD%", "%HL%"};

class BatFormWinTest : public ShellTest {
 protected:
  // The flag is cleared both before and after, so no test sees a value left behind by another.
  BatFormWinTest() { ConfigModified = false; }
  ~BatFormWinTest() override { ConfigModified = false; }

  std::vector<std::string> Lines() const { return batWin->BatList->Items().Lines(); }
  void Choose(int index) { TUserInput::Select(batWin->BatList, index); }
  void Type(const std::string& utf8) { TUserInput::TypeUtf8(batWin->AddedLine, utf8); }
  // The one box shown since the last call, answered with OK.
  std::string OneWarning() {
    EXPECT_EQ(env.Dialogs.Shown().size(), 1u);
    // With nothing shown, an empty text is returned, so the comparison fails instead of back()
    // reading an empty list.
    if (env.Dialogs.Shown().empty()) return {};
    const TShownBox box = env.Dialogs.Shown().back();
    EXPECT_EQ(box.Caption, "KVRT SHELL Professional");
    // Only the warning icon bit is required; any other flag bits may be set as well.
    EXPECT_EQ(box.Flags & MB_ICONWARNING, MB_ICONWARNING);
    // Clearing the record means the next call counts only the boxes shown after this one.
    env.Dialogs.Reset();
    return box.Text;
  }
};

}  // namespace

// The match ignores case and finds a marker anywhere in the line, even with text attached; a space
// inside it, a bare name without percent signs, or an empty line is not a marker.
TEST(HasReservedMacro, FindsAMarkerAnywhereInAnyCase) {
  const struct {
    const char* Line;
    bool Reserved;
  } cases[] = {
      {"%CSG%", true},
      {"%netvis%", true},
      {"echo %Rad% done", true},
      {"%HL%x", true},
      {"echo %mapname%", false},
      {"%CS G%", false},
      {"CSG", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HasReservedMacro(c.Line), c.Reserved) << c.Line;
}

TEST_F(BatFormWinTest, StartsWithTheSixMarkersAndTheFirstLineCurrent) {
  EXPECT_EQ(Lines(), kDefault);
  batWin->FormActivate(batWin);
  EXPECT_EQ(batWin->BatList->ItemIndex(), 0);
  EXPECT_EQ(batWin->BatList->HorizontalExtent(), 1000);
  EXPECT_TRUE(batWin->ButtonDelLine->Enabled());
  // Add stays off because the input field does not have the focus.
  EXPECT_FALSE(batWin->ButtonAddLine->Enabled());
}

// Every refusal leaves the template and the configuration's flag as they
// were.
TEST_F(BatFormWinTest, MarkersCannotBeDeletedEditedOrSwapped) {
  const struct {
    const char* What;
    int Line;
    std::function<void(TBatFormWin*)> Act;
    std::string Box;
  } cases[] = {
      {"delete button", 0, [](TBatFormWin* w) { TUserInput::Click(w->ButtonDelLine); },
       "\"%CSG%\"содержит зарезервированную строку!"_cp},
      {"delete key", 2, [](TBatFormWin* w) { TUserInput::PressKey(w->BatList, VK_DELETE); },
       "\"%VIS%\"содержит зарезервированную строку!"_cp},
      {"popup delete", 1, [](TBatFormWin* w) { TUserInput::Click(w->MenuDel); },
       "\"%BSP%\"содержит зарезервированную строку!"_cp},
      {"move down", 0, [](TBatFormWin* w) { TUserInput::Click(w->ButtonDownLine); },
       "Перемещение строки невозможно - это нарушит последовательность запуска компиляторов!"_cp},
      {"alt+up", 3, [](TBatFormWin* w) { TUserInput::PressKey(w->BatList, VK_UP, ssAlt); },
       "Перемещение строки невозможно - это нарушит последовательность запуска компиляторов!"_cp},
      {"edit button", 5, [](TBatFormWin* w) { TUserInput::Click(w->ButtonEditLine); },
       "Строка \"%HL%\" зарезервирована - редактировать её нельзя!"_cp},
      {"enter", 4, [](TBatFormWin* w) { TUserInput::PressKey(w->BatList, VK_RETURN); },
       "Строка \"%RAD%\" зарезервирована - редактировать её нельзя!"_cp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The line is chosen and the OK answer scripted before the action, since the warning box is
    // shown during the action.
    Choose(c.Line);
    env.Dialogs.Answer(IDOK);
    c.Act(batWin);
    EXPECT_EQ(OneWarning(), c.Box);
    EXPECT_EQ(Lines(), kDefault);
    // After a refusal the selection stays on the refused line.
    EXPECT_EQ(batWin->BatList->ItemIndex(), c.Line);
    EXPECT_FALSE(ConfigModified);
  }
}

// The delete checks the current line even while the new line's field has
// the focus and holds a harmless text.
TEST_F(BatFormWinTest, DeleteChecksTheCurrentLineWhateverTheInputFieldHolds) {
  // The form is shown and the event queue processed, so that setting the focus really takes
  // effect.
  batWin->Show();
  QApplication::processEvents();
  Choose(0);
  batWin->AddedLine->SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(batWin->AddedLine->Focused());
  // The field's focus is what enables Add.
  EXPECT_TRUE(batWin->ButtonAddLine->Enabled());
  Type("echo x");
  env.Dialogs.Answer(IDOK);
  TUserInput::Click(batWin->ButtonDelLine);
  EXPECT_EQ(OneWarning(), "\"%CSG%\"содержит зарезервированную строку!"_cp);
  EXPECT_EQ(Lines(), kDefault);
  // Alt+Up in the input field sends the focus back to the list, and losing the focus turns Add off
  // again.
  TUserInput::PressKey(batWin->AddedLine, VK_UP, ssAlt);
  QApplication::processEvents();
  EXPECT_TRUE(batWin->BatList->Focused());
  EXPECT_FALSE(batWin->ButtonAddLine->Enabled());
  batWin->Hide();
}

TEST_F(BatFormWinTest, AddedLinesGoAfterTheCurrentOneAndMoveAcrossMarkers) {
  Choose(0);
  Type("echo first");
  // Enter in the field adds its text after the current line at index 0, empties the field and
  // makes the new line current at index 1.
  TUserInput::PressKey(batWin->AddedLine, VK_RETURN);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(batWin->AddedLine->Text(), "");
  EXPECT_EQ(batWin->BatList->ItemIndex(), 1);
  // Moved up once, the line stands before "%CSG%" and belongs to CSG.
  TUserInput::Click(batWin->ButtonUpLine);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"echo first", "%CSG%", "%BSP%", "%VIS%", "%NETVIS%",
                                               "%RAD%", "%HL%"}));
  EXPECT_EQ(batWin->BatList->ItemIndex(), 0);

  // After the last line it is appended; an empty text adds an empty line.
  Choose(6);
  TUserInput::PressKey(batWin->AddedLine, VK_RETURN);
  EXPECT_EQ(Lines().back(), "");
  EXPECT_EQ(batWin->BatList->ItemIndex(), 7);
  // A marker may move across a user line.
  Choose(6);
  // Alt+Down swaps the marker at 6 with the empty line at 7, which is allowed because only a
  // marker-for-marker swap is refused.
  TUserInput::PressKey(batWin->BatList, VK_DOWN, ssAlt);
  EXPECT_EQ(Lines()[6], "");
  EXPECT_EQ(Lines()[7], "%HL%");
}

TEST_F(BatFormWinTest, AddRefusesATypedLineHoldingAMarker) {
  // Both a lowercase marker and one embedded in other text are refused.
  for (const char* typed : {"%vis%", "echo %Csg%"}) {
    SCOPED_TRACE(typed);
    Choose(0);
    Type(typed);
    env.Dialogs.Answer(IDOK);
    TUserInput::PressKey(batWin->AddedLine, VK_RETURN);
    EXPECT_EQ(OneWarning(),
              "\"" + std::string(typed) + "\"" + "содержит зарезервированную строку!"_cp);
    // The refused text stays in the field for the user to correct.
    EXPECT_EQ(batWin->AddedLine->Text(), typed);
    EXPECT_EQ(Lines(), kDefault);
    EXPECT_FALSE(ConfigModified);
  }
}

TEST_F(BatFormWinTest, EditReplacesAUserLineButNotWithAMarker) {
  // Inserted straight into the list, bypassing the editor's checks, to provide a user line at
  // index 1.
  batWin->BatList->Items().Insert(1, "echo old");
  Choose(1);
  // The input box is scripted to answer "echo new"; a double click opens it, prefilled with the
  // current text.
  env.Dialogs.AnswerInput("echo new");
  TUserInput::DoubleClick(batWin->BatList);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "Редактирование строки"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "Введите новый текст строки"_cp);
  EXPECT_EQ(env.Dialogs.Shown()[0].Default, "echo old");
  EXPECT_EQ(Lines()[1], "echo new");
  EXPECT_TRUE(ConfigModified);
  env.Dialogs.Reset();

  // Cancel gives the old text back: nothing changes.
  ConfigModified = false;
  // A cancelled input returns the old text, so nothing changes and the flag stays clear.
  env.Dialogs.Cancel(TDialogKind::Input);
  TUserInput::Click(batWin->MenuEdit);
  EXPECT_EQ(Lines()[1], "echo new");
  EXPECT_FALSE(ConfigModified);
  env.Dialogs.Reset();

  // A marker typed into the line would stand twice in the template.
  env.Dialogs.AnswerInput("%rad%");
  // The input answer comes first and the OK for the warning second, so two boxes are expected.
  env.Dialogs.Answer(IDOK);
  TUserInput::PressKey(batWin->BatList, VK_RETURN);
  ASSERT_EQ(env.Dialogs.Shown().size(), 2u);
  EXPECT_EQ(env.Dialogs.Shown()[1].Text, "\"%rad%\"содержит зарезервированную строку!"_cp);
  EXPECT_EQ(Lines()[1], "echo new");
  EXPECT_FALSE(ConfigModified);
}

TEST_F(BatFormWinTest, AfterADeleteNoLineIsCurrentUntilOneIsChosen) {
  batWin->BatList->Items().Insert(1, "echo gone");
  Choose(1);
  // A user line can be deleted; doing so marks the configuration as modified and leaves no line
  // current.
  TUserInput::Click(batWin->ButtonDelLine);
  EXPECT_EQ(Lines(), kDefault);
  EXPECT_TRUE(ConfigModified);
  EXPECT_EQ(batWin->BatList->ItemIndex(), -1);
  for (TSpeedButton* b :
       {batWin->ButtonUpLine, batWin->ButtonDownLine, batWin->ButtonDelLine, batWin->ButtonAddLine})
    EXPECT_FALSE(b->Enabled()) << b->Name();
  for (TMenuItem* item : {batWin->MenuUp, batWin->MenuDown, batWin->MenuDel, batWin->MenuEdit})
    EXPECT_FALSE(item->Enabled()) << item->Name();
  // With no current line the keys do nothing and show nothing.
  TUserInput::PressKey(batWin->BatList, VK_DELETE);
  TUserInput::PressKey(batWin->BatList, VK_UP, ssAlt);
  EXPECT_EQ(Lines(), kDefault);
  EXPECT_TRUE(env.Dialogs.Shown().empty());

  // Choosing a line again brings back the buttons and menu items that depend on a current line.
  Choose(2);
  EXPECT_TRUE(batWin->ButtonDelLine->Enabled());
  EXPECT_TRUE(batWin->MenuUp->Enabled());
}

TEST_F(BatFormWinTest, InputFieldKeysCopyAndClear) {
  batWin->BatList->Items().Insert(1, "echo copy me");
  Choose(1);
  // Alt+Right copies the current line into the field, and Alt+Left empties the field.
  TUserInput::PressKey(batWin->AddedLine, VK_RIGHT, ssAlt);
  EXPECT_EQ(batWin->AddedLine->Text(), "echo copy me");
  TUserInput::PressKey(batWin->AddedLine, VK_LEFT, ssAlt);
  EXPECT_EQ(batWin->AddedLine->Text(), "");
  // A reserved current line is not copied.
  Type("kept");
  Choose(0);
  TUserInput::PressKey(batWin->AddedLine, VK_RIGHT, ssAlt);
  // With a marker current, Alt+Right leaves the typed text in place.
  EXPECT_EQ(batWin->AddedLine->Text(), "kept");
  // Copying into the field or clearing it does not count as a change to the configuration.
  EXPECT_FALSE(ConfigModified);
}

TEST_F(BatFormWinTest, TheCloseButtonKeepsEveryEdit) {
  bool acted = false;
  batWin->OnShow = [&](TComponent*) {
    // A zero-delay timer lets the actions run inside ShowModal's loop once the form is up.
    QTimer::singleShot(0, [&] {
      Choose(0);
      Type("echo kept");
      TUserInput::PressKey(batWin->AddedLine, VK_RETURN);
      TUserInput::Click(batWin->ButtonClose);
      acted = true;
    });
  };
  // The close button returns mrCancel, yet the line added before it stays in the template, because
  // every edit takes effect at once.
  EXPECT_EQ(batWin->ShowModal(), mrCancel);
  EXPECT_TRUE(acted);
  EXPECT_EQ(Lines()[1], "echo kept");
}

TEST_F(BatFormWinTest, TheFileMenuAndTheToolBarOpenTheEditor) {
  // The menu item carries the Ctrl+B shortcut.
  EXPECT_EQ(win->MMitemFormBat->ShortCut(), "Ctrl+B");
  for (const bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu);
    bool shown = false;
    batWin->OnShow = [&](TComponent*) {
      QTimer::singleShot(0, [&] {
        // Records whether the editor is modal at the moment the script runs.
        shown = batWin->Modal();
        TUserInput::Close(batWin);
      });
    };
    if (fromMenu) {
      TUserInput::Click(win->MMitemFormBat);
    } else {
      TUserInput::Click(win->ShowBatFormButton);
    }
    EXPECT_TRUE(shown);
    // After it closes, the editor is no longer showing, whichever of the two controls opened it.
    EXPECT_FALSE(batWin->Showing());
  }
}
