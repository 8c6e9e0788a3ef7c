/*
 * Shows a caption in a clickable label widget whose click fires OnClick; text changes reach the
 * widget through ApplyText.
 */
#include "platform/vcl/Label.h"

#include "platform/vcl/qt/QtClickLabel.h"
#include "platform/vcl/qt/QtText.h"

TLabel::TLabel(TWinControl* parent, const std::string& name, const std::string& caption)
    : TControl(FormOf(parent), parent, name) {
  auto* widget = new TClickLabel;
  widget->clicked = [this] { Fire(OnClick); };
  label_ = widget;
  // Plain text keeps a caption from ever being read as rich-text markup.
  label_->setTextFormat(Qt::PlainText);
  SetWidget(label_);
  SetText(caption);
}

void TLabel::SetWordWrap(bool value) { label_->setWordWrap(value); }

void TLabel::ApplyText() { label_->setText(ToQString(text_)); }
