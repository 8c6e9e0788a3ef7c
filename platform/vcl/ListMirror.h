#pragma once
// Item lists of list and combo boxes are string lists that tell which
// stretch of lines each change replaced, so that the control shows the
// change alone (filling a list item by item stays linear) and its
// selection and per-item states move with their items, as they would in
// the platform's own list controls.
#include <string>
#include <vector>

#include "platform/text/StringList.h"

struct TLineChange {
  int Prefix = 0;  // lines kept at the start
  int Suffix = 0;  // lines kept at the end (after the changed stretch)
  int OldCount = 0;
  int NewCount = 0;

  int Removed() const { return OldCount - Prefix - Suffix; }
  int Inserted() const { return NewCount - Prefix - Suffix; }
  // A single line replaced in place (an edit of one item).
  bool InPlace() const { return Removed() == 1 && Inserted() == 1; }
  // The new index of an old item; -1 when it was replaced or removed. A
  // single line replaced in place keeps its index.
  int MapIndex(int oldIndex) const;
};

// The last change of items, which now hold its result.
TLineChange LastLineChange(const TStringList& items);
// A single line inserted at index into a list that held count lines.
TLineChange InsertedLine(int index, int count);

// States of the old items carried to the new ones in place; new items get
// fill.
template <class T>
void MapStates(const TLineChange& change, std::vector<T>& states, const T& fill) {
  states.resize(static_cast<std::size_t>(change.OldCount), fill);
  if (change.InPlace()) return;
  const auto at = states.begin() + change.Prefix;
  states.erase(at, at + change.Removed());
  states.insert(states.begin() + change.Prefix, static_cast<std::size_t>(change.Inserted()), fill);
}
