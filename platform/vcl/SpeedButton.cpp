/*
 * Wraps a QToolButton but keeps the down state and the group rules in its own fields, not in Qt's
 * checked state. A user's click goes through UserClicked, which applies the rules through SetDown
 * and then makes the widget show down_. ShowDown writes down_ to the widget with its signals
 * blocked.
 */
#include "platform/vcl/SpeedButton.h"

#include <QSignalBlocker>
#include <QToolButton>

#include "platform/vcl/qt/QtGlyph.h"
#include "platform/vcl/qt/QtText.h"

TSpeedButton::TSpeedButton(TWinControl* parent, const std::string& name, const std::string& caption)
    : TControl(FormOf(parent), parent, name), button_(new QToolButton) {
  button_->setAutoRaise(true);
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  SetWidget(button_);
  QObject::connect(button_, &QToolButton::clicked, button_, [this] { UserClicked(); });
  SetText(caption);
}

void TSpeedButton::UserClicked() {
  // A click toggles Down through the group rules; a plain button stays up.
  if (groupIndex_ != 0) SetDown(!down_);
  // Qt toggled the button itself; show the state the rules left.
  ShowDown();
  Fire(OnClick);
}

void TSpeedButton::Click() { Fire(OnClick); }

void TSpeedButton::SetDown(bool value) {
  if (groupIndex_ == 0) value = false;
  if (value == down_) return;
  // In a group without AllowAllUp the down button is raised only by
  // another one going down.
  if (down_ && !allowAllUp_) return;
  // Only siblings under the same Parent() with the same GroupIndex are searched. Their down_ is
  // cleared directly, past their own SetDown rules.
  if (value && Parent()) {
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
      auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
      if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
        other->down_ = false;
        other->ShowDown();
      }
    }
  }
  down_ = value;
  ShowDown();
}

void TSpeedButton::ShowDown() {
  const QSignalBlocker block(button_);
  button_->setCheckable(groupIndex_ != 0);
  button_->setChecked(down_);
}

void TSpeedButton::SetGroupIndex(int value) {
  groupIndex_ = value;
  if (value == 0) down_ = false;
  ShowDown();
}

void TSpeedButton::SetFlat(bool value) { button_->setAutoRaise(value); }

void TSpeedButton::SetGlyph(const std::string& source, const std::string& themeName) {
  glyph_ = {source, themeName};
  button_->setIcon(LoadThemedIcon(themeName, source));
}

bool TSpeedButton::HasGlyph() const { return !button_->icon().isNull(); }

void TSpeedButton::ApplyText() {
  button_->setText(ToQString(text_));
  // Without text the button shows its icon only.
  button_->setToolButtonStyle(text_.empty() ? Qt::ToolButtonIconOnly
                                            : Qt::ToolButtonTextBesideIcon);
}
