#pragma once
// The desktop's list of recently used files ($XDG_DATA_HOME/recently-used.xbel,
// the list GTK and most desktops keep).
#include <string>

// Adds the file (a system path) to the list, or marks it used again when it
// is there. Everything else in the list is kept as it was. Does nothing
// where the desktop keeps no such list (no file), leaves a list it cannot
// read alone, and ignores every failure.
void AddToRecentDocuments(const std::string& fileName);
