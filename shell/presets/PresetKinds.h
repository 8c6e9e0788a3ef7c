#pragma once
// Quick-preset kinds: "FULL_PST" (0) and "CSG_PST" ... "RAD_PST" (the stage
// number 1..5), naming a register block of the settings file and the
// "Formattype" of a preset file.
#include <string>

// The kind of index 0..5.
std::string PresetKindName(int Index);
// 0..5 for a kind named exactly so (letter case matters); -1 otherwise.
int PresetKindIndex(const std::string& Kind);

// The folder of a kind's quick presets: "Presets\Full", "Presets\CSG" ...
std::string PresetKindFolder(int Index);
