/*
 * Upper-cases CP1251 text through a 256-entry table built while compiling, and compares texts byte
 * by byte through that table, so two bytes match when they share an uppercase.
 */
#include "platform/text/AnsiCase.h"

#include <array>

namespace {

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  // Every byte starts as itself, so digits, signs and capitals are left as they are.
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 0x20);
  for (int c = 0xE0; c <= 0xFF; ++c) t[c] = static_cast<unsigned char>(c - 0x20);  // а..я
  // Small letters of the upper half and their capitals.
  constexpr unsigned char pairs[][2] = {{0x90, 0x80}, {0x83, 0x81}, {0x9A, 0x8A}, {0x9C, 0x8C},
                                        {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1},
                                        {0xBC, 0xA3}, {0xB4, 0xA5}, {0xB8, 0xA8}, {0xBA, 0xAA},
                                        {0xBF, 0xAF}, {0xB3, 0xB2}, {0xBE, 0xBD}};
  // Applied last, so these entries override what the loops above set.
  for (const auto& p : pairs) t[p[0]] = p[1];
  return t;
}

constexpr auto kUpper = MakeUpperTable();

}  // namespace

char AnsiUpCaseChar(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

std::string AnsiUpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AnsiUpCaseChar(c);
  return out;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
  // Each byte folds to exactly one byte, so texts of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (kUpper[static_cast<unsigned char>(a[i])] != kUpper[static_cast<unsigned char>(b[i])])
      return false;
  return true;
}
