#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/SplitAt.h"

namespace {

// Empty pieces count: a filter's entry pairs and a dropped file list keep
// their places.
TEST(SplitAt, KeepsEveryPieceEmptyOnesToo) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"Maps|*.map;*.rmf", {"Maps", "*.map;*.rmf"}},
      {"a||b", {"a", "", "b"}},
      {"|a|", {"", "a", ""}},
      {"|", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitAt(c.text, '|'), c.pieces) << c.text;
  EXPECT_EQ(SplitAt("a;b|c", ';'), (std::vector<std::string>{"a", "b|c"}));
}

}  // namespace
