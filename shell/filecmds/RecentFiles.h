#pragma once
// The recent-files items of the File menu: file0 the most recent. An item
// without a file is hidden; the separator before them shows with the first.
#include <array>
#include <string>

class TMenuItem;

using TRecentItems = std::array<TMenuItem*, 7>;

// Every item moves down one place (the last is dropped), each keeping the
// visibility of the one it receives; Path goes on top.
void PushRecentFile(TRecentItems& Items, TMenuItem* Separator, const std::string& Path);
// The item at Index goes on top; the ones above it move down one place.
void MoveRecentToTop(TRecentItems& Items, TMenuItem* Separator, int Index);
