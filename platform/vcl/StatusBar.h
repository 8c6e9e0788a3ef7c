#pragma once
// A status bar of text panels.
#include <memory>
#include <vector>

#include "platform/vcl/Controls.h"

class QLabel;
class QStatusBar;

// A panel keeps its width, but grows to show its whole text at the
// desktop's font; the last panel stretches to the bar's right edge, as the
// platform's does.
class TStatusPanel {
 public:
  explicit TStatusPanel(QLabel* label) : label_(label) {}
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  friend class TStatusBar;
  void Fit();

  QLabel* label_;
  std::string text_;
  int width_ = 0;
  bool last_ = true;
};

class TStatusBar : public TControl {
 public:
  explicit TStatusBar(TWinControl* parent, const std::string& name = {});
  ~TStatusBar() override;
  std::string ClassName() const override { return "TStatusBar"; }

  // width 0: the panel takes the room left.
  TStatusPanel& AddPanel(int width = 0);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // Raises EListError outside 0..PanelCount-1.
  TStatusPanel& Panels(int index);

 private:
  QStatusBar* bar_;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};
