/*
 * Decides which option check box a value control follows by name prefix, choosing the longest box
 * name that matches.
 */
#include "shell/toolpages/OptionOwner.h"

#include "common/qx_StrCase.h"
#include "platform/vcl/CheckBox.h"

bool NameBelongsToBox(std::string_view Control, std::string_view Box) {
  if (!Control.empty() && Control.front() == '_') Control.remove_prefix(1);
  // An empty box name would prefix every name, so it never matches.
  if (Box.empty() || Box.size() > Control.size()) return false;
  return OemUpperCase(Control.substr(0, Box.size())) == OemUpperCase(Box);
}

TCheckBox* OwnerOptionBox(TWinControl* Parent, const TControl* Control) {
  TCheckBox* owner = nullptr;
  for (int i = 0; i < Parent->ControlCount(); ++i) {
    auto* box = dynamic_cast<TCheckBox*>(Parent->Controls(i));
    if (!box || box == Control || !NameBelongsToBox(Control->Name(), box->Name())) continue;
    // The longest matching name wins. On equal lengths the box found first stays.
    if (!owner || box->Name().size() > owner->Name().size()) owner = box;
  }
  return owner;
}
