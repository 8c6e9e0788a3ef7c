#pragma once
// Where the group editor keeps wad.cfg.
#include <string>

// With the folder option on, the folder field (quotes dropped) + "\wad.cfg";
// otherwise the program folder (with its trailing backslash) + "wad.cfg".
std::string WadCfgFileName(bool folderOption, const std::string& folderField,
                           const std::string& programDir);
