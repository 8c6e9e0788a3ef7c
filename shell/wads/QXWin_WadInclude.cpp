// The include list: its entries go to the command line and the presets, so
// nothing here writes a file.
#include "common/qx_SpecStr.h"
#include "shell/QXWin.h"
#include "shell/wads/WadControls.h"
#include "shell/wads/WadFileChoice.h"
#include "shell/wads/WadListDelete.h"

void TQXWin::_CSGWadincludeADDClick(TComponent*) {
  TListBox* list = WadIncludeList(*this);
  for (const std::string& file : ChooseWadFiles(DrovanPath->Text()))
    list->Items().Add(QuoteString(file));
}

void TQXWin::_CSGWadincludeDELClick(TComponent*) { DeleteSelectedWads(WadIncludeList(*this)); }
