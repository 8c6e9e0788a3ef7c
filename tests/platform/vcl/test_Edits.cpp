// Limits of the edits: maximum length, text CP1251 cannot hold, the bounds
// of spin and numeric edits.
#include <QLineEdit>
#include <QSpinBox>

#include "VclFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/UserInput.h"

namespace {

using EditsTest = VclTest;

TEST_F(EditsTest, MaxLengthZeroIsUnlimitedAndOtherValuesLimitTyping) {
  const std::string longText(1500, 'x');
  struct Case {
    int maxLength;
    std::size_t kept;
  };
  for (const Case c : {Case{0, 1500}, Case{5, 5}, Case{1024, 1024}}) {
    SCOPED_TRACE(c.maxLength);
    TMaskEdit edit(form);
    edit.SetMaxLength(c.maxLength);
    TUserInput::TypeUtf8(&edit, longText);
    EXPECT_EQ(edit.Text().size(), c.kept);
    EXPECT_EQ(edit.MaxLength(), c.maxLength);
  }
  // Setting 0 after a limit lifts it again.
  TEdit edit(form);
  edit.SetMaxLength(3);
  edit.SetMaxLength(0);
  TUserInput::TypeUtf8(&edit, "abcdef");
  EXPECT_EQ(edit.Text(), "abcdef");

  TSpinEdit spin(form);
  spin.SetMaxLength(0);
  TUserInput::TypeUtf8(&spin, "123456789");
  EXPECT_EQ(spin.Value(), 123456789);
  spin.SetMaxLength(2);
  TUserInput::TypeUtf8(&spin, "4567");
  EXPECT_EQ(spin.Value(), 45);
}

// The limit binds typing only: a longer text set by code stays whole on
// screen, so that the user's next key edits that text and not a cut copy.
TEST_F(EditsTest, MaxLengthLeavesTextSetByCodeWhole) {
  TMaskEdit edit(form);
  TComboBox combo(form, "c", TComboBoxStyle::csDropDown);
  for (TControl* c : std::vector<TControl*>{&edit, &combo}) {
    SCOPED_TRACE(c->ClassName());
    if (c == &edit)
      edit.SetMaxLength(3);
    else
      combo.SetMaxLength(3);
    c->SetText("abcdef");
    EXPECT_EQ(c->Text(), "abcdef");
    TUserInput::PressKey(c, VK_BACK);
    EXPECT_EQ(c->Text(), "abcde");
    TUserInput::PressKey(c, 'X');  // too long already: nothing more goes in
    EXPECT_EQ(c->Text(), "abcde");
    TUserInput::TypeUtf8(c, "wxyz");  // once short again, the limit holds
    EXPECT_EQ(c->Text(), "wxy");
  }

  // A value longer than the limit survives the user's Enter unchanged.
  TPBNumEdit num(form);
  num.SetMaxLength(2);
  num.SetValue(12.5);
  int changes = 0;
  num.OnChange = [&](TComponent*) { ++changes; };
  TUserInput::FinishEdit(&num);
  EXPECT_DOUBLE_EQ(num.Value(), 12.5);
  EXPECT_EQ(changes, 0);
}

TEST_F(EditsTest, CyrillicTypedTextArrivesAsCp1251) {
  TEdit edit(form);
  TUserInput::TypeUtf8(&edit, "Ошибка €");
  EXPECT_EQ(edit.Text(), "Ошибка €"_cp);
}

TEST_F(EditsTest, TypedTextThatCp1251CannotHoldIsRefusedWithAnErrorBox) {
  Application->SetTitle("KVRT SHELL Professional");
  TEdit edit(form);
  TMemo memo(form);
  TComboBox combo(form, "c", TComboBoxStyle::csDropDown);
  for (TControl* c : std::vector<TControl*>{&edit, &memo, &combo}) {
    SCOPED_TRACE(c->ClassName());
    c->SetText("ok");
    int changes = 0;
    TNotifyEvent count = [&](TComponent*) { ++changes; };
    if (auto* e = dynamic_cast<TEdit*>(c)) e->OnChange = count;
    if (auto* m = dynamic_cast<TMemo*>(c)) m->OnChange = count;
    if (auto* b = dynamic_cast<TComboBox*>(c)) b->OnChange = count;
    const std::string before = c->Text();
    env.Dialogs.Answer(IDOK);
    TUserInput::TypeUtf8(c, "中");
    EXPECT_EQ(c->Text(), before);
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
    EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_OK | MB_ICONERROR);
    EXPECT_FALSE(env.Dialogs.Shown()[0].Text.empty());
    env.Dialogs.Reset();
  }
}

