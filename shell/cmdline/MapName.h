#pragma once
// The map's names without its extension. Every place that derives a name
// from the map path goes through these two, so the command lines, the game
// parameters and the output files all agree.
#include <string>
#include <string_view>

// The path without its last extension: "C:\maps\de_x.map" gives
// "C:\maps\de_x". A dot in a folder name or at the very start is no
// extension, so "C:\my.maps\x" stays whole.
std::string MapPathNoExt(std::string_view MapPath);

// The file name without its folder and its last extension: "de_x" for
// "C:\maps\de_x.map", "de_x.v2" for "C:\maps\de_x.v2.map".
std::string MapBaseName(std::string_view MapPath);

// The file a map path names, as the tools read it: a path without an
// extension names that path with ".map" ("C:\maps\qxbox" is
// "C:\maps\qxbox.map"); any other path, a folder and the empty text stay
// as they are.
std::string MapFileOf(std::string_view MapPath);
