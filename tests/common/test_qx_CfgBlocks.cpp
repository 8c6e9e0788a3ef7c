/*
 * Tests ExtractCfgBlock, which finds the lines between "[NAME]" and "[END_NAME]" in a source list
 * and appends them to a destination list. Its two flags decide whether the marker lines are copied
 * too and whether the block is cut from the source. The return value is the source index of the
 * end marker after the call, or -1 when there is no start marker. A missing end marker copies the
 * rest of the list and then throws.
 */
#include <gtest/gtest.h>

#include "common/qx_CfgBlocks.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

namespace {

using Lines = std::vector<std::string>;

// The markers differ in case from each other and from the "CSG" the tests pass, so every case also
// shows that the markers are matched without regard to case.
TStringList Sample() { return {"x", "[csg]", "a=1", "b=2", "[END_CSG]", "y"}; }

}  // namespace

TEST(ExtractCfgBlock, CopiesAndCutsByTheFlags) {
  // result is the end marker's index in the source after the call: 4 when nothing is cut, and 1
  // once the four block lines leave the six-line sample.
  struct Case {
    bool withMarkers, cut;
    int result;
    Lines dest, srcAfter;
  } cases[] = {
      {false, false, 4, {"a=1", "b=2"}, Sample().Lines()},
      {true, false, 4, {"[csg]", "a=1", "b=2", "[END_CSG]"}, Sample().Lines()},
      {true, true, 1, {"[csg]", "a=1", "b=2", "[END_CSG]"}, {"x", "y"}},
      {false, true, 1, {"a=1", "b=2"}, {"x", "y"}},
  };
  for (const auto& c : cases) {
    TStringList src = Sample();
    // The "kept" line shows that the block is appended to the destination and does not replace it.
    TStringList dest{"kept"};
    EXPECT_EQ(ExtractCfgBlock(dest, src, "CSG", c.withMarkers, c.cut), c.result);
    Lines expected{"kept"};
    expected.insert(expected.end(), c.dest.begin(), c.dest.end());
    EXPECT_EQ(dest.Lines(), expected) << c.withMarkers << c.cut;
    EXPECT_EQ(src.Lines(), c.srcAfter) << c.withMarkers << c.cut;
  }
}

TEST(ExtractCfgBlock, EmptyBlockMissingStartAndEndCase) {
  TStringList src{"[WADS]", "[END_WADS]"};
  TStringList dest;
  EXPECT_EQ(ExtractCfgBlock(dest, src, "WADS", false, false), 1);
  EXPECT_EQ(dest.Count(), 0);
  EXPECT_EQ(ExtractCfgBlock(dest, src, "WADS", true, false), 1);
  EXPECT_EQ(dest.Lines(), (Lines{"[WADS]", "[END_WADS]"}));

  TStringList other{"a", "b"};
  TStringList untouched{"z"};
  // Without a start marker, neither list is touched, even with cutting asked for.
  EXPECT_EQ(ExtractCfgBlock(untouched, other, "CSG", true, true), -1);
  EXPECT_EQ(other.Lines(), (Lines{"a", "b"}));
  EXPECT_EQ(untouched.Lines(), (Lines{"z"}));

  TStringList lower{"[CSG]", "k=v", "[end_csg]"};
  TStringList out;
  EXPECT_EQ(ExtractCfgBlock(out, lower, "CSG", false, false), 2);
  EXPECT_EQ(out.Lines(), (Lines{"k=v"}));
}

TEST(ExtractCfgBlock, MissingEndLineTakesTheRestThenFails) {
  TStringList src{"x", "[CSG]", "a=1", "b=2"};
  TStringList dest;
  try {
    // The copy and the cut happen before the throw, so both lists have already changed when the
    // error arrives.
    ExtractCfgBlock(dest, src, "CSG", false, true);
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (1)");
  }
  EXPECT_EQ(dest.Lines(), (Lines{"a=1", "b=2"}));
  EXPECT_EQ(src.Lines(), (Lines{"x"}));

  TStringList keep{"[CSG]", "a=1"};
  TStringList got;
  // Without cutting, the source keeps both lines, but the start marker and body are already in the
  // destination when the error is thrown.
  EXPECT_THROW(ExtractCfgBlock(got, keep, "CSG", true, false), EListError);
  EXPECT_EQ(got.Lines(), (Lines{"[CSG]", "a=1"}));
  EXPECT_EQ(keep.Count(), 2);
}
