// The six quick-preset combos as the user types into them, each with its
// save and delete button beside it, both off until a name is typed.
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"

namespace {

// The longest name the full-preset combo accepts.
constexpr int kPresetNameLimit = 255;
// Rows the full-preset combo shows when dropped down.
constexpr int kPresetRows = 10;
// Room for a name of some words; longer ones scroll in the field.
constexpr int kFullComboWidth = 200;
constexpr int kToolComboWidth = 240;

// Creates a flat speed button with the given parent, name and hint. The glyph is chosen by save:
// each choice gives SetGlyph a resource path and an icon name. The button starts disabled until a
// name is typed in the combo beside it.
TSpeedButton* PresetButton(TWinControl* parent, const std::string& name, const std::string& hint,
                           bool save) {
  auto* button = new TSpeedButton(parent, name);
  button->SetFlat(true);
  button->SetHint(hint);
  if (save)
    button->SetGlyph(":/GLYPH/SAVEPRESET", "document-save");
  else
    button->SetGlyph(":/GLYPH/DELPRESET", "edit-delete");
  button->SetEnabled(false);
  return button;
}

}  // namespace

// Sets up the full-preset combo with its save and delete buttons, then a combo and a pair of
// buttons for each tool 1 to 5. Buttons are created on the combo's parent so they sit beside it.
// The lambdas capture tool by value, so each combo and button reports its own tool.
void TQXWin::BuildQuickPresetControls() {
  Preset->SetStyle(TComboBoxStyle::csDropDown);
  // In a sorted list, indexes move as names are added, so a saved name's index is looked up again
  // by IndexOf.
  Preset->SetSorted(true);
  Preset->SetMaxLength(kPresetNameLimit);
  Preset->SetDropDownCount(kPresetRows);
  Preset->SetWidth(kFullComboWidth);
  Preset->SetHint(
      "Список быстрых сохранений полной настройки компиляции (для всех компиляторов вместе)"_cp);
  Preset->OnChange = [this](TComponent* s) { PresetChange(s); };
  Preset->OnKeyPress = [this](TComponent* s, char& key) { PresetKeyPress(s, key); };
  Preset->OnSelect = [this](TComponent* s) { PresetSelect(s); };
  TWinControl* bar = Preset->Parent();
  SavePresetButton = PresetButton(bar, "SavePresetButton",
                                  "Быстрое сохранение полной настройки компиляции "_cp, true);
  SavePresetButton->OnClick = [this](TComponent* s) { SavePresetButtonClick(s); };
  DelPresetButton = PresetButton(
      bar, "DelPresetButton", "Удалить быстрое сохранение полной настройки компиляции"_cp, false);
  DelPresetButton->OnClick = [this](TComponent* s) { DelPresetButtonClick(s); };

  // Index 0 is left empty so tool numbers 1 to 5 index this array directly. These names are used
  // only in the hints.
  static const char* const kToolNames[6] = {"", "hlcsg", "hlbsp", "hlvis", "netvis", "hlrad"};
  // Slot 0 belongs to no tool, so it has no buttons.
  ToolPresetSaveButtons[0] = ToolPresetDelButtons[0] = nullptr;
  for (int tool = 1; tool <= 5; ++tool) {
    const std::string stage = CompilerNames[tool];
    TComboBox* combo = ToolPresetBoxes[tool];
    combo->SetStyle(TComboBoxStyle::csDropDown);
    combo->SetWidth(kToolComboWidth);
    combo->SetHint("Список быстрых сохранений настройки компилятора "_cp + kToolNames[tool]);
    combo->OnChange = [this, tool](TComponent*) { ToolPresetChange(tool); };
    // Every combo shares one key handler, so the same characters are refused in full and tool
    // preset names.
    combo->OnKeyPress = [this](TComponent* s, char& key) { PresetKeyPress(s, key); };
    combo->OnSelect = [this, tool](TComponent*) { ToolPresetSelect(tool); };
    TWinControl* head = combo->Parent();
    // Button names are "_" plus the compiler name plus "presetSAVE" or "presetDEL".
    ToolPresetSaveButtons[tool] =
        PresetButton(head, "_" + stage + "presetSAVE",
                     "Быстрое сохранение настройки компиляции "_cp + stage, true);
    ToolPresetSaveButtons[tool]->OnClick = [this, tool](TComponent*) { ToolPresetSAVEClick(tool); };
    ToolPresetDelButtons[tool] =
        PresetButton(head, "_" + stage + "presetDEL",
                     "Удалить быстрое сохранение настройки компиляции "_cp + stage, false);
    ToolPresetDelButtons[tool]->OnClick = [this, tool](TComponent*) { ToolPresetDELClick(tool); };
  }
}
