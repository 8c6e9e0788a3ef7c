/*
 * Walks a tool sheet's control tree and tells controls apart by class-name prefixes rather than by
 * type. The walkers recurse only into containers that hold at least one child, as
 * AsFilledContainer decides, and visit children in order. FindControlByNumber matches tags by
 * their low byte. ResetDescribedFlags clears the TagDescribed and TagActive bits across the tree,
 * and DisableUndescribedControls uses TagDescribed to switch off the numbered value controls the
 * binding left undescribed. ParseComponentNumber reads the number from a description or preset
 * line.
 */
#include "shell/toolpages/ToolSheetSearch.h"

#include "common/qx_SpecStr.h"
#include "platform/text/NumberText.h"
#include "platform/vcl/CheckBox.h"
#include "shell/toolpages/ToolTags.h"

bool ClassNameStarts(const std::string& ClassName, const std::string& Prefix) {
  const std::string head = "T" + Prefix;
  // For "TCheckBox" and "Ch", the first three characters are compared with "TCh". A class name
  // equal to the head itself does not count, because it must be strictly longer.
  return ClassName.size() > head.size() && SameTextOem(ClassName.substr(0, head.size()), head);
}

bool IsContainerClass(const std::string& ClassName) {
  for (const char* kind : {"TGr", "TPag", "TTabS", "TPan"})
    if (MatchNameLoose(ClassName, kind)) return true;
  return false;
}

TWinControl* AsFilledContainer(TControl* control) {
  auto* container = dynamic_cast<TWinControl*>(control);
  // An empty container returns nullptr, so the walkers treat it as a leaf.
  if (!container || container->ControlCount() == 0) return nullptr;
  return IsContainerClass(control->ClassName()) ? container : nullptr;
}

TControl* FindControlByNumber(TWinControl* Container, int Number, bool Recursive) {
  const int wanted = TagLowByte(Number);
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl* child = Container->Controls(i);
    // A container is tested before its children. With Recursive set, a group box whose page number
    // equals Number is therefore returned before anything inside it.
    if (TagLowByte(child) == wanted) return child;
    if (!Recursive) continue;
    if (TWinControl* inner = AsFilledContainer(child))
      if (TControl* found = FindControlByNumber(inner, Number, true)) return found;
  }
  return nullptr;
}

void ResetDescribedFlags(TWinControl* Container, bool ClearDescribed, bool ClearActive) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl* child = Container->Controls(i);
    // Bits are cleared on each child before its own children are visited; Container's own tag is
    // left as it is.
    if (ClearDescribed) SetTagBit(child, TagDescribed, false);
    if (ClearActive) SetTagBit(child, TagActive, false);
    if (TWinControl* inner = AsFilledContainer(child))
      ResetDescribedFlags(inner, ClearDescribed, ClearActive);
  }
}

void DisableUndescribedControls(TWinControl* Container) {
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl* child = Container->Controls(i);
    if (TWinControl* inner = AsFilledContainer(child)) {
      DisableUndescribedControls(inner);
      continue;
    }
    // Empty containers reach this line and are skipped, because AsFilledContainer did not take
    // them.
    if (IsContainerClass(child->ClassName())) continue;
    // The whole Tag is tested, not its low byte, so labels and gaps with Tag 0 are never touched.
    if (child->Tag() == 0 || HasTagBit(child, TagDescribed)) continue;
    const std::string kind = child->ClassName();
    if (ClassNameStarts(kind, "Ch")) {
      child->SetEnabled(false);
      if (auto* box = dynamic_cast<TCheckBox*>(child)) box->SetChecked(false);
    } else if (ClassNameStarts(kind, "Ma") || ClassNameStarts(kind, "Sp") ||
               ClassNameStarts(kind, "Co") || ClassNameStarts(kind, "Li")) {
      child->SetEnabled(false);
    }
  }
}

int ParseComponentNumber(const std::string& Line) {
  // For "@12=on", reading starts after the "@" and gives 12; any other line is read from its fifth
  // character. A line no longer than that start gives StrToInt an empty string.
  const std::size_t from = !Line.empty() && Line[0] == '@' ? 1 : 4;
  const std::string rest = Line.size() > from ? Line.substr(from) : std::string();
  return StrToInt(CopyBeforeChar(rest, '='));
}
