/*
 * Joins a folder and a batch file name into the path the batch file is saved to.
 */
#include "shell/batfiles/BatFileName.h"

#include "common/qx_SpecStr.h"

std::string BatFilePath(const std::string& Folder, const std::string& FileName) {
  std::string name = FileName.empty() ? std::string("qx_compile.bat") : FileName;
  if (name.size() < 4 || name[name.size() - 4] != '.') name += ".bat";
  return AddTrailingBackslash(Folder) + name;
}
