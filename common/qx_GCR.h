#pragma once
// References to controls of the main window and the run counters. The
// references are filled once by the main window's first activation and stay
// valid for the program's life.
#include <array>
#include <string>

#include "common/qx_GlobalList.h"

class TComboBox;
class TTabSheet;
class TCheckBox;
class TMemo;
class TStringList;

#define QX_GCR_GLOBALS(X)                                                            \
  X(PresetCombos, {}, std::array<TComboBox*, 6>) /* 0 full presets, 1..5 per tool */ \
  X(SettingsList, nullptr, TStringList*)         /* the whole settings file */       \
  X(ToolPages, {}, std::array<TTabSheet*, 6>)    /* used 1..5 */                     \
  X(ToolUseBoxes, {}, std::array<TCheckBox*, 6>) /* used 1..5 */                     \
  X(LogMemo, nullptr, TMemo*)                                                        \
  X(ErrorMemo, nullptr, TMemo*)                                                      \
  X(BatTemplateList, nullptr, TStringList*)                                          \
  X(CompileSeconds, 0, int)                                                          \
  X(ProcessSeconds, 0, int)                                                          \
  X(CompileTimeText, {}, std::string)                                                \
  X(ProcessTimeText, {}, std::string)                                                \
  X(StartTime, 0, double) /* days */
QX_GCR_GLOBALS(QX_DECLARE_GLOBAL)
