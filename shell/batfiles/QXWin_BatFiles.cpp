// The main window's batch files and template checks: the template is
// BatTemplateList, the files are assembled in TempList and saved whole.
#include "common/qx_GCR.h"
#include "common/qx_ListProc.h"
#include "common/qx_defines.h"
#include "shell/QXWin.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batfiles/BatFileName.h"
#include "shell/batfiles/BatTemplateMarkers.h"
#include "shell/batfiles/BatTemplateOrder.h"
#include "shell/batfiles/CompileBatLines.h"

bool TQXWin::SaveCompileBat(const std::string& Folder, const std::string& FileName) {
  TempList->Items().Assign(CompileBatLines(
      *BatTemplateList, [this](int stage) { return BuildToolCommandLine(stage, false); },
      GetMapNameNoExt(), HLpath->Text(), OptionOn(GeneralOptions, GeneralOption::SignBatFiles)));
  return SaveListBoxToFile(TempList->Items(), BatFilePath(Folder, FileName), false);
}

void TQXWin::SaveMidCompileBat(const std::string& Folder, const std::string& FileName, int Stage) {
  TempList->Items().Assign(
      OneToolBatLines(GetMapNameNoExt(), HLpath->Text(), BuildToolCommandLine(Stage, false)));
  // Rewritten at every stage: replaced whole, never waited on to reach the disk.
  SaveTransientListToFile(TempList->Items(), BatFilePath(Folder, FileName));
  TempList->Items().Assign(
      MidCompileBatLines(*BatTemplateList, Stage, GetMapNameNoExt(), HLpath->Text()));
  SaveTransientListToFile(TempList->Items(), BatFilePath(Folder, "qx_midcompile.bat"));
}

bool TQXWin::CheckBatTemplateOrder(TListBox* List, bool Reset) {
  if (Reset) {
    ResetBatTemplate(List->Items());
    return false;
  }
  // Only the import's check list marks the launch lines chosen.
  auto* checks = dynamic_cast<TCheckListBox*>(List);
  if (!checks) return false;
  TBatLineList lines = ReadBatLines(*checks);
  const bool outOfOrder = RestoreBatTemplateOrder(lines);
  WriteBatLines(*checks, lines);
  return outOfOrder;
}

void TQXWin::RemoveReservedBatLines(TListBox* List, const std::string& Context) {
  RemoveMarkerLines(List->Items(), Context);
}

void TQXWin::CheckBatTemplatePlaceholders(TListBox* List, const std::string& Context) {
  RepairTemplateMarkers(List->Items(), Context);
}
