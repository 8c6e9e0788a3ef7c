#pragma once
// A container that scrolls its content when there is not room for it; it
// asks its own container for the room its content needs.
#include "platform/vcl/Controls.h"

class QScrollArea;

enum class TPageScrollerOrientation { soHorizontal, soVertical };

class TPageScroller : public TWinControl {
 public:
  explicit TPageScroller(
      TWinControl* parent, const std::string& name = {},
      TPageScrollerOrientation orientation = TPageScrollerOrientation::soVertical);
  std::string ClassName() const override { return "TPageScroller"; }

 protected:
  QWidget* ClientWidget() const override { return content_; }

 private:
  QScrollArea* area_;
  QWidget* content_;
};
