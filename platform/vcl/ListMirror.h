#pragma once
// Item lists of list and combo boxes are string lists that tell only that
// they changed. Comparing the lines before and after finds the one changed
// stretch, so that the selection and per-item states move with their items
// as they would in the platform's own list controls.
#include <string>
#include <vector>

struct TLineChange {
  int Prefix = 0;    // lines kept at the start
  int Suffix = 0;    // lines kept at the end (after the changed stretch)
  int OldCount = 0;
  int NewCount = 0;

  // The new index of an old item; -1 when it was replaced or removed. A
  // single line replaced in place keeps its index.
  int MapIndex(int oldIndex) const;
};

TLineChange CompareLines(const std::vector<std::string>& before, const std::vector<std::string>& after);

// States of the old items carried to the new ones; new items get fill.
template <class T>
std::vector<T> MapStates(const TLineChange& change, const std::vector<T>& states, const T& fill) {
  std::vector<T> result(static_cast<std::size_t>(change.NewCount), fill);
  for (int i = 0; i < change.OldCount && i < static_cast<int>(states.size()); ++i) {
    const int j = change.MapIndex(i);
    if (j >= 0) result[static_cast<std::size_t>(j)] = states[static_cast<std::size_t>(i)];
  }
  return result;
}
