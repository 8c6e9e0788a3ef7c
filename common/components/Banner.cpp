/*
 * A timer calls TimerTick every Interval milliseconds; each tick moves the current line jump_
 * pixels up or left, and once the line has left the area NextLine takes the next one, wrapping to
 * the first and firing OnEndList at the end. Paint draws the current line at x_, y_ into an
 * offscreen bitmap and, when gap_ is positive, draws the following lines gap_ further on. The
 * first tick starts from the starting edge.
 */
#include "common/components/Banner.h"

#include <algorithm>
#include <cmath>

#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Timer.h"

namespace {
// The platform rounds halves to even.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }
}  // namespace

TBanner::TBanner(TWinControl* parent, const std::string& name) : TCustomLabel(parent, name) {
  SetBounds(Left(), Top(), 70, 18);
  timer_ = new TTimer(this);
  // Created stopped, so scrolling begins only with SetRun(true).
  timer_->SetEnabled(false);
  timer_->SetInterval(50);
  timer_->OnTimer = [this](TComponent*) { TimerTick(); };
  lines_.Add(ShellCaption);
  lines_.Add("Оболочка компиляции карт"_cp);
  lines_.Add("Спасибо, что вы с нами!"_cp);
  // Loads the first line; afterwards lineIndex_ holds the index of the line still to come, 1 here
  // for three lines.
  NextLine();
}

TBanner::~TBanner() { timer_->OnTimer = nullptr; }

bool TBanner::Run() const { return timer_->Enabled(); }

void TBanner::SetRun(bool value) {
  timer_->SetEnabled(value);
  ToStartingEdge();
}

void TBanner::SetLines(const TStringList& lines) {
  lines_.Assign(lines);
  ToStartingEdge();
  lineIndex_ = 0;
  NextLine();
  Repaint();
}

int TBanner::Interval() const { return timer_->Interval(); }

// An interval of 50 gives 200; an interval of 67 gives 149.25, rounded to 149.
int TBanner::Speed() const { return RoundHalfEven(10000.0 / timer_->Interval()); }

void TBanner::SetSpeed(int value) {
  // Speed 3 gives an interval of 3333 ms, and speed 200 gives 50 ms.
  value = std::clamp(value, 2, 200);
  timer_->SetInterval(RoundHalfEven(10000.0 / value));
}

void TBanner::SetGap(int value) {
  gap_ = value;
  Repaint();
}

void TBanner::SetDirection(tDirection value) {
  direction_ = value;
  if (value == tDirection::dirRightLeft) y_ = 0;
  Repaint();
}

void TBanner::ToStartingEdge() {
  if (direction_ == tDirection::dirBottomTop) {
    x_ = 0;
    y_ = Height();
  } else {
    y_ = 0;
    x_ = Width();
  }
}

// With three lines, index 2 takes the last line, resets the index to 0 and fires OnEndList; an
// empty list fires OnEndList on every call.
void TBanner::NextLine() {
  currentText_.clear();
  if (lines_.Count() > 0) {
    currentText_ = lines_[lineIndex_];
    if (lineIndex_ + 1 >= lines_.Count()) {
      lineIndex_ = 0;
      Fire(OnEndList);
    } else {
      ++lineIndex_;
    }
  } else {
    Fire(OnEndList);
  }
}

void TBanner::TimerTick() {
  if (resetPending_) {
    ToStartingEdge();
    resetPending_ = false;
  }
  TCanvas& canvas = Canvas();
  if (direction_ == tDirection::dirBottomTop) {
    const int t = y_ + gap_;
    if (t >= 0) {
      y_ -= jump_;
    } else {
      // The current line is a full spacing above the top edge.
      NextLine();
      y_ = lineIndex_ == 1 ? Height() : t;
    }
  } else if (gap_ != 0) {
    // For example, with width 100, gap 10 and x_ -111, w is -1, and the next line keeps x -1,
    // where Paint drew it.
    int w = canvas.TextWidth(currentText_) + x_;
    if (lines_.Count() > lineIndex_) w += gap_;
    if (w < 0) {
      NextLine();
      x_ = lineIndex_ == 1 ? Width() : w;
    } else {
      x_ -= jump_;
    }
  } else {
    // Without a gap the next line waits until the current one has fully left, then enters at the
    // right edge.
    if (canvas.TextWidth(currentText_) + x_ < 0) {
      NextLine();
      x_ = Width();
    } else {
      x_ -= jump_;
    }
  }
  Repaint();
}

int TBanner::AlignedX(TCanvas& canvas, const std::string& text) const {
  switch (Alignment()) {
    case TAlignment::taRightJustify: return Width() - canvas.TextWidth(text);
    case TAlignment::taCenter: return (Width() - canvas.TextWidth(text)) / 2;
    default: return 0;
  }
}

void TBanner::Paint() {
  // The banner shows its lines only.
  if (!Caption().empty()) SetCaption({});
  auto bitmap = std::make_unique<TBitmap>(Width(), Height());
  TCanvas& canvas = bitmap->Canvas();
  PaintBackground(canvas);
  if (gap_ > 0) {
    std::string text = currentText_;
    int next = lineIndex_;
    if (direction_ == tDirection::dirBottomTop) {
      int y = y_;
      for (;;) {
        // Each line drawn stores its aligned x in x_, so XPosition reports the last line's.
        x_ = AlignedX(canvas, text);
        canvas.TextOut(x_, y, text);
        // Following lines stop at the end of the list rather than wrapping to the first.
        if (next >= lines_.Count()) break;
        y += gap_;
        if (y >= Height()) break;
        text = lines_[next++];
      }
    } else {
      int x = x_;
      for (;;) {
        canvas.TextOut(x, y_, text);
        if (next >= lines_.Count()) break;
        x += canvas.TextWidth(text) + gap_;
        if (x >= Width()) break;
        text = lines_[next++];
      }
    }
  } else {
    canvas.TextOut(x_, y_, currentText_);
  }
  Present(std::move(bitmap));
}

void TBanner::ActivateMessage() { Fire(OnActivate); }

void TBanner::MouseMoveMessage(int shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TBanner::ButtonDownMessage(TMouseButton button, int shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  Fire(OnClick);
}

void TBanner::ButtonUpMessage(TMouseButton button, int shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TBanner::ButtonDoubleClickMessage(TMouseButton button, int shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift | ssDouble, x, y);
  Fire(OnDblClick);
}

void TBanner::SizeMessage() {
  ToStartingEdge();
  Fire(OnSize);
}
