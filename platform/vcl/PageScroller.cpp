#include "platform/vcl/PageScroller.h"

#include <QScrollArea>

TPageScroller::TPageScroller(TWinControl* parent, const std::string& name,
                             TPageScrollerOrientation orientation)
    : TWinControl(FormOf(parent), parent, name), area_(new QScrollArea), content_(new QWidget) {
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
