#include "shell/compile/OutputCopy.h"

#include "common/qx_SpecSysProc.h"
#include "common/qx_StrCase.h"
#include "common/qx_defines.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"

std::string MapFolderOf(const std::string& MapPath) { return ExtractFilePath(MapPath); }

std::string MapBaseOf(const std::string& MapPath) {
  const std::string name = MapPath.substr(MapFolderOf(MapPath).size());
  return name.substr(0, name.find('.'));
}

namespace {

// The tools write these only when they have something to report or a leak
// to point at: a good run without them is no fault.
bool IsOptionalOutput(const std::string& Ext) { return Ext == ".prt" || Ext == ".err"; }

}  // namespace

void CopyMapOutputs(const std::string& MapPath, const std::string& TargetText) {
  const std::string folder = MapFolderOf(MapPath);
  const std::string base = MapBaseOf(MapPath);
  std::string target = TargetText;
  if (!target.empty() && target.back() != '\\') target += '\\';
  if (OemUpperCase(folder) == OemUpperCase(target)) return;
  for (const std::string& ext : CompileOutputExts) {
    const std::string source = folder + base + ext;
    const std::string dest = target + base + ext;
    const bool made = FileExists(source);
    // This run did not make it: an old one there would pass for its.
    if (!made) DeleteFile(dest);
    if (!made && IsOptionalOutput(ext)) continue;
    AddTextMessage("Копирование \""_cp + source + "\" в \""_cp + TargetText + "\"", false);
    if (!made) {
      AddErrorMessage("Файл не найден! Копирование прервано!"_cp, true);
      continue;
    }
    // The folders differ by name only: the file is already where it belongs.
    if (SameFile(source, dest) || CopyFile(source, dest, false))
      AddTextMessage("Копирование завершено"_cp, false);
    else
      AddErrorMessage("Копирование завершилось неудачей!"_cp, true);
  }
}
