// The main window's batch import: the line-choice window's list converted
// once into a plain line list and back, the description of the toolset on
// screen read afresh.
#include "common/qx_ListProc.h"
#include "shell/QXWin.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batchimport/BatImportWindows.h"
#include "shell/batchimport/BatToPreset.h"
#include "shell/toolsets/ToolsetDescription.h"

bool TQXWin::ConvertBatToPreset(TCheckListBox* BatLines, TStringList& Dest,
                                const std::string& Context) {
  TBatLineList lines = ReadBatLines(*BatLines);
  TBatImportWindows windows;
  const std::string description = ToolsetDescriptionPath(DrovanType->Text() + ".dvn");
  const bool converted = ConvertBatLinesToPreset(
      lines, Dest, Context, DrovanType->Text(), windows, [&](TStringList& list) {
        list.Clear();
        return LoadListBoxFromFile(list, description, false);
      });
  WriteBatLines(*BatLines, lines);
  return converted;
}

void TQXWin::NewConfigAfterFailedImport() {
  ConfigModified = false;
  MMenuNewFileClick(nullptr);
}
