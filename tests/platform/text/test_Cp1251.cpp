/*
 * Checks the conversions between the CP1251 code page and UTF-8 and UTF-16. Every nonzero byte
 * must survive both round trips, and the listed characters must map as shown. Text the code page
 * cannot hold, or malformed input, must be refused. The _cp literal must yield the code-page bytes
 * at compile time.
 */
#include <gtest/gtest.h>

#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"

TEST(Cp1251, EveryByteRoundTripsThroughUtf8AndUtf16) {
  std::string all;
  // Every byte value from 1 to 255 goes through both conversions and must come back unchanged.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string back;
  ASSERT_TRUE(TryUtf8ToCp1251(Cp1251ToUtf8(all), back));
  EXPECT_EQ(back, all);
  ASSERT_TRUE(TryUtf16ToCp1251(Cp1251ToUtf16(all), back));
  EXPECT_EQ(back, all);
}

TEST(Cp1251, KnownCharacters) {
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8\xB9"),
            "Ая"
            "Ёё№");
  EXPECT_EQ(Cp1251ToUtf16("\x88"), u"\u20AC");
}

TEST(Cp1251, RefusesWhatTheCodePageCannotHold) {
  struct Case {
    const char* utf8;
  } cases[] = {
      {"日本"}, {"ä"}, {"\xFF"}, {"\xC3"}, {"\xC0\x80"}, {"a\xE2\x82"},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    EXPECT_FALSE(TryUtf8ToCp1251(c.utf8, out)) << c.utf8;
    // A failed Try call leaves its output as it was, while the throwing form raises ECodePageError
    // for the same input.
    EXPECT_EQ(out, "untouched");
    EXPECT_THROW(Utf8ToCp1251(c.utf8), ECodePageError);
  }
  std::string out;
  // A lone surrogate is refused on the UTF-16 side as well.
  EXPECT_FALSE(TryUtf16ToCp1251(u"\xD800", out));
}

TEST(CpLiteral, ConvertsAtCompileTime) {
  EXPECT_EQ("Ошибка: "_cp, "\xCE\xF8\xE8\xE1\xEA\xE0\x3A\x20");
  EXPECT_EQ("abc"_cp, "abc");
  EXPECT_EQ(""_cp, "");
  EXPECT_EQ("Ёё«»—"_cp, "\xA8\xB8\xAB\xBB\x97");
  // Each of the six Cyrillic letters becomes one byte, and the size is already known at compile
  // time.
  static_assert(cpliteral::kConverted<"Дрован">.size() == 6);
}
