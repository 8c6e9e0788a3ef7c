#pragma once
// A picture from a built-in resource (":/...") or a file in system form;
// a click on it runs OnClick.
#include "platform/vcl/Controls.h"

class QLabel;

class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TImage"; }

  // False (and the picture emptied) when the source cannot be read.
  bool LoadPicture(const std::string& source);
  bool Empty() const;
  void SetStretch(bool value);

 private:
  QLabel* label_;
};
