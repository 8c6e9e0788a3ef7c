#pragma once
// File names of presets: the extension rule of a given name and a fresh
// name for a new preset.
#include <functional>
#include <string>

// Kept when its fourth character from the end is "." (any three-letter
// extension), else ".qxp" is appended.
std::string PresetFileNameOf(const std::string& FileName);

// Ranges of the random numbers behind new file names.
inline constexpr int FullPresetNameRange = 0x1FFFFFFF;
inline constexpr int ToolPresetNameRange = 90000000;

// A decimal number below Range + ".qxp", drawn again while Folder already
// holds a file of that name, so a new preset never writes over another.
std::string NewPresetFileName(const std::string& Folder, int Range);

// A bare file name: not empty, no folder separator, no drive, not "." or
// "..". Names taken from the register must be such, so that no load or
// deletion reaches outside the preset's folder.
bool IsPlainFileName(const std::string& Name);

// Deletes the registered file File of the kind whose folder is Folder (with
// its trailing backslash) when it is a plain name of an existing file;
// failures are ignored, as a missing file leaves nothing to delete.
void DeleteRegisteredPresetFile(const std::string& Folder, const std::string& File);
