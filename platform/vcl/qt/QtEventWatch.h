#pragma once
// Inside the layer only: runs a function each time the watched object gets
// an event of one kind; the event then goes on as usual.
#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

class TEventWatch : public QObject {
 public:
  TEventWatch(QObject* parent, QEvent::Type type, std::function<void()> seen)
      : QObject(parent), type_(type), seen_(std::move(seen)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) seen_();
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> seen_;
};
