/*
 * Copies the full preset shipped as the executable's "FULLPST" resource into the full-preset
 * folder once; an existing file is left alone, and a failed write returns false.
 */
#include "shell/presets/BuiltInPreset.h"

#include <exception>

#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "platform/os/Files.h"
#include "shell/presets/PresetKinds.h"

bool InstallBuiltInPreset(const std::string& Folder) {
  const std::string folder = AddTrailingBackslash(Folder) + PresetKindFolder(0);
  const std::string path = folder + "\\" + BuiltInPresetFile;
  if (FileExists(path)) return true;
  try {
    ForceDirectories(folder);
    ExtractResourceToFile("EXEFILE", "FULLPST", path);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
