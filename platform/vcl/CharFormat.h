#pragma once
// The character format of rich text, as the font dialog, the rich-text edit
// and the RTF codec share it. Plain C++: the codec has no Qt.
#include <string>

#include "platform/vcl/Graphics.h"

// A colour of red, green and blue (0..255 each) as TColor.
constexpr TColor RgbColor(int r, int g, int b) {
  return TColor(r & 0xFF) | TColor(g & 0xFF) << 8 | TColor(b & 0xFF) << 16;
}

// Character sets of the platform's fonts.
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int RUSSIAN_CHARSET = 204;

// Pitch of a font: the platform's values.
inline constexpr int DEFAULT_PITCH = 0;
inline constexpr int FIXED_PITCH = 1;
inline constexpr int VARIABLE_PITCH = 2;

struct TCharFormat {
  std::string FontName = "Arial";  // CP1251
  int Size = 8;                    // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = clBlack;  // an RGB colour, never a system colour
  int Charset = RUSSIAN_CHARSET;
  int Pitch = DEFAULT_PITCH;
  bool operator==(const TCharFormat&) const = default;
};
