#pragma once
// A label that paints itself. Paint draws into an off-screen bitmap of the
// control's size and hands it to the screen in one step (no flicker). The
// mouse and size events of the widget arrive as the platform's messages do:
// one virtual per message, with the position and the key/button state.
#include <memory>
#include <string>

#include "platform/vcl/CharFormat.h"
#include "platform/vcl/Controls.h"

class QImage;
class TLabelPaintWidget;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Mouse states of the shift set, beside ssShift, ssAlt, ssCtrl.
inline constexpr int ssLeft = 8;
inline constexpr int ssRight = 16;
inline constexpr int ssMiddle = 32;
inline constexpr int ssDouble = 64;

using TMouseEvent =
    std::function<void(TComponent* Sender, TMouseButton Button, int Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TComponent* Sender, int Shift, int X, int Y)>;

// Draws into a bitmap; without one it only measures.
class TCanvas {
 public:
  TCharFormat Font;
  TColor BrushColor = clBtnFace;

  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  // Fills right and bottom exclusive, with BrushColor.
  void FillRect(int left, int top, int right, int bottom);
  // Text on a clear background.
  void TextOut(int x, int y, const std::string& text);

 private:
  friend class TBitmap;
  QImage* image_ = nullptr;
};

// An off-screen picture; it starts fully transparent.
class TBitmap {
 public:
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const;
  int Height() const;
  TCanvas& Canvas() { return canvas_; }
  // RGB of a pixel; 0xFF000000 marks a transparent one.
  TColor Pixel(int x, int y) const;
  // True when some pixel has this colour.
  bool HasColor(TColor color) const;

 private:
  friend class TCustomLabel;
  friend class TLabelPaintWidget;
  std::unique_ptr<QImage> image_;
  TCanvas canvas_;
};

class TCustomLabel : public TControl {
 public:
  explicit TCustomLabel(TWinControl* parent, const std::string& name = {});
  ~TCustomLabel() override;
  std::string ClassName() const override { return "TCustomLabel"; }

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  const TCharFormat& Font() const { return font_; }
  void SetFont(const TCharFormat& font);

  // A canvas in the control's font for measuring outside Paint.
  TCanvas& Canvas() { return canvas_; }

  // Draws the control; the widget calls it at every paint.
  virtual void Paint();
  // The last bitmap handed to the screen (nullptr before the first paint).
  const TBitmap* Shown() const { return shown_.get(); }

 protected:
  // The label's own background: Color unless transparent; the canvas takes
  // the control's font.
  void PaintBackground(TCanvas& canvas);
  // Puts the bitmap on the screen in one step.
  void Present(std::unique_ptr<TBitmap> bitmap);

  // The widget's messages. Shift holds ssShift, ssCtrl and the mouse
  // buttons held down.
  virtual void MouseMoveMessage(int shift, int x, int y);
  virtual void ButtonDownMessage(TMouseButton button, int shift, int x, int y);
  virtual void ButtonUpMessage(TMouseButton button, int shift, int x, int y);
  virtual void ButtonDoubleClickMessage(TMouseButton button, int shift, int x, int y);
  virtual void SizeMessage();

 private:
  friend class TLabelPaintWidget;
  friend class TLabelMouseFilter;
  friend struct TMouseInput;
  TLabelPaintWidget* widget_;
  TCanvas canvas_;
  std::unique_ptr<TBitmap> shown_;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool transparent_ = false;
  TColor color_ = clBtnFace;
  TCharFormat font_;
};

// The user's mouse on a self-painting label, for tests: each goes through
// the widget as a real one would.
struct TMouseInput {
  static void Move(TCustomLabel* label, int x, int y, int shift = 0);
  static void Press(TCustomLabel* label, TMouseButton button, int x, int y, int shift = 0);
  static void Release(TCustomLabel* label, TMouseButton button, int x, int y, int shift = 0);
  static void DoubleClick(TCustomLabel* label, TMouseButton button, int x, int y, int shift = 0);

 private:
  static void Send(TCustomLabel* label, int type, TMouseButton button, int x, int y, int shift,
                   bool held);
};
