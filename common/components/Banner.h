#pragma once
// A label that scrolls its lines through its area, upwards (credits) or
// from right to left (ticker), moved by its own timer.
#include <string>

#include "platform/text/StringList.h"
#include "platform/vcl/CustomLabel.h"

class TTimer;

enum class tDirection { dirRightLeft = 0, dirBottomTop = 1 };

class TBanner : public TCustomLabel {
 public:
  explicit TBanner(TWinControl* parent, const std::string& name = {});
  ~TBanner() override;
  std::string ClassName() const override { return "TBanner"; }

  bool Run() const;
  // Starts or stops the scrolling; the lines go back to the starting edge.
  void SetRun(bool value);
  const TStringList& Lines() const { return lines_; }
  // Takes a copy and starts over from the first line at the starting edge.
  void SetLines(const TStringList& lines);
  // Ticks per 100 seconds, 2..200 (a tick every 10000 / Speed ms).
  int Speed() const;
  void SetSpeed(int value);
  int Gap() const { return gap_; }
  void SetGap(int value);
  int Jump() const { return jump_; }
  void SetJump(int value) { jump_ = value; }
  tDirection Direction() const { return direction_; }
  void SetDirection(tDirection value);

  // Where the current line is drawn, and what it is.
  int XPosition() const { return x_; }
  int YPosition() const { return y_; }
  int LineIndex() const { return lineIndex_; }
  const std::string& CurrentText() const { return currentText_; }
  int Interval() const;

  // One step of the scroll, as the timer makes it.
  void TimerTick();
  void Paint() override;

  // The activation message: never sent to a label on this platform, kept
  // for an owner that forwards its own.
  void ActivateMessage();

  TNotifyEvent OnEndList;
  TNotifyEvent OnSize;
  TNotifyEvent OnActivate;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 protected:
  void MouseMoveMessage(int shift, int x, int y) override;
  void ButtonDownMessage(TMouseButton button, int shift, int x, int y) override;
  void ButtonUpMessage(TMouseButton button, int shift, int x, int y) override;
  void ButtonDoubleClickMessage(TMouseButton button, int shift, int x, int y) override;
  void SizeMessage() override;

 private:
  void NextLine();
  void ToStartingEdge();
  int AlignedX(TCanvas& canvas, const std::string& text) const;

  TTimer* timer_;
  TStringList lines_;
  int lineIndex_ = 0;
  int x_ = 0;
  int y_ = 0;
  int gap_ = 0;
  int jump_ = 2;
  std::string currentText_;
  bool resetPending_ = true;
  tDirection direction_ = tDirection::dirRightLeft;
};
