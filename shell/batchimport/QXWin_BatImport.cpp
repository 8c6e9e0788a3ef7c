// The main window's batch import: the line-choice window's list converted
// once into a plain line list and back, the description of the toolset on
// screen read afresh.
#include "shell/QXWin.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batchimport/BatImport.h"

bool TQXWin::ConvertBatToPreset(TCheckListBox* BatLines, TStringList& Dest,
                                const std::string& Context, const std::string& BatFolder) {
  TBatLineList lines = ReadBatLines(*BatLines);
  const bool converted = ImportBatLines(lines, Dest, Context, DrovanType->Text(), BatFolder);
  WriteBatLines(*BatLines, lines);
  return converted;
}

void TQXWin::NewConfigAfterFailedImport() {
  ConfigModified = false;
  MMenuNewFileClick(nullptr);
}
