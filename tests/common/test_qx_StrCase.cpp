/*
 * Checks the single-byte case folding done by OemUpCaseChar and OemLoCaseChar, and the string
 * versions OemUpperCase and OemLowerCase. The table pins the edges of every range that folds. A
 * sweep over all 256 bytes checks that folding is idempotent and that the two directions undo each
 * other. A few texts check that strings are mapped byte by byte, with their length kept.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/qx_StrCase.h"

namespace {

// One expected row: the input byte and what upper- and lower-casing must give. The fields are
// unsigned so that rows above 0x7F compare as plain numbers.
struct CharCase {
  unsigned char in, up, lo;
};

// The edges of every folded range and their neighbours.
constexpr CharCase kCharCases[] = {
    {0x00, 0x00, 0x00}, {0x40, 0x40, 0x40}, {0x41, 0x41, 0x61}, {0x5A, 0x5A, 0x7A},
    {0x5B, 0x5B, 0x5B}, {0x60, 0x60, 0x60}, {0x61, 0x41, 0x61}, {0x7A, 0x5A, 0x7A},
    {0x7B, 0x7B, 0x7B}, {0x7F, 0x7F, 0x7F}, {0x80, 0x80, 0xA0}, {0x8F, 0x8F, 0xAF},
    {0x90, 0x90, 0xE0}, {0x9F, 0x9F, 0xEF}, {0xA0, 0x80, 0xA0}, {0xAF, 0x8F, 0xAF},
    {0xB0, 0xB0, 0xB0}, {0xDF, 0xDF, 0xDF}, {0xE0, 0x90, 0xE0}, {0xEF, 0x9F, 0xEF},
    {0xF0, 0xF0, 0xF0}, {0xF1, 0xF1, 0xF1}, {0xFF, 0xFF, 0xFF},
};

}  // namespace

TEST(OemCase, FoldsTheEdgesOfEachRange) {
  for (const auto& c : kCharCases) {
    const char in = static_cast<char>(c.in);
    // The result is cast to unsigned char because a plain char may be signed, and then 0xA0 would
    // not equal the row's 160. Printing the input byte in hex names the failing row.
    EXPECT_EQ(static_cast<unsigned char>(OemUpCaseChar(in)), c.up) << std::hex << int(c.in);
    EXPECT_EQ(static_cast<unsigned char>(OemLoCaseChar(in)), c.lo) << std::hex << int(c.in);
  }
}

TEST(OemCase, UpperAndLowerAreInverseOnTheFoldedLetters) {
  int raised = 0, lowered = 0;
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const char up = OemUpCaseChar(c);
    const char lo = OemLoCaseChar(c);
    // Folding twice changes nothing, e.g. 0x41 goes up to 0x41 and 0x61 goes down to 0x61.
    EXPECT_EQ(OemUpCaseChar(up), up) << b;
    EXPECT_EQ(OemLoCaseChar(lo), lo) << b;
    if (up != c) {
      ++raised;
      // A byte that upper-casing moves must come back under lower-casing: 0xA0 goes up to 0x80,
      // and 0x80 goes down to 0xA0 again.
      EXPECT_EQ(OemLoCaseChar(up), c) << b;
    }
    if (lo != c) {
      ++lowered;
      EXPECT_EQ(OemUpCaseChar(lo), c) << b;
    }
  }
  // 26 Latin letters and 32 Russian ones fold either way; nothing else does.
  EXPECT_EQ(raised, 58);
  EXPECT_EQ(lowered, 58);
}

TEST(OemCase, TextsKeepTheirLengthAndEveryByte) {
  struct Case {
    std::string in, up, lo;
  } cases[] = {
      {"", "", ""},
      {"abcxyz", "ABCXYZ", "abcxyz"},
      {"hlcsg.EXE -x 1", "HLCSG.EXE -X 1", "hlcsg.exe -x 1"},
      {"\xA0\xAF\xE0\xEF", "\x80\x8F\x90\x9F", "\xA0\xAF\xE0\xEF"},
      {"\x80\x8F\x90\x9F", "\x80\x8F\x90\x9F", "\xA0\xAF\xE0\xEF"},
      {"\xF0\xF1", "\xF0\xF1", "\xF0\xF1"},
      {std::string("a\0b", 3), std::string("A\0B", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OemUpperCase(c.in), c.up) << c.in;
    EXPECT_EQ(OemLowerCase(c.in), c.lo) << c.in;
  }
}
