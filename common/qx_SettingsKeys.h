#pragma once
// The keys of the settings file "kvrt shell.ini": each key's one home. The
// keys of the "[GENERAL]" block it shares with every preset are the general
// fields' (common/qx_GeneralFields.h).
#include <string>

namespace SettingsKey {
inline const std::string Confirm = "Confirm";
inline const std::string General = "General";
inline const std::string Interface = "Interface";
inline const std::string UseSounds = "USESOUNDS";
inline const std::string LastPreset = "Last Preset";
inline const std::string DrovanVersion = "DROVAN VERSION";
inline const std::string TabPageAlign = "Tab page align";
// "Hotfile-1" (the most recent) ... "Hotfile-7".
inline std::string RecentFile(int n) { return "Hotfile-" + std::to_string(n); }
}  // namespace SettingsKey
