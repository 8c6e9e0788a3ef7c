#pragma once
// A control's character format as a Qt font (inside the layer only); a size
// of 0 or less stands for 8 points.
#include <QFont>

#include "platform/vcl/CharFormat.h"
#include "platform/vcl/qt/QtText.h"

inline QFont ToQFont(const TCharFormat& f) {
  QFont font(ToQString(f.FontName));
  font.setPointSize(f.Size > 0 ? f.Size : 8);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStrikeOut(f.StrikeOut);
  return font;
}
