// The quick-preset register: the blocks "[FULL_PST]", "[CSG_PST]" ...
// "[RAD_PST]" of the settings file, one "name=file" line per preset.
#include "common/qx_CfgBlocks.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "platform/text/AnsiCase.h"
#include "shell/QXWin.h"
#include "shell/presets/PresetFileName.h"
#include "shell/presets/PresetKinds.h"

TComboBox* TQXWin::PresetComboOf(const std::string& Kind) {
  const int index = PresetKindIndex(Kind);
  if (index < 0) return nullptr;
  return index == 0 ? Preset : ToolPresetBoxes[index];
}

std::string TQXWin::GetPresetFileName(const std::string& Kind, const std::string& Name) {
  TStringList& block = TempList->Items();
  block.Clear();
  ExtractCfgBlock(block, Ini->Items(), Kind, false, false);
  for (int i = 0; i < block.Count(); ++i) {
    // Names are the user's Cyrillic as often as not: code page 1251 folds
    // them, the 866 folding of the batch texts would not.
    if (!AnsiSameText(CopyBeforeChar(block.Get(i), '='), Name)) continue;
    const std::string file = CopyAfterChar(block.Get(i), "=");
    // A hand-edited register must not lead outside the preset folder.
    return IsPlainFileName(file) ? file : std::string();
  }
  return {};
}

void TQXWin::FillPresetCombo(const std::string& Kind) {
  TStringList& block = TempList->Items();
  block.Clear();
  ExtractCfgBlock(block, Ini->Items(), Kind, false, false);
  TComboBox* combo = PresetComboOf(Kind);
  if (!combo) return;
  combo->Items().Clear();
  for (int i = 0; i < block.Count(); ++i) combo->Items().Add(CopyBeforeChar(block.Get(i), '='));
}

void TQXWin::RegisterPreset(const std::string& Kind, const std::string& Name,
                            const std::string& FileName) {
  if (TComboBox* combo = PresetComboOf(Kind)) combo->Items().Add(Name);
  TStringList& ini = Ini->Items();
  int start = ini.IndexOf("[" + Kind + "]");
  // A hand-edited file may lack the kind's block: without one the preset
  // would be gone at the next start and its file orphaned.
  if (start < 0) start = AppendCfgBlock(ini, Kind);
  ini.Insert(start + 1, Name + "=" + FileName);
  WriteSettingsFile();
}

void TQXWin::DeletePreset(const std::string& Kind, const std::string& Name) {
  const std::string file = GetPresetFileName(Kind, Name);
  TStringList& block = TempList->Items();
  block.Clear();
  TStringList& ini = Ini->Items();
  ExtractCfgBlock(block, ini, Kind, true, true);
  for (int i = 1; i + 1 < block.Count(); ++i) {
    if (AnsiSameText(CopyBeforeChar(block.Get(i), '='), Name)) {
      block.Delete(i);
      break;
    }
  }
  // The block goes back at the end of the settings.
  ExtractCfgBlock(ini, block, Kind, true, true);
  WriteSettingsFile();
  const int index = PresetKindIndex(Kind);
  if (TComboBox* combo = PresetComboOf(Kind)) {
    combo->SetText("");
    if (index == 0)
      PresetChange(combo);
    else
      ToolPresetChange(index);
  }
  FillPresetCombo(Kind);
  if (index >= 0) DeleteRegisteredPresetFile(ProgramDir + PresetKindFolder(index) + "\\", file);
  SendPresetListToAgent();
}
