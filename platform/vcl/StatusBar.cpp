#include "platform/vcl/StatusBar.h"

#include <QLabel>
#include <QStatusBar>

#include "platform/text/Exception.h"
#include "platform/vcl/QtText.h"

void TStatusPanel::SetText(const std::string& text) {
  text_ = text;
  label_->setText(ToQString(text));
}

void TStatusPanel::SetWidth(int width) {
  width_ = width;
  if (width > 0) label_->setFixedWidth(width);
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
  bar_->addWidget(label, width > 0 ? 0 : 1);
  panels_.push_back(std::make_unique<TStatusPanel>(label));
  panels_.back()->SetWidth(width);
  return *panels_.back();
}

TStatusPanel& TStatusBar::Panels(int index) {
  if (index < 0 || index >= PanelCount()) throw EListError::IndexOutOfBounds(index);
  return *panels_[static_cast<std::size_t>(index)];
}
