// A run this shell did not start: an earlier shell's, which ended in the
// middle of it, or one the agent was asked for by someone else. The shell
// follows it as its own from here on, with the map its plan was written for.
#include "common/qx_MesWin.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/StringList.h"
#include "shell/QXWin.h"
#include "shell/compile/CompilePlan.h"

void TQXWin::CompileAdopted(int Stage) {
  if (CompileRunning) return;
  TStringList plan;
  try {
    plan.LoadFromFile(ProgramDir + "qx_compile.tmp");
  } catch (const std::exception&) {
    plan.Clear();
  }
  const TPlanRun run = PlanRunOf(plan);
  RunMapPath = run.MapPath.empty() ? FMAPpath->Text() : run.MapPath;
  RunTargetPath = run.HasTargetDir ? run.TargetDir : FBSPpath->Text();
  RunAdopted = true;
  CompileRunning = true;
  RunRefusals.Forget();
  ResetCompileTimer();
  EnableControls(false);
  AddTextMessage(std::string(512, '*'), false);
  AddTextMessage("Агент выполняет начатую ранее компиляцию карты \""_cp + RunMapPath + "\"", false);
  StartCompileTimer();
  if (Stage >= STAGE_CSG && Stage <= STAGE_RAD) {
    AddTextMessage("Выполняется компиляция "_cp + CompilerNames[Stage] + "...", false);
    MarkStageRunning(Stage);
  }
}
