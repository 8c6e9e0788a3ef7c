#pragma once
// Walking a tool sheet's control tree: kinds told apart by class name, the
// lookup by number, and the resets the binding makes before and after it.
#include <string>

#include "platform/vcl/Controls.h"

// ClassName is longer than "T" + Prefix and begins with it (SameTextOem).
bool ClassNameStarts(const std::string& ClassName, const std::string& Prefix);
// Group boxes, page controls and scrollers, tab sheets, panels.
bool IsContainerClass(const std::string& ClassName);
// A container kind with at least one child: searches and resets go into it.
TWinControl* AsFilledContainer(TControl* control);

// The first control in Container whose Tag low byte equals Number's low
// byte; Recursive also searches the filled containers inside, depth first
// in child order. nullptr when none matches.
TControl* FindControlByNumber(TWinControl* Container, int Number, bool Recursive);

// Clears bit 31 (ClearDescribed) and bit 30 (ClearActive) of every control
// below Container, containers included.
void ResetDescribedFlags(TWinControl* Container, bool ClearDescribed, bool ClearActive);

// Disables every numbered check box (also unchecked), text edit, spin edit,
// speed button, combo box and list box below Container that the binding
// left undescribed. Numeric edits, buttons and containers are left alone.
void DisableUndescribedControls(TWinControl* Container);

// The number of a description or preset line: after "@", or from position
// 5, up to the first "=". Raises EConvertError when it is not a whole
// number.
int ParseComponentNumber(const std::string& Line);
