// The groups of wad.cfg: the combo's items and WadCfgGroups stay parallel,
// and every change of a group or its lines writes the file at once.
#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "common/qx_wadcfg.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/toolpages/ToolTags.h"
#include "shell/wads/WadControls.h"
#include "shell/wads/WadFileChoice.h"
#include "shell/wads/WadGroupName.h"
#include "shell/wads/WadListDelete.h"

namespace {

// Returns the combo's index only when WadCfgGroups holds an entry for it, so an index past the
// stored groups counts as no choice (-1).
int ChosenGroup(const TQXWin& win) {
  const int index = WadGroupCombo(win)->ItemIndex();
  return index >= 0 && static_cast<std::size_t>(index) < WadCfgGroups.size() ? index : -1;
}

// The name's index among the groups, letter case ignored; -1 when none.
int GroupIndexOf(const TComboBox* combo, const std::string& name) {
  // Compared with SameTextOem, so "Base" and "BASE" count as the same group.
  for (int i = 0; i < combo->Items().Count(); ++i)
    if (SameTextOem(combo->Items().Get(i), name)) return i;
  return -1;
}

bool RefuseName(const std::string& name) {
  if (!HasRefusedGroupChar(name)) return false;
  AskBox(
      "Ввод специальных символов(кроме символа \"_\"), а также букв русского алфавита недопустим!"_cp,
      ShellCaption, MB_OK | MB_ICONERROR);
  return true;
}

void WarnDuplicate() {
  AskBox("Конфигурация с данным именем уже существует!"_cp, ShellCaption, MB_OK | MB_ICONWARNING);
}

// The group list's lines become the chosen group's text.
void StoreGroupLines(const TQXWin& win, int group) {
  const TStringList& lines = WadGroupLines(win)->Items();
  std::string text;
  // Lines are joined with CRLF and no trailing break: "a" and "b" give "a\r\nb".
  for (int i = 0; i < lines.Count(); ++i) text += (i > 0 ? "\r\n" : "") + lines.Get(i);
  WadCfgGroups[static_cast<std::size_t>(group)] = text;
}

}  // namespace

void TQXWin::UpdateWadConfigButtons() {
  // TagActive records whether a group is chosen; enabling also needs the CSG stage's use box
  // checked.
  const bool chosen = WadGroupCombo(*this)->ItemIndex() >= 0;
  const bool enable = chosen && UseBoxes[STAGE_CSG]->Checked();
  for (const char* name : {"CSGwadconfigDEL", "CSGwadconfigEDIT", "CSGwadconfigADDWAD",
                           "CSGwadconfigINWAD", "CSGwadconfigDELWAD", "CSGwadconfigWADS"}) {
    auto* c = WadControl<TControl>(*this, name);
    SetTagBit(c, TagActive, chosen);
    c->SetEnabled(enable);
  }
}

void TQXWin::CSGwadconfigpresetSelect(TComponent*) {
  const int group = ChosenGroup(*this);
  if (group >= 0) {
    try {
      WadGroupLines(*this)->Items().SetText(WadCfgGroups[static_cast<std::size_t>(group)]);
    } catch (const std::exception&) {
      // The list shows what it could take.
    }
  }
  UpdateWadConfigButtons();
}

void TQXWin::CSGwadconfigADDClick(TComponent*) {
  // WadCfgEditable rereads the file and returns false when the shown file is not the one at the
  // current path, so the user must repeat the action after the reread.
  if (!WadCfgEditable()) return;
  TComboBox* combo = WadGroupCombo(*this);
  const std::string name = InputBox(ShellCaption, "Введите название группы"_cp, "");
  if (name.empty() || RefuseName(name)) return;
  if (GroupIndexOf(combo, name) >= 0) {
    WarnDuplicate();
    UpdateWadConfigButtons();
    return;
  }
  const int index = combo->Items().Add(name);
  // The parallel vector grows to the combo's count, and the new group starts with no lines.
  WadCfgGroups.resize(static_cast<std::size_t>(combo->Items().Count()));
  WadCfgGroups[static_cast<std::size_t>(index)].clear();
  combo->SetItemIndex(index);
  CSGwadconfigpresetSelect(combo);
  SaveWadCfg();
  UpdateWadConfigButtons();
}

void TQXWin::CSGwadconfigEDITClick(TComponent*) {
  TComboBox* combo = WadGroupCombo(*this);
  const int group = ChosenGroup(*this);
  // The chosen group is checked before WadCfgEditable, so no reread happens while no group is
  // chosen.
  if (group < 0 || !WadCfgEditable()) return;
  const std::string current = combo->Items().Get(group);
  const std::string name = InputBox(ShellCaption, "Введите название группы"_cp, current);
  if (name.empty() || RefuseName(name)) return;
  const int existing = GroupIndexOf(combo, name);
  if (existing >= 0 && existing != group) {
    WarnDuplicate();
    return;
  }
  // A change of letter case alone is not applied.
  if (existing == group) return;
  combo->Items().Put(group, name);
  combo->SetItemIndex(group);
  SaveWadCfg();
}

void TQXWin::CSGwadconfigDELClick(TComponent*) {
  if (!WadCfgEditable()) return;
  TComboBox* combo = WadGroupCombo(*this);
  const int group = ChosenGroup(*this);
  if (group >= 0) {
    // The vector entry and the combo item are removed together so the two stay parallel.
    WadCfgGroups.erase(WadCfgGroups.begin() + group);
    combo->Items().Delete(group);
    WadGroupLines(*this)->Items().Clear();
    // The group before it becomes chosen; deleting the first gives -1, which leaves nothing chosen
    // and the lines list empty.
    combo->SetItemIndex(group - 1);
    if (group > 0) CSGwadconfigpresetSelect(combo);
  }
  UpdateWadConfigButtons();
  // The file is written even when no group was chosen.
  SaveWadCfg();
  ConfigModified = true;
}

void TQXWin::CSGwadconfigADDWADClick(TComponent* Sender) {
  const int group = ChosenGroup(*this);
  if (group < 0 || !WadCfgEditable()) return;
  // Only the INWAD button yields "include " lines; a null Sender or any other button adds plain
  // quoted paths.
  const bool include = Sender && Sender == FindComponent("CSGwadconfigINWAD");
  const std::vector<std::string> chosen = ChooseWadFiles(DrovanPath->Text());
  if (chosen.empty()) return;
  TListBox* lines = WadGroupLines(*this);
  for (const std::string& file : chosen)
    lines->Items().Add((include ? "include " : "") + QuoteString(file));
  // The list's lines are copied back into WadCfgGroups before the write, since SaveWadCfg writes
  // from WadCfgGroups.
  StoreGroupLines(*this, group);
  SaveWadCfg();
}

void TQXWin::CSGwadconfigDELWADClick(TComponent*) {
  const int group = ChosenGroup(*this);
  if (group < 0 || !WadCfgEditable()) return;
  // As with adding, the list after the deletion becomes the group's stored text before the file is
  // written.
  DeleteSelectedWads(WadGroupLines(*this));
  StoreGroupLines(*this, group);
  SaveWadCfg();
}
