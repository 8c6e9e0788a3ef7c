#include "platform/vcl/PageScroller.h"

#include <QEvent>
#include <QScrollArea>

namespace {

// Asks for the room its content needs; it scrolls only when it gets less.
class TContentSizedArea : public QScrollArea {
 public:
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
  }

 protected:
  // The content's layout changed: so did the room asked for.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
  }
};

}  // namespace

TPageScroller::TPageScroller(TWinControl* parent, const std::string& name,
                             TPageScrollerOrientation orientation)
    : TWinControl(FormOf(parent), parent, name),
      area_(new TContentSizedArea),
      content_(new QWidget) {
  area_->setWidgetResizable(true);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidget(content_);
  if (orientation == TPageScrollerOrientation::soVertical)
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  else
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SetWidget(area_);
  RebuildLayout();
}
