// The quick-preset commands: typing a name, saving under it, choosing and
// deleting, for the full presets and for each tool.
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "shell/QXWin.h"
#include "shell/presets/PresetKinds.h"

namespace {

// An empty name can be neither saved nor deleted; the delete button needs
// a registered preset, and keeps its state while there is none.
void FollowPresetText(TComboBox* combo, TSpeedButton* save, TSpeedButton* del) {
  const bool typed = !combo->Text().empty();
  save->SetEnabled(typed);
  if (!typed)
    del->SetEnabled(false);
  else if (combo->Items().Count() > 0)
    del->SetEnabled(true);
}

}  // namespace

void TQXWin::PresetChange(TComponent*) {
  FollowPresetText(Preset, SavePresetButton, DelPresetButton);
}

void TQXWin::PresetKeyPress(TComponent*, char& Key) {
  // Both would break the register's "name=file" lines.
  if (Key == '=' || Key == '|') Key = 0;
}

void TQXWin::SavePresetButtonClick(TComponent*) {
  const std::string name = Preset->Text();
  const std::string folder = ProgramDir + PresetKindFolder(0);
  // The register decides, not the combo: the two fold letter case by
  // different rules, and a name the register does not know must not be
  // written to a file nobody finds again.
  const std::string file = GetPresetFileName("FULL_PST", name);
  const bool saved = SaveFullPreset(name, folder, file, file.empty());
  DelPresetButton->SetEnabled(Preset->Items().Count() > 0);
  // A failed save changed nothing: the configuration is still unsaved.
  if (!saved) return;
  // The saved preset is the current one, so the agent shows the same name.
  Preset->SetItemIndex(Preset->Items().IndexOf(name));
  SendPresetListToAgent();
  ConfigModified = false;
  SendToAgent(QXM_SELECTPRESET, Preset->ItemIndex());
}

void TQXWin::PresetSelect(TComponent*) {
  bool dropped = false;
  if (!AskSaveChanges(&dropped)) {
    Preset->SetText("");
    return;
  }
  const std::string name = Preset->Text();
  ClearLogView();
  const std::string folder = ProgramDir + PresetKindFolder(0);
  if (LoadPresetFile("FULL_PST", name, folder, "", true)) {
    ConfigModified = false;
    // The caption names the preset's file now, and Save writes that file.
    CurrentPresetName = AddTrailingBackslash(folder) + GetPresetFileName("FULL_PST", name);
    DelPresetButton->SetEnabled(true);
    SavePresetButton->SetEnabled(true);
  } else {
    if (dropped && !PresetLoadRenewed) ConfigModified = true;
    // A broken preset the user dropped has left the combo empty.
    PresetChange(Preset);
  }
  SendToAgent(QXM_SELECTPRESET, Preset->ItemIndex());
}

void TQXWin::SelectPresetFromAgent(int Index) {
  // A stale list's index names no preset here.
  if (Index < 0 || Index >= Preset->Items().Count()) return;
  Preset->SetItemIndex(Index);
  PresetSelect(Preset);
}

void TQXWin::DelPresetButtonClick(TComponent*) { DeletePreset("FULL_PST", Preset->Text()); }

void TQXWin::ToolPresetChange(int Tool) {
  FollowPresetText(ToolPresetBoxes[Tool], ToolPresetSaveButtons[Tool], ToolPresetDelButtons[Tool]);
}

void TQXWin::ToolPresetSAVEClick(int Tool) {
  TComboBox* combo = ToolPresetBoxes[Tool];
  const std::string name = combo->Text();
  const std::string folder = ProgramDir + PresetKindFolder(Tool);
  const std::string file = GetPresetFileName(PresetKindName(Tool), name);
  SaveToolPreset(Tool, name, folder, file, file.empty());
  ToolPresetDelButtons[Tool]->SetEnabled(combo->Items().Count() > 0);
}

void TQXWin::ToolPresetSelect(int Tool) {
  TComboBox* combo = ToolPresetBoxes[Tool];
  const std::string caption = Caption();
  if (LoadPresetFile(PresetKindName(Tool), combo->Text(), ProgramDir + PresetKindFolder(Tool),
                     "")) {
    // A tool preset joins the configuration on screen, whose file stays
    // the current one: the caption keeps naming the file Save writes.
    SetCaption(caption);
    ToolPresetDelButtons[Tool]->SetEnabled(true);
    ToolPresetSaveButtons[Tool]->SetEnabled(true);
  } else {
    ToolPresetChange(Tool);
  }
}

void TQXWin::ToolPresetDELClick(int Tool) {
  DeletePreset(PresetKindName(Tool), ToolPresetBoxes[Tool]->Text());
}
