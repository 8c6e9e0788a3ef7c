/*
 * Tests the number conversions against the framework's rules. StrToInt reads decimal or hex (with
 * $ or 0x) within 32 bits. StrToFloat reads reals with a comma as the decimal mark. FloatToStr
 * writes a general format of at most 15 significant digits, switching to an exponent at the ends
 * of the range, and FloatToStrDot writes the same with a point. The tables are shared with
 * ExpectConversionsIgnoreLocale, which the last two tests run under the C locale and under one
 * that writes a comma, to show the results do not depend on the process locale.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text/Exception.h"
#include "platform/text/NumberText.h"

namespace {

struct IntCase {
  const char* text;
  int value;
};

struct FloatCase {
  const char* text;
  Extended value;
};

struct ToStrCase {
  Extended value;
  const char* text;
};

// Leading spaces and zeros are taken. Hex is read as a 32-bit pattern, so $FFFFFFFF gives -1 and
// $80000000 gives the minimum, while decimal beyond the 32-bit range is refused.
const IntCase kGoodInts[] = {
    {"0", 0},
    {"12", 12},
    {"   12", 12},
    {"+7", 7},
    {"-7", -7},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"$1F", 31},
    {"0x1f", 31},
    {"0X1F", 31},
    {"-$10", -16},
    {"$7FFFFFFF", 2147483647},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
};

// Trailing spaces, decimal marks, exponents, a sign after a hex prefix and hex wider than 32 bits
// are all refused, as is the empty string.
const char* const kBadInts[] = {
    "",    " ",   "-",   "+",    "12 ",        "1 2",         "1.5",
    "1,5", "abc", "--1", "+-1",  "2147483648", "-2147483649", "99999999999999999999",
    "$",   "0x",  "$G",  "0x-1", "$100000000", "1e3",         "12abc",
};

// Spaces may stand on both sides, and either side of the comma may be empty. An exponent too small
// gives 0, while one too large (the 1E6000 in kBadFloats) is a failure.
const FloatCase kGoodFloats[] = {
    {"0", 0.0L},         {"1,5", 1.5L},
    {"  -1,5  ", -1.5L}, {"+2", 2.0L},
    {",5", 0.5L},        {"5,", 5.0L},
    {"007,25", 7.25L},   {"1E3", 1000.0L},
    {"1,5e-3", 0.0015L}, {"2e+2", 200.0L},
    {"-2,5E1", -25.0L},  {"1e-6000", 0.0L},  // below the range: zero, not a failure
};

const char* const kBadFloats[] = {
    "",     " ",     "1.5",  "1,5,5", "abc", "1e",  "1e+", ",",      "-",      "1 5",
    "1,5x", "1 000", "0x10", "$10",   "inf", "nan", "e5",  "1,5 e3", "1E6000", "-1E6000",
};

const ToStrCase kFloatTexts[] = {
    {0.0L, "0"},
    {1.0L, "1"},
    {-1.5L, "-1,5"},
    {0.1L, "0,1"},
    {0.1, "0,1"},  // the double nearest 0.1 still prints as 0,1
    {1234.5L, "1234,5"},
    {100.0L, "100"},
    {1.0L / 3, "0,333333333333333"},
    {2.0L / 3, "0,666666666666667"},
    {1.23456789012345678L, "1,23456789012346"},
    {123456789012345.0L, "123456789012345"},
    {999999999999999.0L, "999999999999999"},
    {999999999999999.5L, "1E15"},  // rounding to 15 digits carries into the exponent
    {1e15L, "1E15"},
    {1e20L, "1E20"},
    {1.5e20L, "1,5E20"},
    {-2.5e300L, "-2,5E300"},
    {1e-5L, "0,00001"},
    {0.000012345L, "0,000012345"},
    {1e-6L, "1E-6"},
    {1e-7L, "1E-7"},
    {-1.25e-7L, "-1,25E-7"},
    {std::numeric_limits<Extended>::infinity(), "INF"},
    {-std::numeric_limits<Extended>::infinity(), "-INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
};

// Sets a locale for one test and restores the previous one.
class TLocaleGuard {
 public:
  // The name is copied because the string setlocale returns may be overwritten by the next call.
  TLocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
  ~TLocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
  // Returns false when the locale is not installed, leaving the current one in place.
  bool Set(const char* name) { return std::setlocale(LC_ALL, name) != nullptr; }

 private:
  std::string saved_;
};

void ExpectConversionsIgnoreLocale() {
  for (const auto& c : kGoodFloats) {
    // Starting at -99 shows a success that never wrote the value, since several expected values
    // are 0.
    Extended v = -99;
    EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  for (const char* text : kBadFloats) {
    Extended v = 0;
    EXPECT_FALSE(TryStrToFloat(text, v)) << text;
  }
  // FloatToStr must give the exact text in every locale, and FloatToStrDot must never contain a
  // comma.
  for (const auto& c : kFloatTexts) EXPECT_EQ(FloatToStr(c.value), c.text);
  for (const auto& c : kFloatTexts)
    EXPECT_EQ(FloatToStrDot(c.value).find(','), std::string::npos) << c.text;
}

}  // namespace

TEST(NumberText, StrToIntReadsDecimalAndHex) {
  for (const auto& c : kGoodInts) {
    // Wrapping the comparison in EXPECT_NO_THROW turns a thrown error into a failure for that
    // case, and the loop goes on.
    EXPECT_NO_THROW(EXPECT_EQ(StrToInt(c.text), c.value) << c.text) << c.text;
  }
}

TEST(NumberText, StrToIntRefusesWithTheFrameworkText) {
  for (const char* text : kBadInts) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      // The message quotes the input exactly as given, empty or not.
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(NumberText, StrToFloatReadsCommaSeparatedReals) {
  for (const auto& c : kGoodFloats) {
    Extended v = -99;
    EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_NO_THROW(EXPECT_EQ(StrToFloat(c.text), c.value) << c.text) << c.text;
  }
}

TEST(NumberText, StrToFloatRefusesWithTheFrameworkText) {
  for (const char* text : kBadFloats) {
    Extended v = 0;
    EXPECT_FALSE(TryStrToFloat(text, v)) << text;
    try {
      StrToFloat(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(NumberText, FloatToStrGeneralFormat) {
  for (const auto& c : kFloatTexts) EXPECT_EQ(FloatToStr(c.value), c.text);
  // Negative zero prints without its sign.
  EXPECT_EQ(FloatToStr(-0.0L), "0");
}

TEST(NumberText, FloatToStrDotWritesThePointTheToolsRead) {
  for (const auto& c : kFloatTexts) {
    std::string text = c.text;
    // The dot form must equal the comma form with its comma replaced; INF and NAN have no comma
    // and stay as they are.
    std::replace(text.begin(), text.end(), ',', '.');
    EXPECT_EQ(FloatToStrDot(c.value), text);
  }
}

TEST(NumberText, FloatToStrReadsBack) {
  for (const Extended v : {0.5L, -123.25L, 1e20L, 3.75e-9L, 42.0L}) {
    // These values have few enough digits to survive the 15-digit format exactly.
    EXPECT_EQ(StrToFloat(FloatToStr(v)), v) << FloatToStr(v);
  }
}

TEST(NumberText, IntToStr) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
  EXPECT_EQ(IntToStr(1234567890123LL), "1234567890123");
}

TEST(NumberText, CommaHoldsUnderTheCLocale) {
  TLocaleGuard guard;
  ASSERT_TRUE(guard.Set("C"));
  ExpectConversionsIgnoreLocale();
}

TEST(NumberText, CommaHoldsUnderALocaleThatWritesAComma) {
  TLocaleGuard guard;
  bool found = false;
  // Installed locale names differ between systems, so the first of these that sets and really uses
  // a comma is taken.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "ru_RU.UTF-8", "ru_RU.utf8",
                           "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if (guard.Set(name) && std::string(std::localeconv()->decimal_point) == ",") {
      found = true;
      break;
    }
  }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ExpectConversionsIgnoreLocale();
}
