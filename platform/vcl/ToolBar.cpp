/*
 * Builds a tool bar as a frameless Qt frame with a horizontal layout, and builds tool buttons as
 * speed buttons whose style turns them into toggles or gaps.
 */
#include "platform/vcl/ToolBar.h"

#include <QFrame>
#include <QToolButton>

TToolBar::TToolBar(TWinControl* parent, const std::string& name)
    : TWinControl(FormOf(parent), parent, name), frame_(new QFrame) {
  frame_->setFrameStyle(QFrame::NoFrame);
  SetWidget(frame_);
  SetLayout(TLayoutKind::lkHorizontal);
}

TToolButton::TToolButton(TToolBar* toolBar, const std::string& name, TToolButtonStyle style)
    : TSpeedButton(toolBar, name), style_(style) {
  if (style == TToolButtonStyle::tbsCheck) {
    // Each check button is its own toggle.
    SetGroupIndex(1000 + toolBar->ControlCount());
    SetAllowAllUp(true);
  }
  if (style == TToolButtonStyle::tbsSeparator) {
    // A separator is a narrow, flat button that cannot be pressed.
    button_->setEnabled(false);
    button_->setFixedWidth(8);
    button_->setAutoRaise(true);
  }
}
