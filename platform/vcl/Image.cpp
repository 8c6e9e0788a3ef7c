#include "platform/vcl/Image.h"

#include <QLabel>
#include <QMouseEvent>

#include "platform/vcl/QtGlyph.h"

namespace {

// Clicks on a picture reach its OnClick.
class TImageWidget : public QLabel {
 public:
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (clicked && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) clicked();
  }
};

}  // namespace

TImage::TImage(TWinControl* parent, const std::string& name) : TControl(FormOf(parent), parent, name) {
  auto* widget = new TImageWidget;
  widget->clicked = [this] { Fire(OnClick); };
  label_ = widget;
  label_->setAlignment(Qt::AlignCenter);
  SetWidget(label_);
}

bool TImage::LoadPicture(const std::string& source) {
  const QPixmap pixmap = LoadPixmap(source);
  label_->setPixmap(pixmap);
  return !pixmap.isNull();
}

bool TImage::Empty() const { return label_->pixmap().isNull(); }

void TImage::SetStretch(bool value) { label_->setScaledContents(value); }
