// A memo filled while its form is hidden: its lines reach the widget by the
// time anything shows, reads or edits it.
#include <QApplication>
#include <QPlainTextEdit>

#include "VclFixture.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/UserInput.h"

namespace {

using MemoOutOfSightTest = VclTest;

// The text on screen of the test's only memo.
QString Shown() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return edit->toPlainText();
  return QStringLiteral("(no memo)");
}

TEST_F(MemoOutOfSightTest, LinesFilledWhileHiddenAreShownWithTheForm) {
  TMemo memo(form, "m");
  TCounter changes;
  memo.OnChange = changes.Handler();
  for (const char* line : {"one", "two", "three"}) memo.Lines().Add(line);
  EXPECT_EQ(changes.Count, 3);
  EXPECT_EQ(memo.Text(), "one\r\ntwo\r\nthree\r\n");

  form->Show();
  EXPECT_EQ(Shown(), "one\ntwo\nthree");
  // Shown, it follows each change at once.
  memo.Lines().Add("four");
  EXPECT_EQ(Shown(), "one\ntwo\nthree\nfour");
}

TEST_F(MemoOutOfSightTest, CaretAndKeysOnAHiddenMemoWorkOnItsLines) {
  TMemo memo(form, "m");
  memo.SetText("one\r\ntwo");
  memo.SetSelStart(5);
  EXPECT_EQ(memo.SelStart(), 5);
  memo.SetSelLength(3);
  EXPECT_EQ(memo.SelLength(), 3);

  // A key typed into the hidden memo edits the lines it holds.
  memo.SetText("abc\r\ndef");
  memo.SetSelStart(0);
  TUserInput::PressKey(&memo, 0x2E);  // Delete
  ASSERT_EQ(memo.Lines().Count(), 2);
  EXPECT_EQ(memo.Lines()[0], "bc");
  EXPECT_EQ(memo.Lines()[1], "def");

  // Lines set after that edit still replace the hidden widget's text.
  memo.SetText("xyz");
  TUserInput::PressKey(&memo, 0x2E);
  EXPECT_EQ(memo.Text(), "yz\r\n");
}

}  // namespace
