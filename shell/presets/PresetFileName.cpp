/*
 * File names of presets: the extension rule, a random free name for a new preset, and the
 * bare-name check that guards deletion.
 */
#include "shell/presets/PresetFileName.h"

#include <cstdlib>

#include "common/qx_SpecStr.h"
#include "platform/os/Files.h"

std::string PresetFileNameOf(const std::string& FileName) {
  // For example, "work.map" keeps its name and "work" becomes "work.qxp"; a name under four
  // characters always gets ".qxp".
  if (FileName.size() >= 4 && FileName[FileName.size() - 4] == '.') return FileName;
  return FileName + ".qxp";
}

std::string NewPresetFileName(const std::string& Folder, int Range) {
  const std::string folder = AddTrailingBackslash(Folder);
  for (;;) {
    // rand() may give fewer bits than the range needs: two draws joined.
    const long long draw = (static_cast<long long>(std::rand()) << 16) ^ std::rand();
    const std::string name = std::to_string(draw % Range) + ".qxp";
    if (!FileExists(folder + name)) return name;
  }
}

bool IsPlainFileName(const std::string& Name) {
  if (Name.empty() || Name == "." || Name == "..") return false;
  return Name.find_first_of("\\/:") == std::string::npos;
}

void DeleteRegisteredPresetFile(const std::string& Folder, const std::string& File) {
  if (!IsPlainFileName(File)) return;
  // Folder must end in a backslash, because it is joined without one.
  const std::string path = Folder + File;
  if (FileExists(path)) DeleteFile(path);
}
