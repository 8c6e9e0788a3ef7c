#pragma once
// A periodic timer that also measures elapsed wall-clock time. The time is
// taken from the clock (now minus a start point), not from counting ticks:
// the tick only drives the owner's display.
#include <string>

#include "platform/vcl/Timer.h"

class TVQTimeCounter : public TTimer {
 public:
  // Counts from its creation.
  explicit TVQTimeCounter(TComponent* owner, const std::string& name = {});
  std::string ClassName() const override { return "TVQTimeCounter"; }

  bool Counting() const { return counting_; }
  // A stop keeps the elapsed time cut to whole seconds and to the time of
  // day; a start resumes from it.
  void SetCounting(bool value);
  // "H:MM:SS" of the time measured.
  std::string Elapsed() const;
  // Kept only; the measurement is not touched.
  void SetElapsed(const std::string& text) { elapsedText_ = text; }

  void Start() { SetCounting(true); }
  void Stop() { SetCounting(false); }
  // Measures from zero again; counting or not stays as it is.
  void Reset();

 private:
  bool counting_ = false;
  std::string elapsedText_;
  double startPoint_ = 0;     // days
  double storedElapsed_ = 0;  // days
};

// The clock text of a duration in days: the time of day, hours without a
// leading zero ("0:00:00" for zero).
std::string ClockText(double days);
// Reads a clock text back as days; anything unreadable reads as zero.
double ClockTextToTime(const std::string& text);
