/*
 * Decides whether a group name holds a character the editor refuses: any of a fixed set of
 * punctuation marks and the blank, or a Russian letter.
 */
#include "shell/wads/WadGroupName.h"

#include <string_view>

namespace {

constexpr std::string_view kRefusedPunctuation = "!@#$%^&*()+=\\|,.\"<>/?`~[]{};: ";

// Code page 1251: Ё, ё and the block А..я.
bool IsRussianLetter(unsigned char c) { return c == 0xA8 || c == 0xB8 || c >= 0xC0; }

}  // namespace

bool HasRefusedGroupChar(const std::string& name) {
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    // The first refused character ends the scan; an empty name gives false.
    if (IsRussianLetter(c) || kRefusedPunctuation.find(ch) != std::string_view::npos) return true;
  }
  return false;
}
