#include "platform/vcl/Label.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/vcl/QtText.h"

namespace {

// Clicks on a label reach its OnClick.
class TLabelWidget : public QLabel {
 public:
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (clicked && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked();
  }
};

}  // namespace

TLabel::TLabel(TWinControl* parent, const std::string& name, const std::string& caption)
    : TControl(FormOf(parent), parent, name) {
  auto* widget = new TLabelWidget;
  widget->clicked = [this] { Fire(OnClick); };
  label_ = widget;
  label_->setTextFormat(Qt::PlainText);
  SetWidget(label_);
  SetText(caption);
}

void TLabel::SetWordWrap(bool value) { label_->setWordWrap(value); }

void TLabel::ApplyText() { label_->setText(ToQString(text_)); }
