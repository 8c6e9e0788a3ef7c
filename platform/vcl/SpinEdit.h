#pragma once
// An edit of whole numbers with up and down buttons. MinValue and
// MaxValue are stored as given; they bound the value only when they
// differ (both 0: no bounds), also to what the user types. OnChange runs for
// every change of the value. MaxLength 0 means unlimited.
#include "platform/vcl/Controls.h"

class TSpinWidget;

class TSpinEdit : public TControl {
 public:
  explicit TSpinEdit(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TSpinEdit"; }

  int Value() const { return value_; }
  void SetValue(int value);
  int MinValue() const { return minValue_; }
  void SetMinValue(int value) { minValue_ = value; }
  int MaxValue() const { return maxValue_; }
  void SetMaxValue(int value) { maxValue_ = value; }
  int Increment() const { return increment_; }
  void SetIncrement(int value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);

  // The value as shown.
  std::string Text() const override;

  TNotifyEvent OnChange;

 private:
  friend struct TUserInput;
  friend class TSpinWidget;
  int CheckValue(long long value) const;
  void Show();
  void UserTyped();
  void UserFinished();
  void UserStepped(int steps);

  TSpinWidget* spin_;
  int value_ = 0;
  int minValue_ = 0;
  int maxValue_ = 0;
  int increment_ = 1;
  int maxLength_ = 0;
};
