/*
 * Exercises the checked number parsers: IsBadNumber's character test, and the integer and float
 * conversions that report a bad text and fall back to a default. It also covers the field readers
 * built on them and the conversions that read a point. The fixture's env collects every reported
 * message in Lines(). Each test clears Lines() and compares it with the two lines BadNumberLines
 * builds: an error, then a warning naming the context, the text and the default as shown. An empty
 * text gives the default without any line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/qx_MessageTarget.h"
#include "common/qx_ValTypesProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "support/TestSupport.h"

namespace {

// The two lines a bad number leaves in the message window.
std::vector<TRecordedMessage> BadNumberLines(const std::string& context, const std::string& text,
                                             const std::string& shownDefault) {
  // The default is passed as text because each test states how the converter shows it, e.g. "5"
  // for an integer or "1,5" for 1.5L.
  return {
      {"["_cp + context + "] Невозможно преобразование строки \""_cp + text + "\" в число!"_cp,
       MSG_ERROR, false},
      {"["_cp + context + "] Автозамена строки \""_cp + text + "\" на \""_cp + shownDefault +
           "\" - значение по умолчанию!"_cp,
       MSG_WARNING, false},
  };
}

class ValTypesProc : public ::testing::Test {
 protected:
  // A fresh fixture, and so a fresh env, is built for each TEST_F, so Lines() starts empty in
  // every test.
  TScriptedEnvironment env;
  std::vector<TRecordedMessage>& Lines() { return env.Messages.Lines; }
};

}  // namespace

// In these cases kinds 1 and 2 accept only digits with an optional leading minus, and kind 2 also
// accepts one inner point with digits on both sides. An empty text is bad for every kind. Other
// kinds skip the letter check but still reject a misplaced point or minus, as in "a-b".
TEST(IsBadNumber, Rules) {
  struct Case {
    const char* text;
    int kind;
    bool bad;
  } cases[] = {
      {"", 1, true},      {"", 2, true},
      {"", 3, true},      {"-", 1, false},
      {"-5", 1, false},   {"007", 1, false},
      {"12", 2, false},   {"-1.5", 2, false},
      {"0.25", 2, false}, {"-1.5", 1, true},
      {"1.", 2, true},    {".5", 2, true},
      {".", 2, true},     {"1-2", 1, true},
      {"5-", 2, true},    {"--5", 1, true},
      {"1.2.3", 2, true}, {"+5", 1, true},
      {"+5", 2, true},    {"1,5", 2, true},
      {" 5", 1, true},    {"12a", 1, true},
      {"1e3", 2, true},   {"abc", 3, false},  // other kinds skip the character check
      {"a-b", 3, true},   {".a", 0, true},
      {"a.b-", 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsBadNumber(c.text, c.kind), c.bad) << "\"" << c.text << "\" kind " << c.kind;
}

TEST_F(ValTypesProc, StrToIntCheckedConverts) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"12", 12},
      {" 1 2 ", 12},
      {"-5", -5},
      {"007", 7},
      {" 2147483647 ", 2147483647},
      {"- 2147483648", -2147483647 - 1},
  };
  // Blanks anywhere are dropped before converting, so " 1 2 " gives 12 and "- 2147483648" reaches
  // the lowest 32-bit value. That value is written -2147483647 - 1 because the literal 2147483648
  // does not fit an int.
  for (const auto& c : cases) EXPECT_EQ(StrToIntChecked(c.text, 99, "CSG"), c.value) << c.text;
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, StrToIntCheckedReportsAndGivesTheDefault) {
  // "1.5" and "+5" fail the integer character check, and "   " is reported although it holds no
  // digits, unlike the silent empty text.
  for (const char* text : {"abc", "1.5", "+5", "1-2", "0x10", "   "}) {
    Lines().clear();
    EXPECT_EQ(StrToIntChecked(text, 5, "CSG"), 5) << text;
    EXPECT_EQ(Lines(), BadNumberLines("CSG", text, "5")) << text;
  }
  Lines().clear();
  // The context goes into both lines as given, and a negative default is shown with its sign.
  EXPECT_EQ(StrToIntChecked("x", -3, "Пресет"_cp), -3);
  EXPECT_EQ(Lines(), BadNumberLines("Пресет"_cp, "x", "-3"));
}

TEST_F(ValTypesProc, StrToIntCheckedEmptyIsSilent) {
  EXPECT_EQ(StrToIntChecked("", 7, "CSG"), 7);
  EXPECT_TRUE(Lines().empty());
}

// Values outside 32 bits are reported, not wrapped. StrToIntChecked reports the text as given,
// blanks included, while GetFieldInt reports the field it cut out. The field column has no blanks
// because a field keeps its blanks, which would make it bad for another reason.
TEST_F(ValTypesProc, IntegersBeyondThirtyTwoBitsAreBadNumbers) {
  struct Case {
    const char* text;
    const char* field;  // the same digits as a field, blanks removed
  } cases[] = {
      {"2147483648", "2147483648"},
      {"-2147483649", "-2147483649"},
      {"99 999 999 999", "99999999999"},
      {"00000000004294967296", "00000000004294967296"},
  };
  for (const auto& c : cases) {
    Lines().clear();
    EXPECT_EQ(StrToIntChecked(c.text, 1, "CSG"), 1) << c.text;
    EXPECT_EQ(Lines(), BadNumberLines("CSG", c.text, "1")) << c.text;
    Lines().clear();
    EXPECT_EQ(GetFieldInt(std::string("x;") + c.field, 2, ';', 4, "CSG"), 4) << c.text;
    EXPECT_EQ(Lines(), BadNumberLines("CSG", c.field, "4")) << c.text;
  }
  // The edges themselves are numbers, leading zeros or not.
  Lines().clear();
  // Leading zeros do not count toward the range, so 14 characters still give -2147483648.
  EXPECT_EQ(StrToIntChecked("-0002147483648", 1, "CSG"), -2147483647 - 1);
  EXPECT_EQ(GetFieldInt("x;002147483647", 2, ';', 4, "CSG"), 2147483647);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, ALoneMinusPassesTheCheckAndFailsInTheConversion) {
  try {
    // A lone minus passes the kind-1 check, so nothing is reported, and the conversion's
    // EConvertError reaches the caller instead of the default.
    StrToIntChecked("-", 1, "CSG");
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'-' is not a valid integer value");
  }
  EXPECT_THROW(GetFieldInt("x;-", 2, ';', 1, "CSG"), EConvertError);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, GetFieldIntConverts) {
  EXPECT_EQ(GetFieldInt("a b 7", 3, ' ', 0, "BSP"), 7);
  EXPECT_EQ(GetFieldInt("-4;x", 1, ';', 0, "BSP"), -4);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, GetFieldIntReportsTheField) {
  struct Case {
    const char* line;
    int n;
    char sep;
    const char* field;
  } cases[] = {
      {"a b 7", 4, ' ', ""},  // no such field: reported, unlike an empty StrToIntChecked
      {"a b 7", 0, ' ', ""},  {"a b x", 3, ' ', "x"},
      {"1; 2", 2, ';', " 2"},  // blanks are not removed from a field
      {"1;;3", 2, ';', ""},
  };
  // Field 0, or a field past the last one, gives the empty text. That is reported here, unlike an
  // empty StrToIntChecked text.
  for (const auto& c : cases) {
    Lines().clear();
    EXPECT_EQ(GetFieldInt(c.line, c.n, c.sep, 9, "BSP"), 9) << c.line << " #" << c.n;
    EXPECT_EQ(Lines(), BadNumberLines("BSP", c.field, "9")) << c.line << " #" << c.n;
  }
}

TEST_F(ValTypesProc, StrToFloatCheckedConverts) {
  struct Case {
    const char* text;
    Extended value;
  } cases[] = {
      {"1,5", 1.5L}, {"-0,25", -0.25L}, {" 2,5E1 ", 25.0L}, {"3", 3.0L}, {"1e-3", 0.001L},
  };
  // A comma is the decimal mark, so "1,5" is 1.5 while a point fails in the next test. Exponents
  // are read in either case.
  for (const auto& c : cases) EXPECT_EQ(StrToFloatChecked(c.text, "RAD", 7), c.value) << c.text;
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, StrToFloatCheckedReportsWithTheDefaultInGeneralForm) {
  struct Case {
    const char* text;
    Extended def;
    const char* shown;
  } cases[] = {
      {"1.5", 0.5L, "0,5"},
      {"abc", 2.0L, "2"},
      {"1,5,5", -1.25L, "-1,25"},
      {" ", 1e20L, "1E20"},
      {"1e", 1e-7L, "1E-7"},
      {"1E6000", 0.0L, "0"},
      // Beyond what the controls hold.
      {"1e400", 3.0L, "3"},
      {"-1e309", 3.0L, "3"},
  };
  // The default is shown in general form with a comma and an uppercase E, e.g. 1e20L as "1E20" and
  // -1.25L as "-1,25". Too large a value such as "1e400" is treated like an unreadable text.
  for (const auto& c : cases) {
    Lines().clear();
    EXPECT_EQ(StrToFloatChecked(c.text, "RAD", c.def), c.def) << c.text;
    EXPECT_EQ(Lines(), BadNumberLines("RAD", c.text, c.shown)) << c.text;
  }
}

TEST_F(ValTypesProc, StrToFloatCheckedEmptyIsSilent) {
  EXPECT_EQ(StrToFloatChecked("", "RAD", 4.5L), 4.5L);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, GetFieldFloat) {
  EXPECT_EQ(GetFieldFloat("x;0,25;y", 2, ';', 1, "VIS"), 0.25L);
  // A missing field is the empty text, which gives the default silently.
  EXPECT_EQ(GetFieldFloat("x;0,25;y", 5, ';', 1.5L, "VIS"), 1.5L);
  EXPECT_TRUE(Lines().empty());
  // With a point the field fails, and the default 1.5 is shown as "1,5".
  EXPECT_EQ(GetFieldFloat("x;0.25;y", 2, ';', 1.5L, "VIS"), 1.5L);
  EXPECT_EQ(Lines(), BadNumberLines("VIS", "0.25", "1,5"));
}

TEST_F(ValTypesProc, StrToFloatDotReadsAPoint) {
  EXPECT_EQ(StrToFloatDot("0.25"), 0.25L);
  EXPECT_EQ(StrToFloatDot("-1.5e2"), -150.0L);
  EXPECT_EQ(StrToFloatDot("1,5"), 1.5L);
  // StrToFloatDot throws EConvertError instead of reporting, even for the empty text, and writes
  // no line.
  for (const char* text : {"1.2.3", "abc", "", "1.5.", "0x1"})
    EXPECT_THROW(StrToFloatDot(text), EConvertError) << text;
  EXPECT_TRUE(Lines().empty());
}

TEST_F(ValTypesProc, StrToFloatDotCheckedReadsEitherMarkAndReportsTheTextAsGiven) {
  struct Case {
    const char* text;
    Extended value;
    bool bad;
  } cases[] = {
      {"1.5", 1.5L, false},    {"1,5", 1.5L, false}, {" -0.25 ", -0.25L, false},
      {"2.5E1", 25.0L, false}, {"", 9.0L, false},    {"1.5.5", 9.0L, true},
      {"1,5.5", 9.0L, true},   {"abc", 9.0L, true},
  };
  for (const auto& c : cases) {
    Lines().clear();
    // Either mark reads alone, but repeating or mixing them fails. The reported text is the
    // caller's own, not one with its mark changed.
    EXPECT_EQ(StrToFloatDotChecked(c.text, "RAD", 9), c.value) << c.text;
    EXPECT_EQ(Lines(), c.bad ? BadNumberLines("RAD", c.text, "9") : std::vector<TRecordedMessage>{})
        << c.text;
  }
}

TEST_F(ValTypesProc, StrToIntOrDefaultReportsWhatDoesNotConvert) {
  EXPECT_EQ(StrToIntOrDefault(" 1 2 ", 5, "RAD"), 12);
  EXPECT_EQ(StrToIntOrDefault("", 5, "RAD"), 5);
  EXPECT_TRUE(Lines().empty());
  // StrToIntOrDefault reports instead of throwing. "-", which StrToIntChecked lets through to an
  // EConvertError, and values beyond 32 bits all give the default and the two lines.
  for (const char* text : {"88888888883", "-2147483649", "-", "abc"}) {
    Lines().clear();
    EXPECT_EQ(StrToIntOrDefault(text, 5, "RAD"), 5) << text;
    EXPECT_EQ(Lines(), BadNumberLines("RAD", text, "5")) << text;
  }
}
