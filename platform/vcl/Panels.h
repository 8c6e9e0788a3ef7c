/*
 * Declares TGroupBox, whose text ApplyText puts on its QGroupBox, and TPanel, whose outer bevel
 * SetBevelOuter draws on its QFrame; each keeps a pointer to the widget it hands to TWinControl.
 */
#pragma once
// Plain containers: the group box (a frame with a caption) and the panel.
#include "platform/vcl/Controls.h"

class QGroupBox;
class QFrame;

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent, const std::string& name = {},
                     const std::string& caption = {});
  std::string ClassName() const override { return "TGroupBox"; }

 protected:
  void ApplyText() override;

 private:
  QGroupBox* box_;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TPanel"; }

  void SetBevelOuter(TBevelCut cut);

 private:
  QFrame* frame_;
};
