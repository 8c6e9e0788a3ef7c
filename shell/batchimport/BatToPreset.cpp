/*
 * Runs one whole import. The lines are normalised and marked. The user may pick among repeated
 * launch lines. Variables are expanded around building the word tree. Each node then becomes a
 * tool block in Dest or the game settings of the general block. The general block and the header
 * close the preset. The conversion state is local to one call.
 */
#include "shell/batchimport/BatToPreset.h"

#include <exception>

#include "common/qx_Dialogs.h"
#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "shell/batch/BatAuthorsMapName.h"
#include "shell/batch/BatLineMarks.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatLineRead.h"
#include "shell/batch/BatVariables.h"
#include "shell/batchimport/BatConversion.h"
#include "shell/batchimport/BatWordTree.h"
#include "shell/batchimport/PresetHeader.h"
#include "shell/cmdline/MapName.h"

namespace {

// Every stage from CSG to the game is counted; any count above one means the user must pick the
// lines to keep.
bool SomeStageLaunchedTwice() {
  for (int tool = STAGE_CSG; tool <= STAGE_HL; ++tool)
    if (BatLineCounts[tool] > 1) return true;
  return false;
}

// Called before WriteTo, so no text field of the written general block ends in blanks.
void TrimTrailingBlanks(TQXPgeneralBlock& g) {
  for (std::string* field :
       {&g.ProgramVer, &g.MapPath, &g.BspPath, &g.ToolsPath, &g.HLPath, &g.HLExePath, &g.HLParams})
    *field = TrimRightChar(*field, ' ');
  for (std::string& file : g.ToolFiles) file = TrimRightChar(file, ' ');
}

}  // namespace

bool ConvertBatLinesToPreset(TBatLineList& Lines, TStringList& Dest, const std::string& Context,
                             const std::string& Toolset, TBatImportChoices& Choices,
                             const TToolsetDescriptionReader& ReadDescription,
                             const std::string& BatFolder) {
  TBatConversion conv(Context, Toolset, Choices);
  // Fields that no line sets keep the values from the settings.
  conv.General.LoadFromSettings();
  JoinContinuedBatLines(Lines);
  BlanksForTabs(Lines);
  ExpandBatFileFolder(Lines, BatFolder);
  NormalizeBatLinesForWords(Lines);
  MarkCompilerLines(Lines);
  UnmarkRemarkedAlternatives(Lines);
  Dest.Clear();

  if (SomeStageLaunchedTwice()) {
    // Quoted blanks are shown plainly in the window, then protected again, so the later word split
    // still keeps quoted paths whole.
    ProtectQuotedSpaces(Lines, false);
    if (!Choices.ChooseLaunchLines(Lines)) return false;
    ProtectQuotedSpaces(Lines, true);
  }

  // These references are taken before any variable is expanded.
  const std::vector<TAuthorsMapNameRef> authorsMapName = FindAuthorsMapNameRefs(Lines);
  TStringList variables;
  // The tree is built between the two expansions, and both calls share the same variables list.
  ExpandBatVariables(Lines, true, variables);
  TBatWordTree tree;
  try {
    MakingBatLineComTree(Lines, tree, BatFolder);
  } catch (const std::exception&) {
    // The tree stays as far as it was built.
    AskBox("Exception in MakingBatLineComTree", ShellCaption, MB_OK | MB_ICONSTOP);
  }
  ExpandBatVariables(Lines, false, variables);

  // The description is read only after the tree is built; if it cannot be read, Dest is still
  // empty.
  if (!ReadDescription(conv.ConvDVN)) return false;
  for (TBatWordNode& node : tree) {
    // Each node starts with an empty block; a tool line cuts out its own stage's block.
    conv.ConvDVNblock.Clear();
    // A cancelled map-name choice stops the loop, and the lines already in Dest are left as they
    // are.
    if (node.Stage == STAGE_HL)
      ConvertBatGameLine(conv, node, Lines);
    else if (!ConvertBatToolLine(conv, node, Dest))
      return false;
  }

  TrimTrailingBlanks(conv.General);
  conv.General.WriteTo(Dest);
  // The header goes in front of everything written, with the format version taken from the
  // description's Formatver entry.
  InsertPresetHeader(Dest, conv.ConvDVN.Values("Formatver"), "FULL_PST");
  // Quoted blanks go back to plain blanks in the lines handed back.
  ProtectQuotedSpaces(Lines, false);
  // The saved file and the plan set MAPNAME to the map as the shell names it.
  PutInAuthorsMapName(Lines, authorsMapName, QuoteString(MapPathNoExt(conv.General.MapPath)));
  return true;
}
