#pragma once
// Which option box of a tool sheet a value control belongs to. A control
// follows one box only: the check box beside it whose name its own name
// begins with once a leading "_" is dropped ("_RADscale" is RADscale's,
// "_CSGHullfilebr" CSGHullfile's). Of several such boxes the longest name
// wins. So "_RADscale" never follows RADdscale, as a loose match would have
// it.
#include <string_view>

#include "platform/vcl/Controls.h"

class TCheckBox;

// Control, with one leading "_" dropped, begins with Box (letter case
// ignored, code page 866).
bool NameBelongsToBox(std::string_view Control, std::string_view Box);

// The option box among Parent's direct children that Control belongs to;
// nullptr when none.
TCheckBox* OwnerOptionBox(TWinControl* Parent, const TControl* Control);
