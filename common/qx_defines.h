#pragma once
// Program-wide constant tables and state of the shell.
#include <array>
#include <string>

// The programs' names: their window titles and the caption of their boxes.
// Inline, so that constants of other files built from them find them made.
inline const std::string ShellCaption = "KVRT SHELL Professional";
inline const std::string AgentCaption = "KVRT SHELL Agent";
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
// Positions (from 1) of the option strings "General" and "Confirm" of the
// settings file, one per item of the options window's check lists.
namespace GeneralOption {
enum : int {
  ShowSplash = 1,
  CloseAgentOnExit,
  SignBatFiles,
  RegisterPresetType,
  AgentAutostart,
  CompileTrayIcon,
  MinimizeToTray,
  KeepPathsOnPresetLoad,
  ExeNamesFromDescription,
  ExeNamesOnToolsetChange,
  OpenLastPreset,
};
}
namespace ConfirmOption {
enum : int {
  AskOnCompileStart = 1,
  NotifyCompileEnd,
  AskOnExit,
  ShowMessagesOnStart,
  ShowMessagesOnCritical,
  ShowToolConsoles,
  ShowStartupTips,
};
}

bool OptionOn(const std::string& options, int n);
// Option n is "0": the test of an option that is on by default, where a
// character beyond the end is neither "0" nor "1" and counts as on.
bool OptionOff(const std::string& options, int n);
