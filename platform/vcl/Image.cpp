/*
 * Shows a picture, centred, in a clickable label widget whose click fires OnClick; the pixmap is
 * kept only by the label, so Empty reads it back from there.
 */
#include "platform/vcl/Image.h"

#include "platform/vcl/qt/QtClickLabel.h"
#include "platform/vcl/qt/QtGlyph.h"

TImage::TImage(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name) {
  auto* widget = new TClickLabel;
  widget->clicked = [this] { Fire(OnClick); };
  label_ = widget;
  label_->setAlignment(Qt::AlignCenter);
  SetWidget(label_);
}

bool TImage::LoadPicture(const std::string& source) {
  const QPixmap pixmap = LoadPixmap(source);
  // A null pixmap from an unreadable source also clears the picture shown.
  label_->setPixmap(pixmap);
  return !pixmap.isNull();
}

bool TImage::Empty() const { return label_->pixmap().isNull(); }

void TImage::SetStretch(bool value) { label_->setScaledContents(value); }
