#include "platform/vcl/NumEdit.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "platform/text/NumberText.h"
#include "platform/vcl/qt/QtEditLimit.h"
#include "platform/vcl/qt/QtText.h"

TPBNumEdit::TPBNumEdit(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), edit_(new QLineEdit) {
  edit_->setMaxLength(kLineEditUnlimited);
  // Only what can make up a number can be typed; a point is taken for the
  // decimal mark as well as a comma.
  // One pattern for all: compiling it per field was dear in windows of many.
  static const QRegularExpression number("[-+]?[0-9]*[,.]?[0-9]*");
  edit_->setValidator(new QRegularExpressionValidator(number, edit_));
  SetWidget(edit_);
  QObject::connect(edit_, &QLineEdit::editingFinished, edit_, [this] { UserFinished(); });
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] {
    ApplyEditLimit(edit_, maxLength_);
    pending_ = true;
  });
  Show();
}

void TPBNumEdit::SetValue(double value) {
  if (value == value_) {
    Show();
    return;
  }
  value_ = value;
  Show();
  Fire(OnChange);
}

void TPBNumEdit::SetMinValue(double value) {
  if (value > maxValue_) return;
  minValue_ = value;
}

void TPBNumEdit::SetMaxValue(double value) {
  if (value < minValue_) return;
  maxValue_ = value;
}

void TPBNumEdit::SetMaxLength(int value) {
  maxLength_ = value;
  ApplyEditLimit(edit_, value);
}

double TPBNumEdit::Value() const {
  TakePendingEntry();
  return value_;
}

std::string TPBNumEdit::Text() const {
  TakePendingEntry();
  return FloatToStr(value_);
}

// The reader sees what the field makes of the text, as when the user leaves
// it: the value typed, or the answer to an invalid entry.
void TPBNumEdit::TakePendingEntry() const {
  if (pending_) const_cast<TPBNumEdit*>(this)->UserFinished();
}

void TPBNumEdit::Show() {
  pending_ = false;
  const QSignalBlocker block(edit_);
  ShowUnlimitedText(edit_, ToQString(FloatToStr(value_)), maxLength_);
}

void TPBNumEdit::UserFinished() {
  pending_ = false;
  std::string typed;
  Extended parsed = 0;
  bool number = TryFromQString(edit_->text(), typed);
  for (char& c : typed)
    if (c == '.') c = DecimalSeparator;
  number = number && TryStrToFloat(typed, parsed);
  const bool inRange = minValue_ == maxValue_ || (parsed >= minValue_ && parsed <= maxValue_);
  if (!number || !inRange) {
    if (OnInvalidEntry)
      Fire(OnInvalidEntry);
    else
      Show();
    return;
  }
  SetValue(static_cast<double>(parsed));
}
