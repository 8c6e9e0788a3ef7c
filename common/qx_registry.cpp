#include "common/qx_registry.h"

#include "platform/os/DesktopIntegration.h"
#include "platform/text/CpLiteral.h"

namespace {

// The folder of a path, with its trailing backslash.
std::string FolderOf(const std::string& path) {
  const auto separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

void RegisterFileType(const std::string& exeName, const std::string& ext) {
  TDesktopFileType type;
  type.Name = ext;
  type.Extension = ext;
  type.Description = "Настройка компиляции KVRT SHELL"_cp;
  type.IconFile = FolderOf(exeName) + "qx_doc.ico";
  type.Program = exeName;
  type.ActionNames = {"This is our default action", "This is our second action"};
  RegisterDesktopFileType(type);
}

void SetAutoRun(const std::string& valueName, const std::string& path, bool once, bool remove) {
  if (once) {
    if (remove) return;
    throw ERegistryException("Failed to set data for '" + valueName +
                             "': the desktop has no run-once list");
  }
  SetDesktopAutostart(valueName, path, remove);
}
