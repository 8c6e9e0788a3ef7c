/*
 * Wraps Qt check boxes and radio buttons. A check box keeps its own checked_ copy and fires
 * OnClick both from the toggled signal and from SetChecked, blocking signals during code changes
 * so that each change fires once. A radio button reads its state from the widget and fires only on
 * becoming checked.
 */
#include "platform/vcl/CheckBox.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/vcl/qt/QtText.h"

TCheckBox::TCheckBox(TWinControl* parent, const std::string& name, const std::string& caption)
    : TControl(FormOf(parent), parent, name), box_(new QCheckBox) {
  SetWidget(box_);
  QObject::connect(box_, &QCheckBox::toggled, box_, [this](bool on) {
    // Only the user's clicks get here; code changes are blocked below.
    checked_ = on;
    Fire(OnClick);
  });
  SetText(caption);
}

void TCheckBox::SetChecked(bool value) {
  // Setting the state it already has fires nothing.
  if (value == checked_) return;
  checked_ = value;
  {
    // Without the block, the toggled handler would fire OnClick a second time.
    const QSignalBlocker block(box_);
    box_->setChecked(value);
  }
  Fire(OnClick);
}

void TCheckBox::ApplyText() { box_->setText(ToQString(text_)); }

TRadioButton::TRadioButton(TWinControl* parent, const std::string& name, const std::string& caption)
    : TControl(FormOf(parent), parent, name), button_(new QRadioButton) {
  SetWidget(button_);
  QObject::connect(button_, &QRadioButton::toggled, button_, [this](bool on) {
    if (on) Fire(OnClick);
  });
  SetText(caption);
}

bool TRadioButton::Checked() const { return button_->isChecked(); }

void TRadioButton::SetChecked(bool value) {
  if (value == button_->isChecked()) return;
  if (!value) {
    // Exclusive buttons cannot be unchecked one by one.
    button_->setAutoExclusive(false);
    button_->setChecked(false);
    button_->setAutoExclusive(true);
    return;
  }
  // Qt unchecks the siblings, and the toggled signal fires OnClick.
  button_->setChecked(true);
}

void TRadioButton::ApplyText() { button_->setText(ToQString(text_)); }
