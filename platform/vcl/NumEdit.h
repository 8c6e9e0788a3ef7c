#pragma once
// An edit of real numbers, shown with ',' as the decimal separator; a point
// typed is read as the decimal mark too. A minimum above the current
// maximum and a maximum below the current minimum are refused (the bound
// keeps its old value). When the user leaves the field with a
// text that is not a number, or with a number outside MinValue..MaxValue
// (bounds that differ), OnInvalidEntry runs; with no handler the value
// shown goes back to the last good one. OnChange runs for every change of
// the value. MaxLength 0 means unlimited.
//
// Reading the value while the user's typing is not yet confirmed (Enter,
// leaving the field) takes the text as shown by these same rules first, so
// a command started from a shortcut or a timer uses what the field shows.
#include "platform/vcl/Controls.h"

class QLineEdit;

class TPBNumEdit : public TControl {
 public:
  explicit TPBNumEdit(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TPBNumEdit"; }

  double Value() const;
  void SetValue(double value);
  double MinValue() const { return minValue_; }
  void SetMinValue(double value);
  double MaxValue() const { return maxValue_; }
  void SetMaxValue(double value);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);

  // The value as shown.
  std::string Text() const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnInvalidEntry;

 private:
  friend struct TUserInput;
  void Show();
  void TakePendingEntry() const;
  void UserFinished();

  QLineEdit* edit_;
  double value_ = 0;
  double minValue_ = 0;
  double maxValue_ = 0;
  int maxLength_ = 0;
  // Typed text not yet taken as the value.
  bool pending_ = false;
};
