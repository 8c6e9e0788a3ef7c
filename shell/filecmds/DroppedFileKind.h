#pragma once
// What a file dropped on the main window is, by its name: the first rule
// that matches, with the platform's case-insensitive wildcards.
#include <string>

enum class TDroppedFileKind { Config, Map, CSG, BSP, NETVIS, VIS, RAD, Game, Unknown };

// Path is a Windows path; only its file name counts.
TDroppedFileKind DroppedFileKindOf(const std::string& Path);

// Name against a mask of '*' (any run) and '?' (one character), without
// regard to letter case.
bool MatchesFileMask(const std::string& Name, const std::string& Mask);
