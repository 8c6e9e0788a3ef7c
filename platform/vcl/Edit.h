#pragma once
// Single-line edits. OnChange runs for every change of the text, by the
// user or by code. Typed text that CP1251 cannot hold is refused with an
// error box and the text stays as it was. MaxLength 0 means unlimited; it
// limits what the user types.
#include "platform/vcl/Controls.h"

class QLineEdit;

class TEdit : public TControl {
 public:
  explicit TEdit(TWinControl* parent, const std::string& name = {}, const std::string& text = {});
  std::string ClassName() const override { return "TEdit"; }

  void SetText(const std::string& text) override;

  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  bool ReadOnly() const;
  void SetReadOnly(bool value);
  // The field's background (clWindow unless set).
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // A non-zero character hides what is typed.
  void SetPasswordChar(char c);
  void SelectAll();

  TNotifyEvent OnChange;

 protected:
  void ApplyText() override;

 private:
  friend struct TUserInput;
  void UserEdited();
  QLineEdit* edit_;
  int maxLength_ = 0;
  TColor color_ = clWindow;
};

// The masked edit of the framework, used here as a plain edit.
class TMaskEdit : public TEdit {
 public:
  using TEdit::TEdit;
  std::string ClassName() const override { return "TMaskEdit"; }
};
