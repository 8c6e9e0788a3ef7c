#pragma once
// Check boxes and radio buttons. A check box's OnClick runs once for every
// change of its state, by the user or by code, and never for a set to the
// state it already has. A radio button's OnClick runs when it becomes
// checked, by the user or by code; radio buttons of one container exclude
// each other.
#include "platform/vcl/Controls.h"

class QCheckBox;
class QRadioButton;

class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TWinControl* parent, const std::string& name = {},
                     const std::string& caption = {});
  std::string ClassName() const override { return "TCheckBox"; }

  bool Checked() const { return checked_; }
  void SetChecked(bool value);

 protected:
  void ApplyText() override;

 private:
  QCheckBox* box_;
  bool checked_ = false;
};

class TRadioButton : public TControl {
 public:
  explicit TRadioButton(TWinControl* parent, const std::string& name = {},
                        const std::string& caption = {});
  std::string ClassName() const override { return "TRadioButton"; }

  bool Checked() const;
  void SetChecked(bool value);

 protected:
  void ApplyText() override;

 private:
  QRadioButton* button_;
};
