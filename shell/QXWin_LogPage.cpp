// The LOG page: the map's ".log" and ".err" reports, and the command that
// would run a batch file by hand.
#include "common/qx_Dialogs.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/DialogService.h"
#include "shell/LogReportTail.h"
#include "shell/QXWin.h"
#include "shell/compile/OutputCopy.h"

namespace {

// A report that cannot be read leaves its memo as it was.
bool LoadReport(TMemo* Memo, const std::string& FileName) {
  TStringList lines;
  try {
    lines = LoadReportTail(FileName);
  } catch (const std::exception&) {
    return false;
  }
  Memo->Lines().Assign(lines);
  return true;
}

}  // namespace

void TQXWin::ViewLogFileClick(TComponent* Sender) {
  const std::string mapPath = FMAPpath->Text();
  const std::string base = MapFolderOf(mapPath) + MapBaseOf(mapPath);
  if (FileExists(base + ".log")) {
    TStringList lines;
    bool read = true;
    try {
      lines = LoadReportTail(base + ".log");
    } catch (const std::exception&) {
      read = false;
    }
    if (read) {
      ERRORfile->Lines().Clear();
      LOGfile->Lines().Assign(lines);
      MapPathLogLabel->SetCaption(mapPath.substr(MapFolderOf(mapPath).size()));
    }
  } else if (Sender) {
    WarningBox("Файл отчёта компиляции для данной карты отсутствует!"_cp);
  }
  if (FileExists(base + ".err")) LoadReport(ERRORfile, base + ".err");
}

void TQXWin::ViewLogFontClick(TComponent*) {
  TCharFormat font = LOGfile->Font();
  if (!Dialogs().FontDialog(font)) return;
  LOGfile->SetFont(font);
  ERRORfile->SetFont(font);
}

TCharFormat DefaultLogFont() {
  TCharFormat font;
  font.FontName = "Courier New";
  font.Size = 9;
  font.Pitch = FIXED_PITCH;
  return font;
}

void TQXWin::ClearLogView() {
  MapPathLogLabel->SetCaption("");
  LOGfile->Lines().Clear();
}

// Batch files are a Windows command interpreter's; none runs here.
void TQXWin::RunBatFileClick(TComponent*) {
  ErrorBox(
      "Запуск Bat-файлов в этой системе невозможен: командный интерпретатор Windows отсутствует."_cp);
}
