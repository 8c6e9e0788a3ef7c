// The game's launch parameters and the map field's name in the status bar.
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/paths/GeneralFieldControls.h"
#include "shell/paths/PathParts.h"

void TQXWin::HLparamsExit(TComponent*) { KeepSettingsLine(*this, TGeneralField::HLParams); }

void TQXWin::HLmenuSetStandardClick(TComponent*) { HLparams->SetText("+map %mapfile% -console"); }

void TQXWin::HLmenuAddMapnameClick(TComponent*) {
  HLparams->SetText(HLparams->Text() + " %mapfile%");
}

void TQXWin::FMAPpathChange(TComponent*) {
  StatusBar->Panels(3).SetText(ExtractFileName(FMAPpath->Text()));
}
