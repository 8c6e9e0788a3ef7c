#include "common/qx_GCR.h"

std::array<TComboBox*, 6> PresetCombos{};
TStringList* SettingsList = nullptr;
std::array<TTabSheet*, 6> ToolPages{};
std::array<TCheckBox*, 6> ToolUseBoxes{};
TMemo* LogMemo = nullptr;
TMemo* ErrorMemo = nullptr;
TStringList* BatTemplateList = nullptr;
int CompileSeconds = 0;
int ProcessSeconds = 0;
std::string CompileTimeText;
std::string ProcessTimeText;
double StartTime = 0;
