#pragma once
// A tool bar: a row of buttons (speed buttons or tool buttons) and
// separators, left to right.
#include "platform/vcl/Controls.h"
#include "platform/vcl/SpeedButton.h"

class QFrame;

class TToolBar : public TWinControl {
 public:
  explicit TToolBar(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TToolBar"; }

 private:
  QFrame* frame_;
};

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsSeparator };

// A button of a tool bar; tbsCheck stays down as a toggle, tbsSeparator is
// a gap.
class TToolButton : public TSpeedButton {
 public:
  explicit TToolButton(TToolBar* toolBar, const std::string& name = {},
                       TToolButtonStyle style = TToolButtonStyle::tbsButton);
  std::string ClassName() const override { return "TToolButton"; }

  TToolButtonStyle Style() const { return style_; }

 private:
  TToolButtonStyle style_;
};
