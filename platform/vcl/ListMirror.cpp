/*
 * Derives a line change's kept prefix, kept suffix and both counts from a list's last change or
 * from one inserted line, and maps old indexes through it.
 */
#include "platform/vcl/ListMirror.h"

TLineChange LastLineChange(const TStringList& items) {
  const TStringList::TChange& last = items.LastChange();
  TLineChange c;
  c.Prefix = last.Index;
  c.NewCount = items.Count();
  c.OldCount = c.NewCount - last.Inserted + last.Removed;
  c.Suffix = c.NewCount - last.Index - last.Inserted;
  return c;
}

TLineChange InsertedLine(int index, int count) {
  TLineChange c;
  c.Prefix = index;
  c.OldCount = count;
  c.NewCount = count + 1;
  c.Suffix = count - index;
  return c;
}

int TLineChange::MapIndex(int oldIndex) const {
  if (oldIndex < 0 || oldIndex >= OldCount) return -1;
  if (oldIndex < Prefix) return oldIndex;
  // With Prefix 2, Suffix 3, OldCount 10 and NewCount 12, old index 8 lies in the kept end and
  // moves to 10.
  if (oldIndex >= OldCount - Suffix) return oldIndex + (NewCount - OldCount);
  // One line replaced by one line: the item was edited in place.
  if (InPlace()) return oldIndex;
  return -1;
}
