/*
 * Builds the preset file-type record and the logon autostart entry from fixed texts, and hands
 * both to the platform's desktop layer.
 */
#include "common/qx_registry.h"

#include "platform/os/DesktopIntegration.h"
#include "platform/text/CpLiteral.h"

void RegisterFileType(const std::string& exeName, const std::string& ext) {
  TDesktopFileType type;
  type.Name = ext;
  type.Extension = ext;
  type.Description = "Настройка компиляции KVRT SHELL"_cp;
  type.Program = exeName;
  type.ActionNames = {"This is our default action", "This is our second action"};
  RegisterDesktopFileType(type);
}

void SetAutoRun(const std::string& valueName, const std::string& path, bool once, bool remove) {
  if (once) {
    // Removing a run-once entry is a silent no-op because none can exist, while creating one
    // throws.
    if (remove) return;
    throw ERegistryException("Failed to set data for '" + valueName +
                             "': the desktop has no run-once list");
  }
  SetDesktopAutostart(valueName, path, remove);
}
