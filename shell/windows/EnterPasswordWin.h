#pragma once
// The lock's second window: open while the shell is locked, it closes only
// for the password set in the first.
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Panels.h"

class TEnterPasswordWin : public TForm {
 public:
  explicit TEnterPasswordWin(TComponent* owner = nullptr);
  ~TEnterPasswordWin() override;
  std::string ClassName() const override { return "TEnterPasswordWin"; }

  void FormActivate(TComponent* Sender);
  void PasEditKeyPress(TComponent* Sender, char& Key);
  void ButtonSetClick(TComponent* Sender);
  void ButtonHideClick(TComponent* Sender);

  TGroupBox* GroupBox1;
  TEdit* PasEdit;
  TButton* ButtonSet;
  TButton* ButtonHide;

 private:
  // Set by the right password; until then every close is refused.
  bool unlocked_ = false;
};

extern TEnterPasswordWin* EnterPasswordWin;
