#pragma once
// Program-wide constant tables and state of the shell.
#include <array>
#include <string>

extern const std::array<std::string, 4> CompileOutputExts;    // ".prt", ".err", ".log", ".bsp"
extern const std::array<std::string, 2> QxpFileKinds;         // "QXP", "BAT"
extern const std::array<std::string, 13> GeneralSettingKeys;  // keys of "[GENERAL]"

extern std::string ConfirmOptions;  // settings key "Confirm", one '0'/'1' per option
extern std::string GeneralOptions;  // settings key "General"
extern std::string CurrentPresetName;
extern bool PresetIsBat;
extern bool SplashShown;
extern bool StartupCompleted;
extern std::string DescriptionFormatVer;
extern std::array<int, 7> BatLineCounts;     // used 1..6
extern std::array<int, 7> BatToolLineIndex;  // used 1..6, -1 for none
extern std::string StartupToolsetName;
extern std::string ProgramDir;  // with a trailing backslash
extern std::string LastOpenDir;
extern std::string LastSaveDir;
extern std::string CommandLineFile;
extern std::string LastPreset;
extern int WordCounter;

// Option n (from 1) of an option string; a character beyond the end is off.
bool OptionOn(const std::string& options, int n);
// Option n is "0": the test of an option that is on by default, where a
// character beyond the end is neither "0" nor "1" and counts as on.
bool OptionOff(const std::string& options, int n);
