/*
 * A clickable label control showing its caption as plain text, with word wrapping switched on or
 * off.
 */
#pragma once
// A static text.
#include "platform/vcl/Controls.h"

class QLabel;

class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent, const std::string& name = {},
                  const std::string& caption = {});
  std::string ClassName() const override { return "TLabel"; }

  void SetWordWrap(bool value);

 protected:
  void ApplyText() override;

 private:
  QLabel* label_;
};
