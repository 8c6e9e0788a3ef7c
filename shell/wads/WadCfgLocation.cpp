/*
 * Builds the wad.cfg path from the folder option, the folder field and the program folder.
 */
#include "shell/wads/WadCfgLocation.h"

#include "common/qx_SpecStr.h"

std::string WadCfgFileName(bool folderOption, const std::string& folderField,
                           const std::string& programDir) {
  if (folderOption) return RemoveChar(folderField, '"') + "\\wad.cfg";
  return programDir + "wad.cfg";
}
