/*
 * Folds case one byte at a time by fixed ranges; a byte outside them comes back unchanged.
 */
#include "common/qx_StrCase.h"

char OemUpCaseChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xA0 && b <= 0xAF)) return static_cast<char>(b - 0x20);
  // This lower range is not adjacent to the first, so it takes a larger offset: 0xE5 - 0x50 =
  // 0x95.
  if (b >= 0xE0 && b <= 0xEF) return static_cast<char>(b - 0x50);
  return c;
}

std::string OemUpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = OemUpCaseChar(c);
  return out;
}

char OemLoCaseChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 0x80 && b <= 0x8F)) return static_cast<char>(b + 0x20);
  if (b >= 0x90 && b <= 0x9F) return static_cast<char>(b + 0x50);
  return c;
}

std::string OemLowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = OemLoCaseChar(c);
  return out;
}
