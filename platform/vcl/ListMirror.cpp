#include "platform/vcl/ListMirror.h"

#include <algorithm>

TLineChange CompareLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  TLineChange c;
  c.OldCount = static_cast<int>(before.size());
  c.NewCount = static_cast<int>(after.size());
  const int limit = std::min(c.OldCount, c.NewCount);
  while (c.Prefix < limit && before[c.Prefix] == after[c.Prefix]) ++c.Prefix;
  while (c.Suffix < limit - c.Prefix &&
         before[c.OldCount - 1 - c.Suffix] == after[c.NewCount - 1 - c.Suffix])
    ++c.Suffix;
  return c;
}

int TLineChange::MapIndex(int oldIndex) const {
  if (oldIndex < 0 || oldIndex >= OldCount) return -1;
  if (oldIndex < Prefix) return oldIndex;
  if (oldIndex >= OldCount - Suffix) return oldIndex + (NewCount - OldCount);
  // One line replaced by one line: the item was edited in place.
  if (OldCount == NewCount && OldCount - Prefix - Suffix == 1) return oldIndex;
  return -1;
}
