// The combo box's close-up event and the memo's caret and selection.
#include "VclFixture.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/UserInput.h"

namespace {

using CloseUpTest = VclTest;

TEST_F(CloseUpTest, ClosingTheListRunsCloseUpWithoutAChoice) {
  TComboBox combo(form, "c", TComboBoxStyle::csDropDownList);
  combo.Items().Add("one");
  combo.Items().Add("two");
  TCounter closeUps, selects;
  combo.OnCloseUp = closeUps.Handler();
  combo.OnSelect = selects.Handler();
  form->Show();

  TUserInput::DropDownAndClose(&combo);
  EXPECT_EQ(closeUps.Count, 1);
  EXPECT_EQ(closeUps.LastSender, &combo);
  EXPECT_EQ(selects.Count, 0);

  // Code never opens the list.
  combo.SetItemIndex(1);
  EXPECT_EQ(closeUps.Count, 1);

  combo.SetEnabled(false);
  TUserInput::DropDownAndClose(&combo);
  EXPECT_EQ(closeUps.Count, 1);
}

struct CaretCase {
  const char* text;
  int start, length;
  int wantStart, wantLength;
};

TEST_F(CloseUpTest, MemoCaretCountsTwoCharactersPerLineBreak) {
  TMemo memo(form, "m");
  form->Show();
  const CaretCase cases[] = {
      {"ab\r\ncd", 0, 0, 0, 0},  {"ab\r\ncd", 4, 2, 4, 2},  // the whole second line
      {"ab\r\ncd", 1, 4, 1, 4},                             // "b", the break, "c"
      {"ab\r\ncd", 2, 0, 2, 0},                             // end of the first line
      {"ab\r\ncd", 99, 0, 6, 0},                            // beyond the end: the end
      {"", 3, 1, 0, 0},
  };
  for (const CaretCase& c : cases) {
    memo.SetText(c.text);
    memo.SetSelStart(c.start);
    memo.SetSelLength(c.length);
    EXPECT_EQ(memo.SelStart(), c.wantStart) << c.text << " " << c.start;
    EXPECT_EQ(memo.SelLength(), c.wantLength) << c.text << " " << c.start;
  }
  // A new start empties the selection.
  memo.SetText("abc");
  memo.SetSelStart(0);
  memo.SetSelLength(3);
  memo.SetSelStart(1);
  EXPECT_EQ(memo.SelLength(), 0);
}

}  // namespace
