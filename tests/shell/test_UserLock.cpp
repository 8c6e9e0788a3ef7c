// The user lock driven as the user would: the password window's rules, the
// locked shell refusing to close and ignoring the agent's commands, the
// unlock window that only the password closes.
#include <gtest/gtest.h>

#include "SecondaryWindowsFixture.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/UserInput.h"

namespace {

class UserLockTest : public SecondaryWindowsTest {
 protected:
  void SetUp() override { ExitAllowed = true; }
  void TearDown() override { ExitAllowed = false; }

  void Type(TEdit* field, const std::string& utf8) { TUserInput::TypeUtf8(field, utf8); }
  std::string LastBoxText() const {
    const auto& shown = env.Dialogs.Shown();
    return shown.empty() ? std::string() : shown.back().Text;
  }
  void Receive(int code, int value = 0) {
    TMessage message;
    message.WParam = code;
    message.LParam = value;
    win->WMUser(message);
  }
  // The password window: both fields typed, then the set button.
  void SetPassword(const std::string& first, const std::string& second) {
    script.Then(passwordWin, [=, this] {
      Type(passwordWin->PasswordEdit, first);
      Type(passwordWin->PasswordReedit, second);
      TUserInput::Click(passwordWin->ButtonSet);
    });
  }

  TShowingScript script;
};

TEST_F(UserLockTest, PasswordAndRepeatMustMatchExactly) {
  struct Case {
    const char* first;
    const char* second;
    bool accepted;
  };
  const Case cases[] = {{"secret", "secret", true},
                        {"Пароль", "Пароль", true},
                        {"secret", "Secret", false},
                        {"secret", "", false},
                        {"", "x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / " + c.second);
    env.Dialogs.Reset();
    if (!c.accepted) env.Dialogs.Answer(IDOK);
    script.Then(passwordWin, [&] {
      Type(passwordWin->PasswordEdit, c.first);
      Type(passwordWin->PasswordReedit, c.second);
      TUserInput::Click(passwordWin->ButtonSet);
      // A refused pair leaves the window open: it can still be cancelled.
      if (!c.accepted) {
        EXPECT_TRUE(passwordWin->Modal());
        EXPECT_EQ(passwordWin->ModalResult(), mrNone);
        TUserInput::Click(passwordWin->ButtonCancel);
      }
    });
    EXPECT_EQ(passwordWin->ShowModal(), c.accepted ? mrOk : mrCancel);
    if (!c.accepted) {
      EXPECT_EQ(LastBoxText(), "Пароль и Повтор пароля не совпадают!"_cp);
    }
    EXPECT_EQ(env.Dialogs.AnswersLeft(), 0u);
  }
}

TEST_F(UserLockTest, SetButtonIsReadyOnlyWhileAFieldHoldsText) {
  script.Then(passwordWin, [&] {
    EXPECT_FALSE(passwordWin->ButtonSet->Enabled());
    Type(passwordWin->PasswordReedit, "a");
    EXPECT_TRUE(passwordWin->ButtonSet->Enabled());
    Type(passwordWin->PasswordEdit, "b");
    Type(passwordWin->PasswordReedit, "");
    EXPECT_TRUE(passwordWin->ButtonSet->Enabled());
    Type(passwordWin->PasswordEdit, "");
    EXPECT_FALSE(passwordWin->ButtonSet->Enabled());
    // Enter in the first field moves on; in the repeat it sets the password,
    // here the empty one.
    TUserInput::PressKey(passwordWin->PasswordEdit, VK_RETURN);
    EXPECT_TRUE(passwordWin->PasswordReedit->Focused());
    TUserInput::PressKey(passwordWin->PasswordReedit, VK_RETURN);
  });
  EXPECT_EQ(passwordWin->ShowModal(), mrOk);
}

TEST_F(UserLockTest, CancelledPasswordLocksNothing) {
  script.Then(passwordWin, [&] { TUserInput::Click(passwordWin->ButtonCancel); });
  win->LockButtonClick(win->LockButton);
  EXPECT_TRUE(ExitAllowed);
  EXPECT_FALSE(win->UserLocked);
  EXPECT_TRUE(script.Done());
}

TEST_F(UserLockTest, LockedShellRefusesToCloseIgnoresTheAgentAndOpensOnlyForThePassword) {
  SetPassword("Ключ", "Ключ");
  script.Then(enterPasswordWin, [&] {
    EXPECT_TRUE(win->UserLocked);
    EXPECT_FALSE(ExitAllowed);

    // The close of the shell is refused with its box.
    env.Dialogs.Answer(IDOK);
    bool canClose = true;
    win->FormCloseQuery(win, canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(LastBoxText(), "Невозможно завершить программу. Отказано в доступе!"_cp);

    // The agent's start, open and preset commands and the compile tray icon
    // do nothing: no box, no run.
    const std::size_t boxes = env.Dialogs.Shown().size();
    Receive(QXM_STARTCOMPILE);
    Receive(QXM_OPENCONFIG);
    Receive(QXM_SELECTPRESET, 0);
    win->TrayCompileClick(win->TrayCompile);
    EXPECT_EQ(env.Dialogs.Shown().size(), boxes);
    EXPECT_FALSE(win->CompileRunning);

    // Neither the window's own close nor Esc lifts the lock.
    TUserInput::Close(enterPasswordWin);
    TUserInput::PressKey(enterPasswordWin->PasEdit, VK_ESCAPE);
    EXPECT_TRUE(enterPasswordWin->Modal());

    // A wrong password (another letter case) is refused and the field emptied.
    env.Dialogs.Answer(IDOK);
    Type(enterPasswordWin->PasEdit, "ключ");
    TUserInput::PressKey(enterPasswordWin->PasEdit, VK_RETURN);
    EXPECT_EQ(LastBoxText(), "Введён неверный пароль!"_cp);
    EXPECT_EQ(enterPasswordWin->PasEdit->Text(), "");
    EXPECT_TRUE(enterPasswordWin->Modal());

    Type(enterPasswordWin->PasEdit, "Ключ");
    TUserInput::Click(enterPasswordWin->ButtonSet);
  });
  win->LockButtonClick(win->LockButton);
  EXPECT_TRUE(script.Done());
  EXPECT_FALSE(win->UserLocked);
  EXPECT_TRUE(ExitAllowed);
  EXPECT_EQ(env.Dialogs.AnswersLeft(), 0u);
}

TEST_F(UserLockTest, SecondLockOffersThePreviousPasswordAndUnlockStartsEmpty) {
  SetPassword("abc", "abc");
  script.Then(enterPasswordWin, [&] {
    Type(enterPasswordWin->PasEdit, "abc");
    TUserInput::Click(enterPasswordWin->ButtonSet);
  });
  win->LockButtonClick(win->LockButton);

  script.Then(passwordWin, [&] {
    EXPECT_EQ(passwordWin->PasswordEdit->Text(), "abc");
    EXPECT_EQ(passwordWin->PasswordReedit->Text(), "abc");
    EXPECT_TRUE(passwordWin->ButtonSet->Enabled());
    TUserInput::Click(passwordWin->ButtonSet);
  });
  script.Then(enterPasswordWin, [&] {
    EXPECT_EQ(enterPasswordWin->PasEdit->Text(), "");
    Type(enterPasswordWin->PasEdit, "abc");
    TUserInput::Click(enterPasswordWin->ButtonSet);
  });
  win->LockButtonClick(win->LockButton);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(ExitAllowed);
}

TEST_F(UserLockTest, EmptyPasswordLocksAndTheEmptyEntryUnlocks) {
  script.Then(passwordWin, [&] { TUserInput::PressKey(passwordWin->PasswordReedit, VK_RETURN); });
  script.Then(enterPasswordWin, [&] {
    EXPECT_FALSE(ExitAllowed);
    TUserInput::PressKey(enterPasswordWin->PasEdit, VK_RETURN);
  });
  win->LockButtonClick(win->LockButton);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(ExitAllowed);
}

}  // namespace
