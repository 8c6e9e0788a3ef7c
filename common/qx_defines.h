#pragma once
// Program-wide constant tables and state of the shell.
#include <array>
#include <string>

#include "common/qx_GlobalList.h"

// The programs' names: their window titles and the caption of their boxes.
// Inline, so that constants of other files built from them find them made.
inline const std::string ShellCaption = "KVRT SHELL Professional";
inline const std::string AgentCaption = "KVRT SHELL Agent";
extern const std::array<std::string, 4> CompileOutputExts;  // ".prt", ".err", ".log", ".bsp"
extern const std::array<std::string, 2> QxpFileKinds;       // "QXP", "BAT"

#define QX_DEFINES_GLOBALS(X)                                                             \
  X(ConfirmOptions, {}, std::string) /* settings key "Confirm", one '0'/'1' per option */ \
  X(GeneralOptions, {}, std::string) /* settings key "General" */                         \
  X(CurrentPresetName, {}, std::string)                                                   \
  X(PresetIsBat, false, bool)                                                             \
  X(SplashShown, false, bool)                                                             \
  X(StartupCompleted, false, bool)                                                        \
  X(DescriptionFormatVer, {}, std::string)                                                \
  X(BatLineCounts, {}, std::array<int, 7>)    /* used 1..6 */                             \
  X(BatToolLineIndex, {}, std::array<int, 7>) /* used 1..6, -1 for none */                \
  X(StartupToolsetName, {}, std::string)                                                  \
  X(ProgramDir, {}, std::string) /* with a trailing backslash */                          \
  X(LastOpenDir, {}, std::string)                                                         \
  X(LastSaveDir, {}, std::string)                                                         \
  X(CommandLineFile, {}, std::string)                                                     \
  X(LastPreset, {}, std::string)                                                          \
  X(WordCounter, 0, int)
QX_DEFINES_GLOBALS(QX_DECLARE_GLOBAL)

// Option n (from 1) of an option string; a character beyond the end is off.
// Positions (from 1) of the option strings "General", "Confirm" and
// "Interface" of the settings file, one per item of the options window's
// check lists (shell/windows/OptionLists.h).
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
  End,  // one past the last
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
  End,
};
}
// The string "Interface": written, read by nobody.
namespace InterfaceOption {
enum : int {
  ShowHints = 1,
  VerticalScrollBar,
  HorizontalScrollBar,
  End,
};
}

bool OptionOn(const std::string& options, int n);
// Option n is "0": the test of an option that is on by default, where a
// character beyond the end is neither "0" nor "1" and counts as on.
bool OptionOff(const std::string& options, int n);
