#pragma once
// Names of the groups of wad.cfg.
#include <string>

// True when the name holds a character a group name may not carry: the
// punctuation the tools read as syntax, a Russian letter, or a blank (the
// reader drops blanks from names, so such a group would come back renamed).
bool HasRefusedGroupChar(const std::string& name);
