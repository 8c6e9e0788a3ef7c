// The browse and take-over commands of the path fields; each keeps its
// settings line current in memory.
#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/paths/GeneralFieldControls.h"
#include "shell/paths/PathParts.h"

namespace {

const std::string kExeFilter = "Приложения (*.exe)|*.exe"_cp;

}  // namespace

// DialogOpen is shared with File / Open. Its filter and filter index are restored afterwards, but
// FileName keeps the chosen file, or the proposed text after a cancel, so the next dialog starts
// there.
bool TQXWin::BrowseFile(const std::string& Filter, TEdit* ProposedFrom, std::string& Chosen) {
  const std::string keptFilter = DialogOpen.Filter;
  const int keptIndex = DialogOpen.FilterIndex;
  DialogOpen.Filter = Filter;
  DialogOpen.FilterIndex = 1;
  // Without a proposing edit, the dialog opens on whatever file name it last held.
  if (ProposedFrom) DialogOpen.FileName = ProposedFrom->Text();
  TFileDialogResult result;
  const bool chosen = Dialogs().OpenDialog(DialogOpen, result) && !result.Files.empty();
  if (chosen) DialogOpen.FileName = result.Files.front();
  DialogOpen.Filter = keptFilter;
  DialogOpen.FilterIndex = keptIndex;
  if (!chosen) return false;
  // A path that a command line cannot carry is refused with a warning, and Chosen is left
  // untouched.
  if (!CarriesOnCommandLine(result.Files.front())) {
    WarningBox(UncarriablePathText());
    return false;
  }
  Chosen = result.Files.front();
  return true;
}

bool TQXWin::BrowseFolder(const std::string& Prompt, std::string& Chosen) {
  std::string folder;
  // On a cancel, Chosen is left untouched and false is returned.
  if (!Dialogs().BrowseForFolder(Prompt, folder)) return false;
  if (!CarriesOnCommandLine(folder)) {
    WarningBox(UncarriablePathText());
    return false;
  }
  Chosen = folder;
  return true;
}

void TQXWin::BrowseFMAPClick(TComponent*) {
  std::string file;
  if (BrowseFile("Карты (*.map)|*.map"_cp, FMAPpath, file)) FMAPpath->SetText(file);
}

void TQXWin::BrowseFBSPClick(TComponent*) {
  std::string folder;
  if (BrowseFolder("Укажите каталог вывода BSP"_cp, folder)) FBSPpath->SetText(folder);
  // This runs after a cancel too, rewriting the settings line from the unchanged field.
  KeepSettingsLine(*this, TGeneralField::BspPath);
}

void TQXWin::PathFromMapClick(TComponent*) {
  // The map path is not checked here; the folder is taken from whatever text the map field holds.
  FBSPpath->SetText(ExtractFileDir(FMAPpath->Text()));
  KeepSettingsLine(*this, TGeneralField::BspPath);
}

void TQXWin::BrowseHLdirClick(TComponent*) {
  std::string folder;
  if (BrowseFolder("Укажите каталог поиска файлов текстур (wad)"_cp, folder))
    HLpath->SetText(folder);
  // As with the BSP folder, the settings line is rewritten even when the dialog was cancelled.
  KeepSettingsLine(*this, TGeneralField::HLPath);
}

void TQXWin::PathFromHLClick(TComponent*) {
  HLpath->SetText(ExtractFileDir(HLEXEpath->Text()));
  KeepSettingsLine(*this, TGeneralField::HLPath);
}

void TQXWin::BrowseHLClick(TComponent*) {
  std::string file;
  if (BrowseFile(kExeFilter, HLEXEpath, file)) HLEXEpath->SetText(file);
  KeepSettingsLine(*this, TGeneralField::HLExePath);
}

void TQXWin::BrowseDrovanPathClick(TComponent*) {
  std::string folder;
  if (BrowseFolder("Укажите папку, где расположен дрован"_cp, folder)) DrovanPath->SetText(folder);
  KeepSettingsLine(*this, TGeneralField::DrovanPath);
}

namespace {

// The field's settings line is rewritten whether or not the field changed.
void BrowseToolFile(TQXWin& win, TGeneralField field) {
  std::string file;
  // No edit proposes a file, so the dialog starts from its last file name. Only the file's name
  // goes into the field; its folder is not copied to DrovanPath, as a dropped tool's folder is.
  if (win.BrowseFile(kExeFilter, nullptr, file))
    GeneralFieldEdit(win, field)->SetText(ExtractFileName(file));
  KeepSettingsLine(win, field);
}

}  // namespace

void TQXWin::BrowseCSGClick(TComponent*) { BrowseToolFile(*this, TGeneralField::CsgFile); }
void TQXWin::BrowseBSPClick(TComponent*) { BrowseToolFile(*this, TGeneralField::BspFile); }
void TQXWin::BrowseVISClick(TComponent*) { BrowseToolFile(*this, TGeneralField::VisFile); }
void TQXWin::BrowseNETVISClick(TComponent*) { BrowseToolFile(*this, TGeneralField::NetvisFile); }
void TQXWin::BrowseRADClick(TComponent*) { BrowseToolFile(*this, TGeneralField::RadFile); }
void TQXWin::browseRIPENTClick(TComponent*) { BrowseToolFile(*this, TGeneralField::RipentFile); }

void TQXWin::_CSGHullfilebrClick(TComponent*) {
  std::string file;
  if (!BrowseFile("Все файлы(*.*)|*.*"_cp, nullptr, file)) return;
  // The edit is looked up by name among the tool sheets' controls. If it is absent or not an edit,
  // the chosen file is discarded. The path is stored as QuoteString returns it.
  if (auto* hull = dynamic_cast<TEdit*>(SheetControl("_CSGHullfile")))
    hull->SetText(QuoteString(file));
}

void TQXWin::RADlightsbrowseClick(TComponent*) {
  std::string file;
  // Same handling as the hull file: a cancel or a refused path leaves the lights edit unchanged.
  if (!BrowseFile("Файлы данных светящихся текстур (*.rad)|*.rad"_cp, nullptr, file)) return;
  if (auto* lights = dynamic_cast<TEdit*>(SheetControl("_RADlights")))
    lights->SetText(QuoteString(file));
}