TEST_F(EditsTest, NumericEditRefusesAMinimumAboveItsMaximumAndTheReverse) {
  struct Case {
    const char* what;
    double min1, max1, min2;
    double wantMin, wantMax;
  };
  // Minimum first, then maximum, then another minimum, as bindings set them.
  const Case cases[] = {
      {"minimum above the initial maximum 0 is refused", 0.5, 10, 0.5, 0.5, 10},
      {"in order", 0, 10, 2, 2, 10},
      {"minimum equal to the maximum", 0, 10, 10, 10, 10},
      {"minimum above the maximum", 0, 10, 11, 0, 10},
      {"maximum below the minimum", -5, -10, -5, -5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TPBNumEdit num(form);
    num.SetMinValue(c.min1);
    num.SetMaxValue(c.max1);
    num.SetMinValue(c.min2);
    EXPECT_DOUBLE_EQ(num.MinValue(), c.wantMin);
    EXPECT_DOUBLE_EQ(num.MaxValue(), c.wantMax);
  }
  // The spin edit stores both without a test.
  TSpinEdit spin(form);
  spin.SetMinValue(5);
  spin.SetMaxValue(1);
  EXPECT_EQ(spin.MinValue(), 5);
  EXPECT_EQ(spin.MaxValue(), 1);
}

TEST_F(EditsTest, NumericEditReportsAnInvalidEntryWhenTheUserLeavesIt) {
  TPBNumEdit num(form);
  num.SetMaxValue(100);
  num.SetMinValue(1);
  num.SetValue(5);
  int invalid = 0;
  num.OnInvalidEntry = [&](TComponent* sender) {
    ++invalid;
    // The system's answer: back to the minimum.
    static_cast<TPBNumEdit*>(sender)->SetValue(static_cast<TPBNumEdit*>(sender)->MinValue());
  };
  struct Case {
    const char* typed;
    bool valid;
    double value;
  };
  // A point typed is the decimal mark as well; a second mark is not taken.
  const Case cases[] = {{"2,5", true, 2.5},    {"500", false, 1}, {"-", false, 1},
                        {"100", true, 100},    {"0,5", false, 1}, {"3.5", true, 3.5},
                        {"4.5,5", true, 4.55}, {"0.5", false, 1}, {"7", true, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    invalid = 0;
    TUserInput::TypeUtf8(&num, c.typed);
    TUserInput::FinishEdit(&num);
    EXPECT_EQ(invalid, c.valid ? 0 : 1);
    EXPECT_DOUBLE_EQ(num.Value(), c.value);
  }
  EXPECT_EQ(num.Text(), "7");
  num.SetValue(0.25);
  EXPECT_EQ(num.Text(), "0,25");
}

QString Shown(const TControl& c) {
  if (auto* spin = qobject_cast<QSpinBox*>(WidgetOf(&c))) return spin->text();
  return qobject_cast<QLineEdit*>(WidgetOf(&c))->text();
}

// A command started from a shortcut or a timer leaves the field where the
// user typed: what it reads is what the field makes of the text, and the
// field shows that afterwards.
TEST_F(EditsTest, NumericEditReadBeforeTheEntryIsConfirmedTakesTheTypedText) {
  struct Case {
    const char* typed;
    bool handler;
    double value;
    const char* shown;
    int invalid;
  };
  const Case cases[] = {
      {"1.5", true, 1.5, "1,5", 0}, {"2,25", true, 2.25, "2,25", 0}, {"100", true, 100, "100", 0},
      {"500", true, 1, "1", 1},     {"", true, 1, "1", 1},           {"-", true, 1, "1", 1},
      {"500", false, 5, "5", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.handler ? " handler" : " no handler"));
    TPBNumEdit num(form);
    num.SetMaxValue(100);
    num.SetMinValue(1);
    num.SetValue(5);
    int invalid = 0;
    int changes = 0;
    num.OnChange = [&](TComponent*) { ++changes; };
    if (c.handler) {
      num.OnInvalidEntry = [&](TComponent*) {
        ++invalid;
        num.SetValue(num.MinValue());
      };
    }
    TUserInput::TypeUtf8(&num, c.typed);
    EXPECT_DOUBLE_EQ(num.Value(), c.value);
    EXPECT_EQ(Shown(num).toStdString(), c.shown);
    EXPECT_EQ(invalid, c.invalid);
    EXPECT_EQ(changes, c.value == 5 ? 0 : 1);
    // Taken once: a second read, and Enter afterwards, change nothing.
    EXPECT_EQ(num.Text(), c.shown);
    TUserInput::FinishEdit(&num);
    EXPECT_DOUBLE_EQ(num.Value(), c.value);
    EXPECT_EQ(invalid, c.invalid);
  }
}

TEST_F(EditsTest, SpinEditHoldsWhatIsTypedWithinItsBoundsAsTheArrowsDo) {
  struct Case {
    int min, max;
    const char* typed;
    int value;
  };
  const Case cases[] = {{2048, 9999999, "100", 2048},
                        {0, 999999, "-5", 0},
                        {1, 999999, "5000000", 999999},
                        {1, 64, "32", 32},
                        {0, 0, "-5", -5},  // 0..0: no bounds
                        {1, 64, "-", 7}};  // no number yet: the value stays
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TSpinEdit spin(form);
    spin.SetMinValue(c.min);
    spin.SetMaxValue(c.max);
    spin.SetValue(7);
    TUserInput::TypeUtf8(&spin, c.typed);
    EXPECT_EQ(spin.Value(), c.value);
    TUserInput::FinishEdit(&spin);
    EXPECT_EQ(spin.Value(), c.value);
    EXPECT_EQ(Shown(spin).toStdString(), std::to_string(c.value));
  }
}

TEST_F(EditsTest, SpinEditBoundsApplyOnlyWhenTheyDiffer) {
  TSpinEdit spin(form);
  spin.SetValue(-50);
  EXPECT_EQ(spin.Value(), -50);  // 0..0: no bounds
  spin.SetMinValue(1);
  spin.SetMaxValue(999999);
  EXPECT_EQ(spin.Value(), -50);  // new bounds leave the value as it was
  spin.SetValue(0);
  EXPECT_EQ(spin.Value(), 1);
  spin.SetValue(1000000);
  EXPECT_EQ(spin.Value(), 999999);
  // Typed beyond the bounds: held there when the user leaves the field.
  TUserInput::TypeUtf8(&spin, "5000000");
  TUserInput::FinishEdit(&spin);
  EXPECT_EQ(spin.Value(), 999999);
}

}  // namespace
