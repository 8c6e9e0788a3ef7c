/*
 * Turns a kind index 0..5 into its register name and its folder, and turns a name back into its
 * index by trying each index.
 */
#include "shell/presets/PresetKinds.h"

#include "common/qx_stages.h"

std::string PresetKindName(int Index) {
  return Index == 0 ? "FULL_PST" : CompilerNames[Index] + "_PST";
}

int PresetKindIndex(const std::string& Kind) {
  for (int index = 0; index <= 5; ++index)
    if (Kind == PresetKindName(index)) return index;
  return -1;
}

std::string PresetKindFolder(int Index) {
  return "Presets\\" + (Index == 0 ? std::string("Full") : CompilerNames[Index]);
}
