/*
 * Builds the dialog that sets the lock password: two masked fields that must match before the
 * dialog closes with mrOk, and a Set button enabled while either field holds text. Changes in
 * either field drive PasswordEditKeyUp, Enter moves from the first field to the repeat and then on
 * to ButtonSetClick, and Cancel or Esc close with mrCancel.
 */
#include "shell/windows/PasswordWin.h"

#include "common/qx_Dialogs.h"
#include "platform/text/CpLiteral.h"

TPasswordWin* PasswordWin = nullptr;

TPasswordWin::TPasswordWin(TComponent* owner) : TForm(owner, "PasswordWin") {
  SetCaption("Временная блокировка доступа к KVRT SHELL"_cp);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(TPosition::poScreenCenter);
  SetBounds(0, 0, 377, 145);

  GroupBox1 = new TGroupBox(this, "GroupBox1", "Установка пароля"_cp);
  GroupBox1->SetLayout(TLayoutKind::lkGrid, 2);
  Label1 = new TLabel(GroupBox1, "Label1", "Пароль"_cp);
  PasswordEdit = new TEdit(GroupBox1, "PasswordEdit");
  PasswordEdit->SetPasswordChar('*');
  Label2 = new TLabel(GroupBox1, "Label2", "Повтор пароля"_cp);
  PasswordReedit = new TEdit(GroupBox1, "PasswordReedit");
  PasswordReedit->SetPasswordChar('*');
  // A change of either text is what a key release in it was.
  PasswordEdit->OnChange = [this](TComponent* s) { PasswordEditKeyUp(s); };
  PasswordReedit->OnChange = [this](TComponent* s) { PasswordEditKeyUp(s); };
  PasswordEdit->OnKeyPress = [this](TComponent* s, char& key) { PasswordEditKeyPress(s, key); };
  PasswordReedit->OnKeyPress = [this](TComponent* s, char& key) { PasswordReeditKeyPress(s, key); };

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  ButtonSet = new TButton(buttons, "ButtonSet", "Установить"_cp);
  ButtonSet->OnClick = [this](TComponent* s) { ButtonSetClick(s); };
  ButtonCancel = new TButton(buttons, "ButtonCancel", "Отмена"_cp);
  ButtonCancel->SetModalResult(mrCancel);
  ButtonCancel->SetCancel(true);

  OnActivate = [this](TComponent* s) { FormActivate(s); };
  PasswordWin = this;
}

TPasswordWin::~TPasswordWin() {
  if (PasswordWin == this) PasswordWin = nullptr;
}

void TPasswordWin::FormActivate(TComponent*) {
  // The fields keep their text between showings, so the button state is recomputed from both when
  // the window activates.
  ButtonSet->SetEnabled(!PasswordEdit->Text().empty() || !PasswordReedit->Text().empty());
}

void TPasswordWin::PasswordEditKeyUp(TComponent* Sender) {
  auto* field = dynamic_cast<TEdit*>(Sender);
  // Disabled: enable as soon as the changed field has text. Enabled: disable only when both are
  // empty, e.g. clearing the repeat while the first still reads "ab" keeps it on.
  if (!ButtonSet->Enabled()) {
    if (field && !field->Text().empty()) ButtonSet->SetEnabled(true);
  } else if (PasswordEdit->Text().empty() && PasswordReedit->Text().empty()) {
    ButtonSet->SetEnabled(false);
  }
}

void TPasswordWin::PasswordEditKeyPress(TComponent*, char& Key) {
  if (Key != '\r') return;
  // Enter is swallowed and moves the focus to the repeat field instead of reaching the dialog.
  Key = 0;
  PasswordReedit->SetFocus();
}

void TPasswordWin::PasswordReeditKeyPress(TComponent* Sender, char& Key) {
  if (Key != '\r') return;
  Key = 0;
  ButtonSetClick(Sender);
}

void TPasswordWin::ButtonSetClick(TComponent*) {
  // Exact bytes: a repeat that differs only in letter case is another text.
  if (PasswordEdit->Text() != PasswordReedit->Text()) {
    ErrorBox("Пароль и Повтор пароля не совпадают!"_cp);
    // A mismatch keeps the dialog open with both texts as typed.
    return;
  }
  SetModalResult(mrOk);
}
