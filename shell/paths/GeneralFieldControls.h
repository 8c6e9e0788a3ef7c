#pragma once
// The main window's control of each general field: an edit, or for a
// choice the combo whose item index it is; the version has none.
#include <string>

#include "common/qx_GeneralFields.h"

class TQXWin;
class TEdit;
class TComboBox;

TEdit* GeneralFieldEdit(const TQXWin& win, TGeneralField field);
TComboBox* GeneralFieldChoice(const TQXWin& win, TGeneralField field);
// The field on screen as its line writes it; empty without a control.
std::string GeneralFieldText(const TQXWin& win, TGeneralField field);
// The settings line of an edit field rewritten from the field.
void KeepSettingsLine(TQXWin& win, TGeneralField field);
