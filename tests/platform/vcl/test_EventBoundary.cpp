// An exception out of a handler becomes the application's error box and
// goes no further.
#include "VclFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/UserInput.h"

namespace {

using BoundaryTest = VclTest;

// Each case throws from a button's click handler. The click must still return, and exactly one
// error box must show the exception's message under the application title with MB_OK |
// MB_ICONERROR.
TEST_F(BoundaryTest, EscapingExceptionsAreShownAsTheApplicationsErrorBox) {
  Application->SetTitle("KVRT SHELL Agent");
  struct Case {
    const char* what;
    std::function<void()> raise;
    std::string text;
  };
  const Case cases[] = {
      {"system exception", [] { throw EConvertError("'x' is not a valid integer value"); },
       "'x' is not a valid integer value"},
      {"Cyrillic message", [] { throw EListError("Ошибка списка"_cp); }, "Ошибка списка"_cp},
      {"standard exception", [] { throw std::runtime_error("boom"); }, "boom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The error box needs an answer ready. Reset at the end clears the shown list, so each case
    // counts only its own box.
    env.Dialogs.Answer(IDOK);
    TButton button(form);
    bool after = false;
    button.OnClick = [&](TComponent*) { c.raise(); };
    TUserInput::Click(&button);
    after = true;  // the click returned normally
    EXPECT_TRUE(after);
    ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
    EXPECT_EQ(env.Dialogs.Shown()[0].Text, c.text);
    EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Agent");
    EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_OK | MB_ICONERROR);
    env.Dialogs.Reset();
  }
}

// The check box, menu item, timer, form show and a bare RunGuarded call each raise once. The five
// queued OK answers are one for each error box.
TEST_F(BoundaryTest, EveryKindOfHandlerIsGuarded) {
  TCheckBox box(form);
  box.OnClick = [](TComponent*) { throw Exception("check"); };
  TPopupMenu menu(form);
  auto* item = new TMenuItem(menu.Items(), "i", "Item");
  item->OnClick = [](TComponent*) { throw Exception("menu"); };
  TManualTimers clock;
  TTimer timer(form);
  timer.SetInterval(10);
  timer.OnTimer = [&](TComponent*) {
    // Disabling the timer first keeps it from firing again after the throw.
    timer.SetEnabled(false);
    throw Exception("timer");
  };
  form->OnShow = [](TComponent*) { throw Exception("show"); };
  for (int i = 0; i < 5; ++i) env.Dialogs.Answer(IDOK);

  box.SetChecked(true);  // by code: the state change still happens
  TUserInput::Click(item);
  clock.Advance(10);
  form->Show();
  // An int is no exception object, yet it is still caught and gets a box with some non-empty text.
  RunGuarded([] { throw 42; });

  ASSERT_EQ(env.Dialogs.Shown().size(), 5u);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, "check");
  EXPECT_EQ(env.Dialogs.Shown()[1].Text, "menu");
  EXPECT_EQ(env.Dialogs.Shown()[2].Text, "timer");
  EXPECT_EQ(env.Dialogs.Shown()[3].Text, "show");
  EXPECT_FALSE(env.Dialogs.Shown()[4].Text.empty());
  // The throw in OnShow does not stop the form from showing.
  EXPECT_TRUE(form->Showing());
}

}  // namespace
