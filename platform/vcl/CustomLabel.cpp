/*
 * Draws a label through a bitmap. When its widget paints, the label's Paint renders into a fresh
 * TBitmap through a TCanvas and hands it to Present, and the widget then copies the presented
 * image to the screen. A mouse filter turns the widget's mouse events into the label's button and
 * move messages and swallows them; those messages and SizeMessage do nothing here. TMouseInput
 * builds mouse events from the same button and shift values and sends them to that widget, so they
 * take the same path as real input.
 */
#include "platform/vcl/CustomLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/qt/QtColor.h"
#include "platform/vcl/qt/QtFont.h"
#include "platform/vcl/qt/QtText.h"

namespace {

// Text drawn on a bitmap has the size it has on the screen.
int ScreenDotsPerMeter() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
  // Inches to meters: at 96 dots per inch, 96 / 0.0254 rounds to 3780 dots per meter; 96 is
  // assumed when there is no screen.
  return static_cast<int>(std::lround(dpi / 0.0254));
}

// Any button other than right or middle, no button included, maps to left.
TMouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}

// The key flags of a mouse message: shift, control and the buttons down.
int ShiftOf(const QMouseEvent* e) {
  // Alt is not reported.
  int shift = 0;
  if (e->modifiers() & Qt::ShiftModifier) shift |= ssShift;
  if (e->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
  if (e->buttons() & Qt::LeftButton) shift |= ssLeft;
  if (e->buttons() & Qt::RightButton) shift |= ssRight;
  if (e->buttons() & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

Qt::MouseButton QtButtonOf(TMouseButton b) {
  switch (b) {
    case TMouseButton::mbRight: return Qt::RightButton;
    case TMouseButton::mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

Qt::KeyboardModifiers ModifiersOf(int shift) {
  Qt::KeyboardModifiers mods;
  if (shift & ssShift) mods |= Qt::ShiftModifier;
  if (shift & ssCtrl) mods |= Qt::ControlModifier;
  return mods;
}

}  // namespace

// ---- Canvas and bitmap ----------------------------------------------------

int TCanvas::TextWidth(const std::string& text) const {
  const QFont font = ToQFont(Font);
  // On a bitmap the image's own metrics are used, so widths match what TextOut draws there;
  // otherwise the screen's.
  const QFontMetrics m = image_ ? QFontMetrics(font, image_) : QFontMetrics(font);
  return m.horizontalAdvance(ToQString(text));
}

int TCanvas::TextHeight(const std::string& text) const {
  const QFont font = ToQFont(Font);
  const QFontMetrics m = image_ ? QFontMetrics(font, image_) : QFontMetrics(font);
  (void)text;
  // The text is not measured; every string gets the font's line height.
  return m.height();
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
  if (!image_) return;
  QPainter p(image_);
  // Right and bottom are exclusive: FillRect(0, 0, 10, 5) fills 10 by 5 pixels, because QRect's
  // corner points are inclusive.
  p.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(BrushColor));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (!image_) return;
  QPainter p(image_);
  const QFont font = ToQFont(Font);
  p.setFont(font);
  p.setPen(ToQColor(Font.Color));
  const QFontMetrics m(font, image_);
  // y is the text's top; drawText takes the baseline, hence the ascent.
  p.drawText(QPoint(x, y + m.ascent()), ToQString(text));
}

// A size below 1 becomes 1, and the image starts fully transparent, so undrawn areas show what
// lies beneath.
TBitmap::TBitmap(int width, int height)
    : image_(std::make_unique<QImage>(std::max(width, 1), std::max(height, 1),
                                      QImage::Format_ARGB32_Premultiplied)) {
  image_->setDotsPerMeterX(ScreenDotsPerMeter());
  image_->setDotsPerMeterY(ScreenDotsPerMeter());
  image_->fill(Qt::transparent);
  canvas_.image_ = image_.get();
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return image_->width(); }
int TBitmap::Height() const { return image_->height(); }

TColor TBitmap::Pixel(int x, int y) const {
  // Outside the image, or on a fully transparent pixel, the same fixed value comes back instead of
  // a color read from the image.
  if (!image_->valid(x, y)) return 0xFF000000u;
  const QRgb rgb = image_->pixel(x, y);
  if (qAlpha(rgb) == 0) return 0xFF000000u;
  return RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Checks pixels row by row and stops at the first match, so a missing color costs a full
// width-by-height scan.
bool TBitmap::HasColor(TColor color) const {
  for (int y = 0; y < image_->height(); ++y)
    for (int x = 0; x < image_->width(); ++x)
      if (Pixel(x, y) == color) return true;
  return false;
}

// ---- The widget -----------------------------------------------------------

class TLabelPaintWidget : public QWidget {
 public:
  explicit TLabelPaintWidget(TCustomLabel* label) : label_(label) { setMouseTracking(true); }
  bool painting = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    // painting tells Present not to schedule another update from inside this paint. Whatever was
    // presented last is drawn, even if Paint presented nothing this time.
    painting = true;
    RunGuarded([this] { label_->Paint(); });
    painting = false;
    if (const TBitmap* shown = label_->Shown()) {
      QPainter p(this);
      p.drawImage(QPoint(0, 0), *shown->image_);
    }
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    RunGuarded([this] { label_->SizeMessage(); });
  }

 private:
  TCustomLabel* label_;
};

// Mouse messages replace the layer's own handling of them (the double
// click included), so this filter comes after the layer's and stops them.
class TLabelMouseFilter : public QObject {
 public:
  explicit TLabelMouseFilter(TCustomLabel* label) : label_(label) {}
  TCustomLabel* label_;

  // Installed after SetWidget's TControlEventFilter, so Qt calls it first; returning true for all
  // four mouse types keeps them, double clicks included, from that filter and the widget.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: break;
      default: return false;
    }
    const auto* e = static_cast<QMouseEvent*>(event);
    const QPoint at = e->position().toPoint();
    const int shift = ShiftOf(e);
    const TMouseButton button = ButtonOf(e->button());
    // Only left and right presses, releases and double clicks reach the label; a middle-button one
    // is swallowed unreported. Moves always go through.
    const bool known = e->button() == Qt::LeftButton || e->button() == Qt::RightButton;
    RunGuarded([&] {
      switch (event->type()) {
        case QEvent::MouseMove: label_->MouseMoveMessage(shift, at.x(), at.y()); break;
        case QEvent::MouseButtonPress:
          if (known) label_->ButtonDownMessage(button, shift, at.x(), at.y());
          break;
        case QEvent::MouseButtonRelease:
          if (known) label_->ButtonUpMessage(button, shift, at.x(), at.y());
          break;
        default:
          if (known) label_->ButtonDoubleClickMessage(button, shift, at.x(), at.y());
          break;
      }
    });
    return true;
  }
};

// ---- The label ------------------------------------------------------------

TCustomLabel::TCustomLabel(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), widget_(new TLabelPaintWidget(this)) {
  // Owned by the form at the root of parent; SetWidget installs the control's filter before this
  // mouse filter.
  SetWidget(widget_);
  auto* filter = new TLabelMouseFilter(this);
  filter->setParent(widget_);
  widget_->installEventFilter(filter);
  canvas_.Font = font_;
}

TCustomLabel::~TCustomLabel() = default;

void TCustomLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  // Only a repaint is scheduled; the new value shows when Paint next runs.
  widget_->update();
}

