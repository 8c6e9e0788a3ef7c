// The Compile command: its checks, the plan for the agent, the lock of the
// controls and the start message.
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_ListProc.h"
#include "common/qx_MesWin.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/cmdline/MapName.h"
#include "shell/cmdline/ToolCommandLine.h"
#include "shell/compile/CompilePlan.h"
#include "shell/compile/RequiredFiles.h"
#include "shell/compile/UnfinishedLines.h"
#include "shell/windows/BatFormWin.h"

void TQXWin::CompileButtonClick(TComponent*) { StartCompile(true); }

void TQXWin::StartCompile(bool Ask) {
  // The agent's button and the tray reach here whatever the controls show.
  if (CompileRunning) {
    AddRunRefusal("Компиляция уже выполняется: повторный запуск отклонён."_cp);
    return;
  }
  // Until the agent's handle is known a start would reach no one.
  if (AgentWnd == 0) return;
  SetStartTimeCompile->SetChecked(false);
  const int showMode = OptionOn(ConfirmOptions, ConfirmOption::ShowToolConsoles) ? 6 : 0;
  if (OptionOn(ConfirmOptions, ConfirmOption::AskOnCompileStart) && Ask &&
      AskBox("Начать компиляцию?"_cp, ShellCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;

  TRequiredFiles files;
  // The tools read a map path without extension as the ".map" file.
  files.MapFile = MapFileOf(FMAPpath->Text());
  files.ToolsetDir = DrovanPath->Text();
  for (int stage = 1; stage <= 5; ++stage) {
    files.Executables[stage] = ExecutableField(stage)->Text();
    files.Used[stage] = UseBoxes[stage]->Checked();
  }
  // A tool named "x.exe" may be the native build "x", as where it is started.
  const std::vector<std::string> missing = MissingCompileFiles(
      files, [](const std::string& name) { return FileExists(name); },
      [](const std::string& name) { return FileExists(name) || !FindExecutable(name).empty(); });
  if (!missing.empty()) {
    for (const std::string& name : missing) AddErrorMessage(MissingFileLine(name), false);
    ErrorBox(MissingFilesBoxText(missing));
    return;
  }
  // A line left without an option the user ticked is not the compile asked
  // for; its error lines are in the message window already.
  std::vector<TUnfinishedOption> unfinished;
  for (int stage = 1; stage <= 5; ++stage) {
    if (!UseBoxes[stage]->Checked()) continue;
    for (const std::string& option : BuildToolLineOf(stage, true).Unfinished)
      unfinished.push_back({stage, option});
  }
  if (!unfinished.empty()) {
    ErrorBox(UnfinishedLinesBoxText(unfinished));
    return;
  }

  ResetCompileTimer();
  RunMapPath = FMAPpath->Text();
  RunTargetPath = FBSPpath->Text();
  RunAdopted = false;
  CompileRunning = true;
  RunRefusals.Forget();
  if (!WriteCompileTmp("", "")) {
    SendToSelf(QXM_ABORTCOMPILE, 0);
    return;
  }
  EnableControls(false);
  // A start no agent takes would leave the shell locked for good.
  if (!PostMessage(AgentWnd, WM_USER, QXM_STARTCOMPILE, showMode)) {
    SendToSelf(QXM_ABORTCOMPILE, 0);
    return;
  }
  if (OptionOn(ConfirmOptions, ConfirmOption::ShowMessagesOnStart) && MessageWin) {
    MmenuMesWin->SetChecked(true);
    MmenuMesWinClick(nullptr);
  }
  AddTextMessage(std::string(512, '*'), false);
  AddTextMessage("Запуск компиляции карты \""_cp + FMAPpath->Text() + "\"", false);
  StartCompileTimer();
}

bool TQXWin::WriteCompileTmp(const std::string& Folder, const std::string& FileName) {
  const TStringList prepared = PrepareCompileTemplate(
      BatTemplateList ? *BatTemplateList : BatFormWin->BatList->Items(), GetMapNameNoExt());
  TCompilePlanHeader header;
  header.ExeDir = DrovanPath->Text();
  header.TargetDir = CompileRunning ? RunTargetPath : FBSPpath->Text();
  header.MapName = ExtractFileName(CompileRunning ? RunMapPath : FMAPpath->Text());
  header.GameExe = HLEXEpath->Text();
  std::array<std::string, 6> stageLines;
  for (int stage = 1; stage <= 5; ++stage)
    if (UseBoxes[stage]->Checked()) stageLines[stage] = BuildToolCommandLine(stage, true);
  TempList->Items().Assign(CompilePlanLines(header, stageLines, prepared));
  // Rewritten at every stage: replaced whole, never waited on to reach the disk.
  return SaveTransientListToFile(TempList->Items(),
                                 Folder + (FileName.empty() ? "qx_compile.tmp" : FileName));
}
