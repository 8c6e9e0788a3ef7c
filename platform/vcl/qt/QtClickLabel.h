#pragma once
// Inside the layer only: a Qt label whose left clicks run a function, for
// the kinds drawn as labels (text labels, pictures).
#include <QLabel>
#include <QMouseEvent>
#include <functional>

class TClickLabel : public QLabel {
 public:
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (clicked && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
      clicked();
  }
};