void TCustomLabel::SetTransparent(bool value) {
  transparent_ = value;
  widget_->update();
}

void TCustomLabel::SetColor(TColor value) {
  color_ = value;
  widget_->update();
}

void TCustomLabel::SetFont(const TCharFormat& font) {
  font_ = font;
  canvas_.Font = font;
  widget_->update();
}

void TCustomLabel::Paint() {
  // A new bitmap of the control's size every time; Present frees the previous one.
  auto bitmap = std::make_unique<TBitmap>(Width(), Height());
  PaintBackground(bitmap->Canvas());
  Present(std::move(bitmap));
}

void TCustomLabel::PaintBackground(TCanvas& canvas) {
  canvas.Font = font_;
  // Transparent: the bitmap stays clear, so the parent shows through.
  if (transparent_) return;
  canvas.BrushColor = color_;
  canvas.FillRect(0, 0, Width(), Height());
}

void TCustomLabel::Present(std::unique_ptr<TBitmap> bitmap) {
  shown_ = std::move(bitmap);
  // Outside a paint an update is scheduled so the new bitmap reaches the screen.
  if (!widget_->painting) widget_->update();
}

void TCustomLabel::MouseMoveMessage(int, int, int) {}
void TCustomLabel::ButtonDownMessage(TMouseButton, int, int, int) {}
void TCustomLabel::ButtonUpMessage(TMouseButton, int, int, int) {}
void TCustomLabel::ButtonDoubleClickMessage(TMouseButton, int, int, int) {}
void TCustomLabel::SizeMessage() {}

// ---- Test input -----------------------------------------------------------

void TMouseInput::Send(TCustomLabel* label, int eventType, TMouseButton button, int x, int y,
                       int shift, bool held) {
  const auto type = static_cast<QEvent::Type>(eventType);
  QWidget* w = label->widget_;
  // A disabled widget gets nothing, as with real input.
  if (!w->isEnabled()) return;
  // Moves carry no button; the buttons held come from the shift bits.
  const Qt::MouseButton qb = type == QEvent::MouseMove ? Qt::NoButton : QtButtonOf(button);
  Qt::MouseButtons down;
  if (shift & ssLeft) down |= Qt::LeftButton;
  if (shift & ssRight) down |= Qt::RightButton;
  if (shift & ssMiddle) down |= Qt::MiddleButton;
  // Press and double click count their own button as held; release does not, since it is up by
  // then.
  if (held) down |= QtButtonOf(button);
  const QPointF at(x, y);
  QMouseEvent e(type, at, w->mapToGlobal(at), qb, down, ModifiersOf(shift));
  // Delivered at once, through the event filters, before Send returns.
  QApplication::sendEvent(w, &e);
}

void TMouseInput::Move(TCustomLabel* label, int x, int y, int shift) {
  Send(label, QEvent::MouseMove, TMouseButton::mbLeft, x, y, shift, false);
}

void TMouseInput::Press(TCustomLabel* label, TMouseButton button, int x, int y, int shift) {
  Send(label, QEvent::MouseButtonPress, button, x, y, shift, true);
}

void TMouseInput::Release(TCustomLabel* label, TMouseButton button, int x, int y, int shift) {
  Send(label, QEvent::MouseButtonRelease, button, x, y, shift, false);
}

void TMouseInput::DoubleClick(TCustomLabel* label, TMouseButton button, int x, int y, int shift) {
  Send(label, QEvent::MouseButtonDblClick, button, x, y, shift, true);
}
