#pragma once
// The compile plan "qx_compile.tmp" the agent runs: its lines assembled from
// the fields, the stage lines and the batch template. Nothing here reads a
// control or writes a file.
#include <array>
#include <string>

#include "platform/text/StringList.h"

// The template as the plan takes its extra lines from: "SET MAPNAME=" and
// the quoted map path on top, the lines normalised as the import does, the
// SET variables expanded (the MAPNAME line itself goes), quoted blanks
// restored.
TStringList PrepareCompileTemplate(const TStringList& Template, const std::string& MapPathNoExt);

struct TCompilePlanHeader {
  std::string ExeDir;     // the toolset folder as typed
  std::string TargetDir;  // the output folder
  std::string MapName;    // the map's file name with its extension
  std::string GameExe;
};

// StageLines 1..5: a stage's command line in its plan form, empty for a
// stage that does not run. Each of the six stages gets its block of extra
// lines (for CSG those above "%CSG%", for a later stage those between the
// previous marker and its own) and, when the block is not empty, the
// "BEFORE" line the agent looks for.
TStringList CompilePlanLines(const TCompilePlanHeader& Header,
                             const std::array<std::string, 6>& StageLines,
                             const TStringList& PreparedTemplate);

// The map and the output folder a plan was written for, as a shell that
// takes over a run it did not start reads them: the map from the last word
// of the first stage line (the map without extension) and the extension of
// "MapName"; MapPath is empty when no stage line names one.
struct TPlanRun {
  std::string MapPath;
  std::string TargetDir;
  bool HasTargetDir = false;
};
TPlanRun PlanRunOf(const TStringList& Plan);
