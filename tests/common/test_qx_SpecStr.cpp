/*
 * Tests the string helpers used on command lines and settings lines: byte-folding comparison,
 * cutting at a character, removing and collapsing pad runs, repeated text replacement, replacement
 * inside quotes, separator fields, wrapping and single-character edits. Each test runs a table of
 * inputs against the expected output and prints the input on failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/qx_SpecStr.h"
#include "platform/text/CpLiteral.h"

TEST(SameTextOem, ComparesFoldedBytes) {
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {"hlcsg.EXE", "HLCSG.exe", true},
      {"abc", "abc ", false},
      {"", "", true},
      {"", " ", false},
      {"\xA0\xE0", "\x80\x90", true},  // а р, А Р in code page 866
      {"\xF0", "\xF1", false},         // Ё and ё are not folded
      // CP1251 text folds by the same bytes: not as Russian, but alike on both sides.
      {"Карта"_cp, "Карта"_cp, true},
      {"карта"_cp, "КАРТА"_cp, false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameTextOem(c.a, c.b), c.same) << c.a << "|" << c.b;
}

TEST(CopyAroundChar, CutsAtTheFirstOccurrence) {
  struct Case {
    std::string s;
    char ch;
    std::string before, after;
  } cases[] = {
      {"Map Path=C:\\maps", '=', "Map Path", "C:\\maps"},
      {"key=a=b", '=', "key", "a=b"},
      {"key=", '=', "key", ""},
      {"=x", '=', "", "x"},
      {"name", '.', "name", "name"},
      {"name.ext.bak", '.', "name", "ext.bak"},
      {"", '=', "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyBeforeChar(c.s, c.ch), c.before) << c.s;
    EXPECT_EQ(CopyAfterChar(c.s, std::string(1, c.ch)), c.after) << c.s;
  }
}

// Either the pattern matches the start of the name without regard to case, or it matches after one
// skipped leading character. "_RADchop" passes by skipping "_". "_RADtexchop" fails because
// "RADtex" differs from "RADcho". In "xRADcho" only six characters are left after the skip, one
// short of the pattern.
TEST(MatchNameLoose, AllowsOneExtraLeadingCharacter) {
  struct Case {
    std::string name, pattern;
    bool match;
  } cases[] = {
      {"TGroupBox", "TGr", true},
      {"TPanel", "TPag", false},
      {"TPanel", "TPan", true},
      {"tgroupbox", "TGR", true},
      {"_RADchop", "RADchop", true},
      {"RADchop", "RADchop", true},
      {"_RADtexchop", "RADchop", false},
      {"RAD", "RADchop", false},  // pattern longer than the name
      {"RADchoX", "RADchop", false},
      // The last pattern position may not look past the end of the name.
      {"xRADcho", "RADchop", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchNameLoose(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

// Every pad run touching an anchor on either side is removed; pads that touch no anchor, like the
// leading space of " a = ", stay.
TEST(UnpadAround, DeletesPadsNextToEveryAnchor) {
  struct Case {
    std::string s, expected;
  } cases[] = {
      {"A  =  B", "A=B"}, {"a = b = c", "a=b=c"}, {"  = x", "=x"},
      {"x =   ", "x="},   {"a  b  c", "a  b  c"},  // no anchor: unchanged
      {"=", "="},         {" a = ", " a="},        // pads away from an anchor stay
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UnpadAround(c.s, '=', ' '), c.expected) << c.s;
}

// The leading run is removed entirely and every later run shrinks to one character, so "  a   b  "
// becomes "a b ", keeping one trailing space.
TEST(CollapseRepeatedChar, DropsTheLeadingRunAndKeepsOneOfTheOthers) {
  struct Case {
    std::string s, expected;
  } cases[] = {
      {"  a   b  ", "a b "}, {"", ""},         {"   ", ""}, {" ", ""}, {"a", "a"},
      {"a b", "a b"},        {"ab   ", "ab "},
  };
  for (const auto& c : cases) EXPECT_EQ(CollapseRepeatedChar(c.s, ' '), c.expected) << c.s;
}

// Only a run at the very end is removed: "x; " stays as it is because its last character is a
// space, not ';'.
TEST(TrimRightChar, DropsOnlyTheTrailingRun) {
  struct Case {
    std::string s;
    char ch;
    std::string expected;
  } cases[] = {
      {"", ' ', ""},       {"ab  ", ' ', "ab"}, {"   ", ' ', ""},    {"a b", ' ', "a b"},
      {"  a", ' ', "  a"}, {"x;;", ';', "x"},   {"x; ", ';', "x; "},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimRightChar(c.s, c.ch), c.expected) << c.s;
}

// exact false makes the search for oldText ignore case, as the %MAPFILE% rows show.
struct ReplaceCase {
  std::string s, oldText, newText;
  bool exact;
  std::string expected;
};

TEST(ReplaceText, ReplacesEveryOccurrence) {
  const ReplaceCase cases[] = {
      {"%MAPFILE% x", "%mapfile%", "e1m1", false, "e1m1 x"},
      {"%MAPFILE% x", "%mapfile%", "e1m1", true, "%MAPFILE% x"},
      {"-x %mapname% %MapName%", "%mapname%", "\"C:\\my maps\\de_x\"", false,
       "-x \"C:\\my maps\\de_x\" \"C:\\my maps\\de_x\""},
      {"\x80\xA0", "\xA0", "z", false, "zz"},  // Russian letters of code page 866 fold
      {"abc", "", "x", false, "abc"},          // an empty Old replaces nothing
      {"", "a", "b", true, ""},
      {"abc", "abc", "", true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceText(c.s, c.oldText, c.newText, c.exact), c.expected)
        << c.s << " / " << c.oldText << " -> " << c.newText;
}

// After each replacement the search starts from the beginning again, so a match formed by New and
// its neighbours is replaced too. "aab" turns into "ab" and then "b", and "aaaa" turns into "aaa",
// then "aa", then "a".
TEST(ReplaceText, ReplacesOccurrencesFormedWhereInsertedTextMeetsItsNeighbours) {
  const ReplaceCase cases[] = {
      {"aab", "ab", "b", true, "b"},
      {"aaaa", "aa", "a", true, "a"},
      {"%%CSG%%", "%%", "%", true, "%CSG%"},
      {"aabb", "ab", "ba", true, "bbaa"},  // same length: still searched from the start
      {"abb", "ab", "xa", true, "xxa"},
      {"AaA", "A", "a", false, "aaa"},
      // New goes into the comparison copy as it stands, unfolded.
      {"aBb", "AB", "a", false, "ab"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceText(c.s, c.oldText, c.newText, c.exact), c.expected)
        << c.s << " / " << c.oldText << " -> " << c.newText;
}

// These never end when every search starts from the beginning.
TEST(ReplaceText, EndsWhenNewWouldBeFoundOrGrowAgain) {
  const ReplaceCase cases[] = {
      {"aXa", "a", "aa", true, "aaXaa"},
      {"x", "x", "x", true, "x"},
      {"abca", "a", "A", false, "AbcA"},
      {"%MAPFILE%", "%mapfile%", "[%MapFile%]", false, "[%MapFile%]"},
      {"ab", "ab", "aabb", true, "aabb"},
      // Would double the b's for every a in front.
      {std::string(40, 'a') + "b", "ab", "bba", true, std::string(39, 'a') + "bba"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceText(c.s, c.oldText, c.newText, c.exact), c.expected)
        << c.s << " / " << c.oldText << " -> " << c.newText;
}

namespace {

// Builds all strings over 'a' and 'b' up to maxLength, shortest first, by extending each word
// already in the list: Words(3) holds 1 + 2 + 4 + 8 = 15 words.
std::vector<std::string> Words(int maxLength) {
  std::vector<std::string> words{""};
  for (std::size_t i = 0; i < words.size(); ++i)
    if (static_cast<int>(words[i].size()) < maxLength)
      for (char c : {'a', 'b'}) words.push_back(words[i] + c);
  return words;
}

// Restarts at index 0 after every replacement; the test uses it only for cases in which
// ReplaceText itself searches from the start.
std::string SearchFromStart(std::string s, const std::string& o, const std::string& n) {
  for (auto p = s.find(o); p != std::string::npos; p = s.find(o)) s.replace(p, o.size(), n);
  return s;
}

// Resumes the search just past the New that was inserted, so New itself is never searched again.
std::string SearchOnward(std::string s, const std::string& o, const std::string& n) {
  for (auto p = s.find(o); p != std::string::npos; p = s.find(o, p + n.size()))
    s.replace(p, o.size(), n);
  return s;
}

}  // namespace

// Every short Old and New over two letters, against the two plain searches.
TEST(ReplaceText, SearchesFromTheStartExactlyWhereThatEnds) {
  // 14 non-empty Old words times 31 New words times 255 texts gives 110,670 comparisons; ASSERT_EQ
  // stops at the first mismatch.
  const auto texts = Words(7);
  for (const auto& o : Words(3)) {
    if (o.empty()) continue;
    for (const auto& n : Words(4)) {
      // Picks the reference: search from the start when New is shorter than Old, or the same
      // length but a different word, and search onward otherwise.
      const bool fromStart = n.size() < o.size() || (n.size() == o.size() && n != o);
      for (const auto& s : texts) {
        const auto expected = fromStart ? SearchFromStart(s, o, n) : SearchOnward(s, o, n);
        ASSERT_EQ(ReplaceText(s, o, n, true), expected) << s << " / " << o << " -> " << n;
      }
    }
  }
}

// Only characters inside a quoted span are replaced, and each quote character switches the span on
// or off. The quote characters themselves are never replaced, even when from is the quote.
TEST(ReplaceNameSimbol, ReplacesOnlyBetweenQuotes) {
  struct Case {
    std::string s;
    char from, to;
    std::string expected;
  } cases[] = {
      {"hlcsg \"C:\\my maps\\a b\" -x 1", ' ', '\001', "hlcsg \"C:\\my\001maps\\a\001b\" -x 1"},
      {"hlcsg \"C:\\my\001maps\" \"a\001b\" x\001y", '\001', ' ',
       "hlcsg \"C:\\my maps\" \"a b\" x\001y"},
      {"a \"b c", ' ', '_', "a \"b_c"},  // an open quote runs to the end
      {"\"\" a b", ' ', '_', "\"\" a b"},
      {"\"a\"", '"', '_', "\"a\""},  // quotes themselves stay
      {"", ' ', '_', ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceNameSimbol(c.s, '"', c.from, c.to), c.expected) << c.s;
}

TEST(Fields, SplitAtEverySeparator) {
  struct Case {
    std::string s;
    int count;
    // FieldCount is one more than the number of separators, except that a separator at the end is
    // not counted. GetField is 1-based and gives "" for index 0, for negatives and for indexes
    // past the last field.
    std::vector<std::string> fields;  // fields 1, 2, ... as GetField gives them
  } cases[] = {
      {"", 1, {""}},
      {"a", 1, {"a"}},
      {"a,b", 2, {"a", "b"}},
      {",a", 2, {"", "a"}},
      {"a,", 1, {"a", ""}},  // a trailing separator is not counted
      {"a,b,c", 3, {"a", "b", "c"}},
      {"a,,c", 3, {"a", "", "c"}},
      {",", 1, {"", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldCount(c.s, ','), c.count) << c.s;
    for (std::size_t i = 0; i < c.fields.size(); ++i)
      EXPECT_EQ(GetField(c.s, static_cast<int>(i) + 1, ','), c.fields[i]) << c.s << " #" << i + 1;
    const int beyond = static_cast<int>(c.fields.size()) + 1;
    EXPECT_EQ(GetField(c.s, beyond, ','), "") << c.s;
    EXPECT_EQ(GetField(c.s, 0, ','), "") << c.s;
    EXPECT_EQ(GetField(c.s, -1, ','), "") << c.s;
  }
}

TEST(Fields, IndexOfTheFirstEqualField) {
  struct Case {
    std::string s, value;
    int index;
  } cases[] = {
      {"csg,BSP,vis", "bsp", 2},
      {"csg,BSP,vis", "rad", 0},
      {"csg,BSP,vis", "CSG", 1},
      {"", "", 1},
      {"", "a", 0},
      {"a,b,", "", 3},
      {",a", "", 1},
      {"a,b,a", "A", 1},
      {"ab,b", "a", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldIndexOf(c.s, c.value, ','), c.index) << c.s;
}

TEST(Wrapping, AddsTheCharacterAtBothEndsUnlessAlreadyThere) {
  struct Case {
    std::string s, quoted;
  } cases[] = {
      {"", ""},
      {"C:\\a b", "\"C:\\a b\""},
      {"\"C:\\a b\"", "\"C:\\a b\""},
      {"\"a\" \"b\"", "\"a\" \"b\""},
      {"\"", "\""},
      {"\"a", "\"\"a\""},
      {"a\"", "\"a\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteString(c.s), c.quoted) << c.s;

  EXPECT_EQ(PercentWrap("CSG"), "%CSG%");
  EXPECT_EQ(PercentWrap("%CSG%"), "%CSG%");
  EXPECT_EQ(PercentWrap("%CSG"), "%%CSG%");
  EXPECT_EQ(PercentWrap(""), "");
}

TEST(CharacterHelpers, EmptyTextsAndMissingCharacters) {
  EXPECT_EQ(CountChar("a,b,,c", ','), 3);
  EXPECT_EQ(CountChar("", ','), 0);

  EXPECT_EQ(RemoveChar(" a b  c ", ' '), "abc");
  EXPECT_EQ(RemoveChar("abc", ' '), "abc");
  EXPECT_EQ(RemoveChars("a-b_c d", "-_ "), "abcd");
  EXPECT_EQ(RemoveChars("abc", ""), "abc");
  EXPECT_EQ(RemoveChars("", "abc"), "");

  EXPECT_TRUE(ContainsAnyChar("de_x.map", "/\\."));
  EXPECT_FALSE(ContainsAnyChar("de_x", "/\\."));
  EXPECT_FALSE(ContainsAnyChar("", "a"));
  EXPECT_FALSE(ContainsAnyChar("a", ""));

  EXPECT_EQ(ReplaceChar("C:/maps/a", '/', '\\'), "C:\\maps\\a");
  EXPECT_EQ(ReplaceChar("", '/', '\\'), "");

  EXPECT_EQ(AddTrailingBackslash("C:\\maps"), "C:\\maps\\");
  EXPECT_EQ(AddTrailingBackslash("C:\\maps\\"), "C:\\maps\\");
  EXPECT_EQ(AddTrailingBackslash(""), "");

  EXPECT_EQ(RepeatChar(512, '*'), std::string(512, '*'));
  EXPECT_EQ(RepeatChar(1, '*'), "*");
  EXPECT_EQ(RepeatChar(0, '*'), "");
  // A count of zero or less gives an empty string.
  EXPECT_EQ(RepeatChar(-3, '*'), "");
}
