/*
 * Finds a general field's control through a table of pointers to TQXWin members. Each row ties a
 * field to either an edit or a combo of whichever window is given. A field missing from the table,
 * or asked for with the other kind of control, gives null. The text and settings helpers build on
 * these two lookups.
 */
#include "shell/paths/GeneralFieldControls.h"

#include "platform/text/NumberText.h"
#include "shell/QXWin.h"

namespace {

struct TFieldControl {
  TGeneralField Field;
  // Pointers to members are resolved against a given window with win.*Edit, so one static table
  // serves any TQXWin.
  TEdit* TQXWin::*Edit;
  TComboBox* TQXWin::*Choice;
};

using F = TGeneralField;

// clang-format off
const TFieldControl FieldControls[] = {
    {F::MapPath,      &TQXWin::FMAPpath,   nullptr},
    {F::BspPath,      &TQXWin::FBSPpath,   nullptr},
    {F::DrovanPath,   &TQXWin::DrovanPath, nullptr},
    {F::CsgFile,      &TQXWin::CSGpath,    nullptr},
    {F::BspFile,      &TQXWin::BSPpath,    nullptr},
    {F::RadFile,      &TQXWin::RADpath,    nullptr},
    {F::VisFile,      &TQXWin::VISpath,    nullptr},
    {F::NetvisFile,   &TQXWin::NETVISpath, nullptr},
    {F::RipentFile,   &TQXWin::RIPENTpath, nullptr},
    {F::AfterCompile, nullptr,             &TQXWin::AfterCompile},
    {F::HLPath,       &TQXWin::HLpath,     nullptr},
    {F::HLExePath,    &TQXWin::HLEXEpath,  nullptr},
    {F::HLParams,     &TQXWin::HLparams,   nullptr},
};
// clang-format on

const TFieldControl* ControlOf(TGeneralField field) {
  // Linear scan: the first row for a field wins.
  for (const TFieldControl& c : FieldControls)
    if (c.Field == field) return &c;
  return nullptr;
}

}  // namespace

TEdit* GeneralFieldEdit(const TQXWin& win, TGeneralField field) {
  const TFieldControl* c = ControlOf(field);
  // Null both for a field with no row and for one whose row holds only a combo.
  return c && c->Edit ? win.*(c->Edit) : nullptr;
}

TComboBox* GeneralFieldChoice(const TQXWin& win, TGeneralField field) {
  const TFieldControl* c = ControlOf(field);
  return c && c->Choice ? win.*(c->Choice) : nullptr;
}

std::string GeneralFieldText(const TQXWin& win, TGeneralField field) {
  if (TEdit* edit = GeneralFieldEdit(win, field)) return edit->Text();
  // A choice is written as its combo's item index in decimal, e.g. "2" for the third item.
  if (TComboBox* choice = GeneralFieldChoice(win, field)) return IntToStr(choice->ItemIndex());
  return {};
}

void KeepSettingsLine(TQXWin& win, TGeneralField field) {
  // Only edit fields are written. For a choice field, or a field without a control, the settings
  // line is left as it is.
  if (TEdit* edit = GeneralFieldEdit(win, field))
    win.Ini->Items().SetValue(GeneralFieldKey(field), edit->Text());
}
