/*
 * Panels are QLabels in a QStatusBar. A panel that is not last sits at stretch 0 with a fixed
 * width, and the last one sits at stretch 1 with only a minimum width. Fit recomputes the width
 * whenever the text or width_ changes.
 */
#include "platform/vcl/StatusBar.h"

#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "platform/text/Exception.h"
#include "platform/vcl/qt/QtText.h"

void TStatusPanel::SetText(const std::string& text) {
  text_ = text;
  label_->setText(ToQString(text));
  Fit();
}

void TStatusPanel::SetWidth(int width) {
  width_ = width;
  Fit();
}

void TStatusPanel::Fit() {
  // A panel without a width is not sized here and keeps the stretch the bar gave it.
  if (width_ <= 0) return;
  const QMargins m = label_->contentsMargins();
  // With a 50 px text, no margins and a frame of 1 px, needed is 50 + 2 + 4 = 56, so a width of 40
  // grows to 56.
  const int needed = label_->fontMetrics().horizontalAdvance(label_->text()) + m.left() +
                     m.right() + 2 * label_->frameWidth() + label_->margin() * 2 + 4;
  const int width = std::max(width_, needed);
  if (last_) {
    label_->setMinimumWidth(width);
    label_->setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    label_->setFixedWidth(width);
  }
}

TStatusBar::TStatusBar(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), bar_(new QStatusBar) {
  bar_->setSizeGripEnabled(false);
  SetWidget(bar_);
}

TStatusBar::~TStatusBar() = default;

TStatusPanel& TStatusBar::AddPanel(int width) {
  auto* label = new QLabel;
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setTextFormat(Qt::PlainText);
  if (!panels_.empty()) {
    // The panel that was last keeps its own width from now on.
    TStatusPanel& before = *panels_.back();
    before.last_ = false;
    // The panel is reinserted at stretch 0 at its own index (the new one is not counted yet).
    // removeWidget hides a label, hence show().
    if (before.width_ > 0) {
      bar_->removeWidget(before.label_);
      bar_->insertWidget(PanelCount() - 1, before.label_, 0);
      before.label_->show();
      before.Fit();
    }
  }
  bar_->addWidget(label, 1);
  panels_.push_back(std::make_unique<TStatusPanel>(label));
  panels_.back()->SetWidth(width);
  return *panels_.back();
}

TStatusPanel& TStatusBar::Panels(int index) {
  if (index < 0 || index >= PanelCount()) throw EListError::IndexOutOfBounds(index);
  return *panels_[static_cast<std::size_t>(index)];
}
