#pragma once
// Push buttons. OnClick runs for the user's clicks and for Click(); a
// button with a ModalResult sets it on its form first, which ends the
// form's ShowModal. Default answers Enter and Cancel answers Escape on the
// button's form.
#include "platform/vcl/Controls.h"

class QPushButton;
class QShortcut;

class TButton : public TControl {
 public:
  explicit TButton(TWinControl* parent, const std::string& name = {},
                   const std::string& caption = {});
  std::string ClassName() const override { return "TButton"; }

  // As the user's click.
  void Click();

  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  void SetDefault(bool value);
  void SetCancel(bool value);

 protected:
  void ApplyText() override;
  QPushButton* button_;

 private:
  int modalResult_ = 0;
  QShortcut* enter_ = nullptr;
  QShortcut* escape_ = nullptr;
};

// A push button with a picture.
class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TWinControl* parent, const std::string& name = {},
                   const std::string& caption = {});
  std::string ClassName() const override { return "TBitBtn"; }

  // A resource (":/...") or a file in system form.
  void SetGlyph(const std::string& source);
};
