/*
 * Settles a save name: "map" with Bat false gives "map.qxp".
 */
#include "shell/filecmds/ConfigFilePath.h"

std::string ConfigFilePathOf(const std::string& Path, bool Bat) {
  if (Path.size() >= 4 && Path[Path.size() - 4] == '.') return Path;
  return Path + (Bat ? ".bat" : ".qxp");
}
