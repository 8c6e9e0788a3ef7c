/*
 * Converts a TColor to a QColor. A value with the high bit set names a palette entry by its low
 * byte, and an unlisted entry gives WindowText.
 */
#pragma once
// Colours at the widget boundary (inside the layer only).
#include <QApplication>
#include <QColor>
#include <QPalette>

#include "platform/vcl/Graphics.h"

inline QColor ToQColor(TColor color) {
  if (color & 0x80000000u) {
    const QPalette pal = QApplication::palette();
    switch (color & 0xFF) {
      case 5: return pal.color(QPalette::Base);
      case 8: return pal.color(QPalette::WindowText);
      case 13: return pal.color(QPalette::Highlight);
      case 14: return pal.color(QPalette::HighlightedText);
      case 15: return pal.color(QPalette::Button);
      case 17: return pal.color(QPalette::Disabled, QPalette::WindowText);
      case 18: return pal.color(QPalette::ButtonText);
      case 26: return pal.color(QPalette::Link);
      default: return pal.color(QPalette::WindowText);
    }
  }
  // Any other value holds red, green and blue in its three low bytes: 0x00FF8000 gives red 0x00,
  // green 0x80 and blue 0xFF.
  return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
