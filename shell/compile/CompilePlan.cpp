/*
 * Builds the compile plan's lines from the stage lines and a prepared template, and reads a run's
 * map and output folder back from a plan. The template's extra lines are cut into blocks between
 * consecutive stage markers, and the stage names serve as the plan's keys both when it is written
 * and when it is read.
 */
#include "shell/compile/CompilePlan.h"

#include "common/qx_ListProc.h"
#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"
#include "platform/os/CommandLine.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatVariables.h"
#include "shell/cmdline/MapName.h"

TStringList PrepareCompileTemplate(const TStringList& Template, const std::string& MapPathNoExt) {
  TBatLineList lines;
  lines.push_back({"SET MAPNAME=" + QuoteString(MapPathNoExt)});
  for (int i = 0; i < Template.Count(); ++i) lines.push_back({Template.Get(i)});
  // The order matters: the two normalisation passes run with quoted blanks protected, and that
  // protection is lifted only after the SET variables are expanded.
  NormalizeBatLines(lines, true, false, true);
  ProtectQuotedSpaces(lines, true);
  NormalizeBatLines(lines, false, true, false);
  TStringList variables;
  ExpandBatVariables(lines, true, variables);
  ProtectQuotedSpaces(lines, false);
  TStringList prepared;
  for (const TBatLine& line : lines) prepared.Add(line.Text);
  return prepared;
}

TStringList CompilePlanLines(const TCompilePlanHeader& Header,
                             const std::array<std::string, 6>& StageLines,
                             const TStringList& PreparedTemplate) {
  TStringList plan;
  plan.Add("ExeDir=" + Header.ExeDir);
  plan.Add("TargetDir=" + Header.TargetDir);
  plan.Add("MapName=" + Header.MapName);
  plan.Add("HL=" + Header.GameExe);
  for (int stage = STAGE_CSG; stage <= STAGE_HL; ++stage) {
    const std::string& name = CompilerNames[stage];
    // Stage 6, the game, never gets a command-line entry; a stage whose line is empty does not run
    // and gets no key.
    if (stage <= STAGE_RAD && !StageLines[stage].empty()) plan.Add(name + "=" + StageLines[stage]);
    plan.Add("[" + name + "MIDLINES]");
    const std::string startMarker =
        stage == STAGE_CSG ? std::string() : PercentWrap(CompilerNames[stage - 1]);
    const int count = CopyLinesBetweenMarkers(plan, PreparedTemplate, startMarker,
                                              PercentWrap(name), false, false);
    plan.Add("[END_" + name + "MIDLINES]");
    if (count >= 1) plan.Add("BEFORE" + name);
  }
  return plan;
}

TPlanRun PlanRunOf(const TStringList& Plan) {
  TPlanRun run;
  run.HasTargetDir = Plan.IndexOfName("TargetDir") >= 0;
  run.TargetDir = Plan.Values("TargetDir");
  const std::string mapName = Plan.Values("MapName");
  // The extension is whatever MapPathNoExt strips: "de_x.map" gives ".map", and a name without one
  // gives the empty text.
  const std::string extension = mapName.substr(MapPathNoExt(mapName).size());
  for (int stage = 1; stage <= 5; ++stage) {
    if (Plan.IndexOfName(CompilerNames[stage]) < 0) continue;
    const std::vector<std::string> words = SplitCommandLine(Plan.Values(CompilerNames[stage]));
    if (words.size() < 2) continue;
    // Only the first stage line with at least a program and a map word counts; its last word is
    // the map without its extension.
    run.MapPath = words.back() + extension;
    break;
  }
  return run;
}
