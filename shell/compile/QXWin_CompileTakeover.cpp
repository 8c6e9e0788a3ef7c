// A run this shell did not start: an earlier shell's, which ended in the
// middle of it, or one the agent was asked for by someone else. The shell
// follows it as its own from here on, with the map its plan was written for.
#include "common/qx_ExchangeFile.h"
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
  // Read as the agent reads it: whatever stands at its name (a pipe, a
  // device, a huge file) must not hold the shell.
  const std::string planFile = ProgramDir + "qx_compile.tmp";
  TStringList plan;
  bool planRead = true;
  try {
    ReadExchangeFile(plan, planFile);
  } catch (const std::exception&) {
    plan.Clear();
    planRead = false;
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
  // The map named next is then only the one the fields show.
  if (!planRead) AddErrorMessage("Ошибка при загрузке файла \""_cp + planFile + "\"", false);
  AddTextMessage("Агент выполняет начатую ранее компиляцию карты \""_cp + RunMapPath + "\"", false);
  StartCompileTimer();
  if (Stage >= STAGE_CSG && Stage <= STAGE_RAD) {
    AddTextMessage("Выполняется компиляция "_cp + CompilerNames[Stage] + "...", false);
    MarkStageRunning(Stage);
  }
}
