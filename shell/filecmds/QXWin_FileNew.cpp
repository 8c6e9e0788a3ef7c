// File / New: a fresh untitled configuration from the toolset's defaults
// and the settings' paths.
#include "common/qx_GCR.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/batfiles/BatTemplateOrder.h"

void TQXWin::MMenuNewFileClick(TComponent*) {
  // A cancelled save question, or a chosen save that fails, leaves the current configuration
  // untouched.
  if (!AskSaveChanges()) return;
  StatusBar->Panels(1).SetText("Безымянный.qxp"_cp);
  SelectToolset(DrovanType->Text(), true, true);
  // When a quit has been called meanwhile, the rest of the reset is skipped.
  if (QuitProgramCalled()) return;
  DefaultCompilePathes();
  CurrentPresetName = "Безымянный"_cp;
  PresetIsBat = false;
  SetCaption(ShellCaption);

  Preset->SetItemIndex(-1);
  Preset->SetText("");
  // Stages 1 to 5 each have a tool preset box. With no preset chosen, their save and delete
  // buttons are found by name ("_" + the stage's compiler name + "presetSAVE" or "presetDEL") and
  // disabled below.
  for (int stage = 1; stage <= 5; ++stage) {
    ToolPresetBoxes[stage]->SetItemIndex(-1);
    ToolPresetBoxes[stage]->SetText("");
  }
  std::vector<std::string> buttons = {"SavePresetButton", "DelPresetButton"};
  for (int stage = 1; stage <= 5; ++stage) {
    buttons.push_back("_" + std::string(CompilerNames[stage]) + "presetSAVE");
    buttons.push_back("_" + std::string(CompilerNames[stage]) + "presetDEL");
  }
  // A name with no component, or a component that is not a control, is skipped by the
  // dynamic_cast.
  for (const std::string& name : buttons)
    if (auto* button = dynamic_cast<TControl*>(FindComponent(name))) button->SetEnabled(false);

  ClearWadCfgEditor();
  if (BatTemplateList) ResetBatTemplate(*BatTemplateList);
  SendToAgent(QXM_SELECTPRESET, -1);
  ResetGeneralPage();
  // Cleared last, so the new configuration starts unmodified whatever the steps above set.
  ConfigModified = false;
  ClearLogView();
}
