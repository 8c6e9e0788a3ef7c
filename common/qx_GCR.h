#pragma once
// References to controls of the main window and the run counters. The
// references are filled once by the main window's first activation and stay
// valid for the program's life.
#include <array>
#include <string>

class TComboBox;
class TTabSheet;
class TCheckBox;
class TMemo;
class TStringList;

extern std::array<TComboBox*, 6> PresetCombos;  // 0 full presets, 1..5 per tool
extern TStringList* SettingsList;               // the whole settings file
extern std::array<TTabSheet*, 6> ToolPages;     // used 1..5
extern std::array<TCheckBox*, 6> ToolUseBoxes;  // used 1..5
extern TMemo* LogMemo;
extern TMemo* ErrorMemo;
extern TStringList* BatTemplateList;
extern int CompileSeconds;
extern int ProcessSeconds;
extern std::string CompileTimeText;
extern std::string ProcessTimeText;
extern double StartTime;  // days
