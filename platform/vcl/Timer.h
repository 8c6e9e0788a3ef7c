#pragma once
// A periodic timer: while Enabled and Interval > 0, OnTimer runs every
// Interval milliseconds. Setting Enabled or Interval starts the period
// anew. Subclasses hook Timer().
//
// Tests drive timers by hand: while a TManualTimers is alive, timers do not
// run by themselves, and Advance moves a pretended clock forward and runs
// every timer that falls due on the way, in the order they fall due.
#include <cstdint>

#include "platform/vcl/Components.h"

class QTimer;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner, const std::string& name = {});
  ~TTimer() override;
  std::string ClassName() const override { return "TTimer"; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  int Interval() const { return interval_; }
  void SetInterval(int ms);

  TNotifyEvent OnTimer;

 protected:
  // Runs OnTimer at the event boundary.
  virtual void Timer();

 private:
  friend class TManualTimers;
  void Rearm();
  void Fire();

  QTimer* timer_;
  bool enabled_ = true;
  int interval_ = 1000;
  std::int64_t due_ = 0;  // on the manual clock
};

class TManualTimers {
 public:
  TManualTimers();
  ~TManualTimers();
  TManualTimers(const TManualTimers&) = delete;
  TManualTimers& operator=(const TManualTimers&) = delete;

  // Moves the clock ms forward, running the timers that fall due.
  void Advance(int ms);
  std::int64_t Now() const { return now_; }

 private:
  friend class TTimer;
  std::int64_t now_ = 0;
};
