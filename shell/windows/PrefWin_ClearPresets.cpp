// The options window's clear of whole quick-preset kinds: their register
// blocks emptied, their files deleted, the agent's list brought up to date.
#include "common/qx_CfgBlocks.h"
#include "common/qx_GCR.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "shell/QXWin.h"
#include "shell/presets/PresetFileName.h"
#include "shell/presets/PresetKinds.h"
#include "shell/windows/PrefWin.h"

void TPrefWin::ButClearPresetsClick(TComponent*) {
  TStringList scratch;
  // Only the first six rows map to preset kinds. Index i gives both the kind's name and the folder
  // of its files.
  for (int i = 0; i < 6 && i < ComPresets->Count(); ++i) {
    if (!ComPresets->Checked(i)) continue;
    const std::string kind = PresetKindName(i);
    // The main window's combo for this kind is emptied when the main window exists and has a combo
    // for the kind.
    if (TComboBox* combo = QXWin ? QXWin->PresetComboOf(kind) : nullptr) {
      combo->Items().Clear();
      combo->SetText("");
    }
    ComPresets->SetChecked(i, false);
    // The kind's block of SettingsList is copied into scratch. The text after '=' on each line
    // names a file that is deleted from the kind's folder under the program folder.
    ExtractCfgBlock(scratch, *SettingsList, kind, false, true);
    for (int n = 0; n < scratch.Count(); ++n)
      DeleteRegisteredPresetFile(ProgramDir + PresetKindFolder(i) + "\\",
                                 CopyAfterChar(scratch.Get(n), "="));
    AppendCfgBlock(*SettingsList, kind);
    // scratch is emptied so that the next kind does not delete this kind's files again.
    scratch.Clear();
  }
  ComPresetsAll->SetChecked(false);
  ButClearPresets->SetEnabled(false);
  SaveOptionBits();
  // The agent is updated only when the main window exists.
  if (QXWin) {
    QXWin->SendPresetListToAgent();
    SendToAgent(QXM_SELECTPRESET, 0);
  }
}
