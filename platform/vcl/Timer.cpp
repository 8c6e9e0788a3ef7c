/*
 * Runs periodic callbacks either through a Qt timer or, while a TManualTimers exists, on a
 * pretended clock that only Advance moves. Each timer enters a global list in creation order, and
 * Rearm alone decides which of the two modes applies. The manual clock's constructor and
 * destructor rearm every listed timer, so switching modes starts each period anew. Fire checks
 * Enabled and Interval again before the overridable Timer, which runs OnTimer through RunGuarded.
 */
#include "platform/vcl/Timer.h"

#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/vcl/EventBoundary.h"

namespace {
std::vector<TTimer*> g_timers;  // in creation order
TManualTimers* g_manual = nullptr;
}  // namespace

TTimer::TTimer(TComponent* owner, const std::string& name)
    : TComponent(owner, name), timer_(new QTimer) {
  // The connection's context is timer_, so it ends when the destructor deletes timer_.
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Fire(); });
  g_timers.push_back(this);
  Rearm();
}

TTimer::~TTimer() {
  g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), this), g_timers.end());
  delete timer_;
}

void TTimer::SetEnabled(bool value) {
  enabled_ = value;
  Rearm();
}

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  Rearm();
}

void TTimer::Rearm() {
  timer_->stop();
  if (!enabled_ || interval_ <= 0) return;
  if (g_manual) {
    // Under the manual clock the Qt timer stays stopped, so only Advance fires it.
    due_ = g_manual->now_ + interval_;
    return;
  }
  timer_->start(interval_);
}

void TTimer::Fire() {
  // Checked again here because Fire is reached both from the Qt timeout and from Advance.
  if (!enabled_ || interval_ <= 0) return;
  Timer();
}

void TTimer::Timer() {
  if (OnTimer) RunGuarded([this] { OnTimer(this); });
}

TManualTimers::TManualTimers() {
  g_manual = this;
  for (TTimer* t : g_timers) t->Rearm();
}

TManualTimers::~TManualTimers() {
  g_manual = nullptr;
  for (TTimer* t : g_timers) t->Rearm();
}

void TManualTimers::Advance(int ms) {
  // A negative ms counts as 0. For example, with now_ 0, Advance(2500) fires a 1000 ms timer at
  // 1000 and at 2000, then stops because 3000 is past the target.
  const std::int64_t target = now_ + std::max(ms, 0);
  for (;;) {
    // The timer that falls due first; among equals the one made first.
    TTimer* next = nullptr;
    for (TTimer* t : g_timers)
      if (t->enabled_ && t->interval_ > 0 && t->due_ <= target && (!next || t->due_ < next->due_))
        next = t;
    if (!next) break;
    // Taking the max keeps the clock from moving back.
    now_ = std::max(now_, next->due_);
    // The next due time is set before Fire, so a handler that calls SetInterval or SetEnabled
    // replaces it through Rearm.
    next->due_ = now_ + next->interval_;
    next->Fire();
  }
  now_ = target;
}
