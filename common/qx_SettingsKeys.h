#pragma once
// The keys of the settings file "kvrt shell.ini", and of the "[GENERAL]"
// block it shares with every preset: each key's one home.
#include <string>

namespace GeneralKey {
inline const std::string ProgramVer = "Programver";
inline const std::string MapPath = "Map Path";
inline const std::string BspPath = "Bsp Path";
inline const std::string DrovanPath = "Drovan Path";
inline const std::string CsgFile = "CSG File";
inline const std::string BspFile = "BSP File";
inline const std::string RadFile = "RAD File";
inline const std::string VisFile = "VIS File";
inline const std::string NetvisFile = "NETVIS File";
inline const std::string RipentFile = "RIPENT File";
inline const std::string AfterCompile = "AFTER COMPILE";
inline const std::string HLPath = "HL Path";
inline const std::string HLExePath = "HL.EXE Path";
inline const std::string HLParams = "HL PARAMS";
}  // namespace GeneralKey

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
