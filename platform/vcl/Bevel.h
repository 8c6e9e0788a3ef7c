#pragma once
// A sunken line that separates parts of a container (the framework's bevel
// with its top-line shape).
#include "platform/vcl/Controls.h"

class TBevel : public TControl {
 public:
  explicit TBevel(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TBevel"; }
};
