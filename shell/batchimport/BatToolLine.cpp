// A tool's launch line: its description block walked against the words,
// the block's header lines, the wad files, the map path and the words
// nobody placed.
#include <exception>

#include "common/qx_CfgBlocks.h"
#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "shell/batchimport/BatConversion.h"

bool ConvertBatToolLine(TBatConversion& Conv, TBatWordNode& Node, TStringList& Dest) {
  std::vector<std::string>& w = Node.Words;
  const int stage = Node.Stage;
  Conv.Folder = Node.Folder;
  const std::string& stageName = CompilerNames[stage];
  // A line that names no stage once its variables are expanded, or a
  // second line of a stage whose block an earlier line used, has nothing
  // to place its words in.
  const auto skipped = [&] {
    Conv.ErrorLine(" Строка \""_cp + Node.Text +
                   "\" пропущена: для неё нет описания опций компилятора!"_cp);
    return true;
  };
  if (stage < STAGE_CSG || stage > STAGE_RAD) return skipped();
  if (w.size() < 2) {
    Conv.ErrorLine(" Параметры запуска компилятора "_cp + stageName + " не найдены!"_cp);
    return true;
  }
  Conv.ConvDVNblock.Clear();
  ExtractCfgBlock(Conv.ConvDVNblock, Conv.ConvDVN, stageName, true, true);
  if (Conv.ConvDVNblock.Count() == 0) return skipped();

  const bool remarked = SameTextOem(w[0], "REM");
  const std::string useLine = remarked ? "Use=0" : "Use=1";
  Conv.General.ToolFiles[stage] = ExtractFileName(remarked ? w[1] : w[0]);

  const int headerAt = Dest.Count();
  WalkToolDescription(Conv, w, stage, Dest);
  Dest.Insert(headerAt + 1, "Name=БезымянныйBat"_cp);
  Dest.Insert(headerAt + 2, "Drovan Type=" + Conv.Toolset);
  Dest.Insert(headerAt + 3, useLine);

  if (stage == STAGE_CSG) TakeWadFiles(Conv, w, Dest);
  try {
    if (!TakeMapPath(Conv, w, stage)) return false;
    ReportUnplacedWords(Conv, w, stage);
  } catch (const std::exception&) {
    AskBox("Error in batline options error!!!", ShellCaption, MB_OK);
  }
  return true;
}
