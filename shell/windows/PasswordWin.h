#pragma once
// The lock's first window: the password, typed twice. Held in memory only;
// the fields are kept, so the next lock offers the same password again.
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panels.h"

class TPasswordWin : public TForm {
 public:
  explicit TPasswordWin(TComponent* owner = nullptr);
  ~TPasswordWin() override;
  std::string ClassName() const override { return "TPasswordWin"; }

  void FormActivate(TComponent* Sender);
  void PasswordEditKeyUp(TComponent* Sender);
  void PasswordEditKeyPress(TComponent* Sender, char& Key);
  void PasswordReeditKeyPress(TComponent* Sender, char& Key);
  void ButtonSetClick(TComponent* Sender);

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TEdit* PasswordEdit;
  TLabel* Label2;
  TEdit* PasswordReedit;
  TButton* ButtonSet;
  TButton* ButtonCancel;
};

extern TPasswordWin* PasswordWin;
