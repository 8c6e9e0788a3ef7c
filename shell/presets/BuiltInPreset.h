#pragma once
// The full preset that the built-in settings register: shipped as a
// resource and installed with the built-in settings.
#include <string>

// Its file in "Presets\Full" under the program folder.
inline constexpr const char* BuiltInPresetFile = "160368729.qxp";

// Writes it into Folder's "Presets\Full" unless a file of that name is
// there already (the user's own copy is kept). False when it could not be
// written; the register then names a missing file, which its loader reports.
bool InstallBuiltInPreset(const std::string& Folder);
