#include "support/ProgramState.h"

#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_MessageTarget.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_stages.h"
#include "common/qx_wadcfg.h"
#include "platform/vcl/TrayIcon.h"

void ResetProgramState() {
  // qx_defines
  ConfirmOptions.clear();
  GeneralOptions.clear();
  CurrentPresetName.clear();
  PresetIsBat = false;
  SplashShown = false;
  StartupCompleted = false;
  DescriptionFormatVer.clear();
  BatLineCounts.fill(0);
  BatToolLineIndex.fill(0);
  StartupToolsetName.clear();
  ProgramDir.clear();
  LastOpenDir.clear();
  LastSaveDir.clear();
  CommandLineFile.clear();
  LastPreset.clear();
  WordCounter = 0;
  // qx_GCR
  PresetCombos.fill(nullptr);
  SettingsList = nullptr;
  ToolPages.fill(nullptr);
  ToolUseBoxes.fill(nullptr);
  LogMemo = nullptr;
  ErrorMemo = nullptr;
  BatTemplateList = nullptr;
  CompileSeconds = 0;
  ProcessSeconds = 0;
  CompileTimeText.clear();
  ProcessTimeText.clear();
  StartTime = 0;
  // qx_messages, qx_stages, qx_Dialogs
  AgentWnd = 0;
  MainWnd = 0;
  ExitAllowed = false;
  ProgramTitle.clear();
  MsgBoxShown = false;
  // qx_MesWin
  MessageWin = nullptr;
  MainLeftSaved = 0;
  MessageCount = 0;
  ErrorCount = 0;
  WarningCount = 0;
  WadCfgGroups.clear();
  StartupMessageRecorder().Lines.clear();
  ResetQuitProgramCalled();
  TTrayIcon::SetTrayAvailableForTests(-1);
}
