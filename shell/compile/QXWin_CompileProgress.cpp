// The agent's reports during a run: a stage about to start (53) and a stage
// ended (54), the last 54 ending the whole run.
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_StageFailure.h"
#include "common/qx_defines.h"
#include "common/qx_sounds.h"
#include "common/qx_stages.h"
#include "platform/os/Files.h"
#include "platform/os/Process.h"
#include "platform/os/SysError.h"
#include "platform/text/CpLiteral.h"
#include "shell/QXWin.h"
#include "shell/compile/CompileTimeText.h"
#include "shell/compile/OutputCopy.h"
#include "shell/compile/RequiredFiles.h"

namespace {

constexpr int kAfterLaunchMap = 1;
constexpr int kAfterCloseShell = 2;
constexpr int kAfterPowerOff = 3;
constexpr int kShowRestore = 9;

bool IsStage(int Stage) { return Stage >= STAGE_CSG && Stage <= STAGE_RAD; }

// Program: the stage's tool as the shell names it, for a tool that never ran.
std::string StageFailureText(const TStageFailure& failure, const std::string& Program) {
  const std::string head = "Компилятор "_cp + CompilerNames[failure.Stage];
  if (failure.NotStarted)
    return head + " не запущен: "_cp + Program + ": " + SysErrorText(failure.Error);
  if (failure.Signal != 0)
    return head + " завершился аварийно (сигнал "_cp + std::to_string(failure.Signal) + ")";
  return head + " завершился с ошибкой (код "_cp + std::to_string(failure.ExitCode) + ")";
}

// The run's end goes on without the log: the program folder may be full or
// read-only.
void SaveMessageLog() {
  try {
    MessageWin->SaveMessages(ProgramDir + "qx_messages.log");
  } catch (const std::exception&) {
    ErrorBox("Не удалось сохранить журнал сообщений \"qx_messages.log\"!"_cp);
  }
}

}  // namespace

void TQXWin::CompileStageStarted(int Stage) {
  if (!CompileRunning || !IsStage(Stage)) return;
  if (!AskCompilePause(Stage)) return;
  AddTextMessage("Запуск компиляции "_cp + CompilerNames[Stage] + "...", false);
  MarkStageRunning(Stage);
  // The plan and the batch files of a run taken over are its shell's.
  if (RunAdopted) return;
  SaveMidCompileBat(DrovanPath->Text() + "\\", "qx_compile.bat", Stage);
  // A plan that cannot be rewritten has had its box; the agent reads the old one.
  WriteCompileTmp("", "");
}

void TQXWin::MarkStageRunning(int Stage) {
  CompilerTimer->Reset();
  ProcessSeconds = 0;
  ProcessTimeText = TimerTimeText(0, CompilerTimer->Elapsed());
  CompilerTimer->Start();
  SetToolState(Pages[Stage], false, true);
  MarkRunningToolButton(Stage);
}

void TQXWin::CompileStageEnded(int Stage) {
  if (!CompileRunning || (!IsStage(Stage) && Stage != STAGE_ALL)) return;
  CompilerTimer->Stop();
  MarkRunningToolButton(254);
  ViewLogFileClick(nullptr);
  if (Stage != STAGE_ALL) {
    const std::string& name = CompilerNames[Stage];
    AddTextMessage("Компиляция "_cp + name + " завершена."_cp, false);
    AddTextMessage("Длительность компиляции "_cp + name + ":" + ProcessTimeText, false);
    if (MessageWin) MessageWin->Repaint();
    return;
  }
  CompileRunEnded();
}

void TQXWin::CompileStageFailed(std::int64_t Argument) {
  const TStageFailure failure = DecodeStageFailure(Argument);
  if (!CompileRunning || !IsStage(failure.Stage)) return;
  CompilerTimer->Stop();
  MarkRunningToolButton(254);
  ViewLogFileClick(nullptr);
  const std::string program =
      ToolProgramPath(DrovanPath->Text(), ExecutableField(failure.Stage)->Text());
  AddErrorMessage(StageFailureText(failure, program), true);
  AddTextMessage(
      "Длительность компиляции "_cp + CompilerNames[failure.Stage] + ":" + ProcessTimeText, false);
  CompileRunEnded(true);
}

void TQXWin::CompileRunEnded(bool Failed) {
  CompileRunning = false;
  StopCompileTimer();
  EnableControls(true);
  RestoreToolPagesEnabled();
  if (Failed)
    AddErrorMessage("Процесс компиляции завершен с ошибкой!"_cp, false);
  else
    AddTextMessage("Процесс компиляции завершен!"_cp, false);
  // The run's own map, whatever the fields say now.
  const std::string mapPath = RunMapPath;
  // The map's report, whatever the LOG page last showed.
  TStringList errors;
  const std::string errFile = MapFolderOf(mapPath) + MapBaseOf(mapPath) + ".err";
  if (FileExists(errFile)) {
    try {
      errors.LoadFromFile(errFile);
    } catch (const std::exception&) {
      errors.Clear();
    }
  }
  if (errors.Count() > 0)
    AddWarningMessage(
        "Отчет \""_cp + MapBaseOf(mapPath) + ".err\" " +
            "о компиляции карты свидетельствует о том, что в процессе компиляции были обнаружены ошибки!"_cp,
        true);
  AddTextMessage("Общая длительность процесса компиляции: "_cp + CompileTimeText, false);
  AddTextMessage(std::string(512, '*'), false);
  if (MessageWin) {
    if (MessageWin->LOGAutoShow->Checked()) MessageWin->AddLogButtonClick(nullptr);
    if (MessageWin->ERRAutoShow->Checked()) MessageWin->AddErrButtonClick(nullptr);
    SaveMessageLog();
  }
  // A failed run's outputs are broken: the good ones there stay. Its sound
  // is the error line's above, never the finish sound.
  if (!Failed) {
    CopyMapOutputs(mapPath, RunTargetPath);
    PlayEventSound("SOUND2");
  }
  if (OptionOn(ConfirmOptions, ConfirmOption::NotifyCompileEnd)) {
    if (Failed)
      AskBox("Компиляция карты завершилась с ошибкой!"_cp, ShellCaption + "1.0.0.1",
             MB_OK | MB_ICONERROR);
    else
      AskBox("Компиляция карты завершена!"_cp, ShellCaption + "1.0.0.1",
             MB_OK | MB_ICONINFORMATION);
  }
  // After a failure the user comes back to the shell and the machine as the
  // run left them: no new map to play, nothing closed or switched off.
  if (Failed) return;
  switch (AfterCompile->ItemIndex()) {
    case kAfterLaunchMap: {
      const std::string params =
          ReplaceText(HLparams->Text(), "%mapfile%", MapBaseOf(mapPath), false);
      AddTextMessage("Запуск Half-life: "_cp + HLEXEpath->Text() + " " + params, false);
      StartProgram(HLEXEpath->Text(), params, MapFolderOf(HLEXEpath->Text()), kShowRestore);
      break;
    }
    case kAfterCloseShell: Close(); break;
    case kAfterPowerOff:
      AddTextMessage("Выключение питания компьютера..."_cp, false);
      ShutdownComputer();
      break;
    default: break;
  }
}
