#pragma once
// Which kinds of control the state rules switch on and off.
#include <string>

// Check boxes, text edits, spin edits, combo boxes, list boxes, numeric
// edits, buttons, bit buttons and speed buttons.
bool IsPageSwitchedKind(const std::string& ClassName);
// The same without the check boxes: the value controls an option box
// switches.
bool IsDependentSwitchedKind(const std::string& ClassName);
