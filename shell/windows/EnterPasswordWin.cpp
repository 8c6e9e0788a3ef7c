#include "shell/windows/EnterPasswordWin.h"

#include "common/qx_Dialogs.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/windows/PasswordWin.h"

TEnterPasswordWin* EnterPasswordWin = nullptr;

TEnterPasswordWin::TEnterPasswordWin(TComponent* owner) : TForm(owner, "EnterPasswordWin") {
  SetCaption("Разблокировка KVRT SHELL"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  // No close button: only the password lifts the lock.
  SetBorderIcons(0);
  SetPosition(TPosition::poScreenCenter);
  SetBounds(0, 0, 289, 110);

  GroupBox1 = new TGroupBox(this, "GroupBox1", "Введите пароль"_cp);
  PasEdit = new TEdit(GroupBox1, "PasEdit");
  PasEdit->SetPasswordChar('*');
  PasEdit->OnKeyPress = [this](TComponent* s, char& key) { PasEditKeyPress(s, key); };

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  ButtonSet = new TButton(buttons, "ButtonSet", "OK");
  ButtonSet->OnClick = [this](TComponent* s) { ButtonSetClick(s); };
  ButtonHide = new TButton(buttons, "ButtonHide", "Свернуть"_cp);
  ButtonHide->OnClick = [this](TComponent* s) { ButtonHideClick(s); };

  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnShow = [this](TComponent*) { unlocked_ = false; };
  // The window has no close button; the window manager's close or Esc must
  // not lift the lock either.
  OnCloseQuery = [this](TComponent*, bool& canClose) { canClose = unlocked_; };
  EnterPasswordWin = this;
}

TEnterPasswordWin::~TEnterPasswordWin() {
  if (EnterPasswordWin == this) EnterPasswordWin = nullptr;
}

void TEnterPasswordWin::FormActivate(TComponent*) { PasEdit->SetText(""); }

void TEnterPasswordWin::PasEditKeyPress(TComponent* Sender, char& Key) {
  if (Key != '\r') return;
  Key = 0;
  ButtonSetClick(Sender);
}

void TEnterPasswordWin::ButtonSetClick(TComponent*) {
  if (PasEdit->Text() != PasswordWin->PasswordEdit->Text()) {
    ErrorBox("Введён неверный пароль!"_cp);
    PasEdit->SetText("");
    PasEdit->SetFocus();
    return;
  }
  unlocked_ = true;
  SetModalResult(mrOk);
}

void TEnterPasswordWin::ButtonHideClick(TComponent*) {
  // The window comes back with the application ready for the password,
  // not on the button that took it away.
  PasEdit->SetFocus();
  Application->Minimize();
}
