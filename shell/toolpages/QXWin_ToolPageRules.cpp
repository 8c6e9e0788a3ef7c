// The rules that keep the tool sheets consistent: use boxes, option boxes
// and their dependents, the NETVIS exclusions, and the greying during a run.
#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"
#include "platform/vcl/NumEdit.h"
#include "shell/QXWin.h"
#include "shell/toolpages/ControlKinds.h"
#include "shell/toolpages/OptionOwner.h"
#include "shell/toolpages/ToolSheetSearch.h"
#include "shell/toolpages/ToolTags.h"

// Recurses into containers. Each described or special-tag control of a page-switched kind is
// enabled only when Enable is true and its TagActive bit is set, and disabling greys them all.
void TQXWin::SetPageEnabled(TWinControl* Container, bool Enable) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl* child = Container->Controls(i);
    if (IsContainerClass(child->ClassName())) {
      if (TWinControl* inner = AsFilledContainer(child)) SetPageEnabled(inner, Enable);
      continue;
    }
    // Controls that no description line bound are left alone, unless they carry a special tag.
    if (!HasTagBit(child, TagDescribed) && !IsSpecialTag(child)) continue;
    // Enabling brings back only the active controls.
    const bool value = Enable && HasTagBit(child, TagActive);
    if (IsPageSwitchedKind(child->ClassName())) child->SetEnabled(value);
  }
}

// Marks the configuration modified. Each sibling that the box owns by name follows the box: its
// TagActive becomes the box's check, and it is enabled only when the box is both enabled and
// checked.
void TQXWin::UpdateOptionDependents(TComponent* Sender) {
  ConfigModified = true;
  auto* box = dynamic_cast<TCheckBox*>(Sender);
  if (!box || !box->Parent()) return;
  TWinControl* parent = box->Parent();
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    // Skips controls sharing the box's tag low byte, the box itself among them.
    if (TagLowByte(c) == TagLowByte(box)) continue;
    // A check box beside it is an option of its own (RAD_fade beside
    // RADfade): its switch stays as the user set it.
    if (ClassNameStarts(c->ClassName(), "Ch")) continue;
    // Both tests are needed. With boxes "X" and "XY", the control "_XYz" begins with both names,
    // but only XY owns it, so box X leaves it alone.
    if (!NameBelongsToBox(c->Name(), box->Name()) || OwnerOptionBox(parent, c) != box) continue;
    // The wad group editor keeps its own TagActive bit: it is enabled only when already active and
    // the box is checked, and an unchecked box clears its active bit.
    const bool groupEditor = TagLowByte(c) == TagWadGroupEditor;
    if (!groupEditor) SetTagBit(c, TagActive, box->Checked());
    bool enable = false;
    // A disabled box, as when its tool is off, leaves its dependents disabled whatever its check
    // state.
    if (box->Enabled()) {
      enable = box->Checked();
      if (groupEditor) {
        enable = HasTagBit(c, TagActive) && box->Checked();
        if (!enable) SetTagBit(c, TagActive, false);
      }
    }
    if (IsDependentSwitchedKind(c->ClassName())) c->SetEnabled(enable);
  }
}

void TQXWin::CSGEstimateClick(TComponent* Sender) {
  // Only a control bound by a description line counts as a change.
  if (HasTagBit(Sender, TagDescribed)) ConfigModified = true;
}

void TQXWin::RADPriorityChange(TComponent*) { ConfigModified = true; }

void TQXWin::_RADfadeInvalidEntry(TComponent* Sender) {
  // An invalid entry resets the edit to its minimum.
  if (auto* edit = dynamic_cast<TPBNumEdit*>(Sender)) edit->SetValue(edit->MinValue());
}

// The CSG and RAD use boxes do nothing while PagesInstalled is false, as during
// InstallToolOptions. The BSP, VIS and NETVIS use boxes switch their pages at any time.
void TQXWin::csguseClick(TComponent*) {
  if (PagesInstalled) SetPageEnabled(Pages[STAGE_CSG], UseBoxes[STAGE_CSG]->Checked());
}

void TQXWin::bspuseClick(TComponent*) {
  SetPageEnabled(Pages[STAGE_BSP], UseBoxes[STAGE_BSP]->Checked());
}

void TQXWin::visuseClick(TComponent*) {
  SetPageEnabled(Pages[STAGE_VIS], UseBoxes[STAGE_VIS]->Checked());
  // Only the user's own click excludes NETVIS; presets set both freely.
  if (UseBoxes[STAGE_VIS]->Focused() && UseBoxes[STAGE_NETVIS]->Checked())
    UseBoxes[STAGE_NETVIS]->SetChecked(false);
}

void TQXWin::netvisuseClick(TComponent*) {
  SetPageEnabled(Pages[STAGE_NETVIS], UseBoxes[STAGE_NETVIS]->Checked());
  if (UseBoxes[STAGE_NETVIS]->Focused() && UseBoxes[STAGE_VIS]->Checked())
    UseBoxes[STAGE_VIS]->SetChecked(false);
}

void TQXWin::raduseClick(TComponent*) {
  if (PagesInstalled) SetPageEnabled(Pages[STAGE_RAD], UseBoxes[STAGE_RAD]->Checked());
}

// Server and client mode exclude each other: checking one unchecks the other.
void TQXWin::NETVISserverClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  auto* server = dynamic_cast<TCheckBox*>(SheetControl("NETVISserver"));
  auto* client = dynamic_cast<TCheckBox*>(SheetControl("NETVISclient"));
  if (server && client && server->Checked() && client->Checked()) client->SetChecked(false);
}

void TQXWin::NETVISclientClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  auto* server = dynamic_cast<TCheckBox*>(SheetControl("NETVISserver"));
  auto* client = dynamic_cast<TCheckBox*>(SheetControl("NETVISclient"));
  if (server && client && server->Checked() && client->Checked()) server->SetChecked(false);
}

// Finds the tool whose compiler name equals the sheet's name; a sheet that matches none is left
// untouched. With SwitchUseBox false the use box stays enabled while the sheet follows Enable.
void TQXWin::SetToolState(TTabSheet* Sheet, bool Enable, bool SwitchUseBox) {
  if (!Sheet) return;
  for (int tool = 1; tool <= 5; ++tool) {
    if (Sheet->Name() != CompilerNames[tool]) continue;
    UseBoxes[tool]->SetEnabled(SwitchUseBox ? Enable : true);
    ToolPresetBoxes[tool]->SetEnabled(Enable);
    SetPageEnabled(Sheet, Enable);
    return;
  }
}

void TQXWin::RestoreToolPagesEnabled() {
  // Each sheet follows its use box's check, and every use box is left enabled.
  for (int tool = 1; tool <= 5; ++tool) SetToolState(Pages[tool], UseBoxes[tool]->Checked(), false);
}

void TQXWin::SetPairEnabled(TControl* A, TControl* B, bool Enable) {
  A->SetEnabled(Enable);
  B->SetEnabled(Enable);
}
