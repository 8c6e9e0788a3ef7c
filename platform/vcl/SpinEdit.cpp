#include "platform/vcl/SpinEdit.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <climits>

#include "platform/text/NumberText.h"
#include "platform/vcl/qt/QtText.h"

// The widget takes any whole number; the control applies its own bounds.
class TSpinWidget : public QSpinBox {
 public:
  explicit TSpinWidget(TSpinEdit* owner) : owner_(owner) { setRange(INT_MIN, INT_MAX); }
  QLineEdit* Edit() const { return lineEdit(); }
  void stepBy(int steps) override { owner_->UserStepped(steps); }

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

 private:
  TSpinEdit* owner_;
};

namespace {
constexpr int kUnlimited = 32767;
}  // namespace

TSpinEdit::TSpinEdit(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), spin_(new TSpinWidget(this)) {
  spin_->setKeyboardTracking(true);
  SetWidget(spin_);
  QObject::connect(spin_->Edit(), &QLineEdit::textEdited, spin_, [this] { UserTyped(); });
  QObject::connect(spin_, &QSpinBox::editingFinished, spin_, [this] { UserFinished(); });
  Show();
}

int TSpinEdit::CheckValue(long long value) const {
  if (minValue_ != maxValue_) {
    if (value < minValue_) return minValue_;
    if (value > maxValue_) return maxValue_;
  }
  if (value < INT_MIN) return INT_MIN;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

void TSpinEdit::SetValue(int value) {
  const int checked = CheckValue(value);
  if (checked == value_) {
    Show();
    return;
  }
  value_ = checked;
  Show();
  Fire(OnChange);
}

void TSpinEdit::Show() {
  const QSignalBlocker block(spin_);
  spin_->setValue(value_);
}

std::string TSpinEdit::Text() const { return IntToStr(value_); }

void TSpinEdit::SetIncrement(int value) { increment_ = value; }

void TSpinEdit::SetMaxLength(int value) {
  maxLength_ = value;
  spin_->Edit()->setMaxLength(value > 0 ? value : kUnlimited);
}

void TSpinEdit::UserTyped() {
  // While typing the value follows the text, held within the bounds as the
  // arrows hold it, so that whatever reads it meanwhile gets a value the
  // field can have; the text is put right when the user leaves the field.
  const QString text = spin_->Edit()->text().trimmed();
  bool ok = false;
  const long long typed = text.toLongLong(&ok);
  if (!ok) return;
  const int held = CheckValue(typed);
  if (held == value_) return;
  value_ = held;
  Fire(OnChange);
}

void TSpinEdit::UserFinished() { SetValue(value_); }

void TSpinEdit::UserStepped(int steps) {
  SetValue(CheckValue(static_cast<long long>(value_) + static_cast<long long>(steps) * increment_));
}
