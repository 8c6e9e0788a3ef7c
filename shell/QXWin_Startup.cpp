// The main window's creation and its once-only start-up at the first
// activation: single instance, program folder, globals and control tables,
// message-window colours, settings, toolset, agent.
#include <cstdlib>
#include <ctime>
#include <exception>

#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "common/qx_SettingsKeys.h"
#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_messages.h"
#include "common/qx_msgcodes.h"
#include "common/qx_stages.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/TempFileNames.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/AgentLink.h"
#include "shell/QXIDWIN.h"
#include "shell/QXWin.h"
#include "shell/RefusedMessageFolder.h"
#include "shell/ShellParams.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/PrefWin.h"
#include "shell/windows/StartupWin.h"

namespace {

const std::string kDefaultToolset = "KVRT 2.5.3-1.7";
constexpr int kListExtent = 1000;

}  // namespace

void TQXWin::FormCreate(TComponent*) {
  MsgBoxShown = false;
  EnableShutdownPrivilege();
}

void TQXWin::FormShow(TComponent*) { TrayIcon->SetIconVisible(false); }

void TQXWin::SetListHorzExtent(TListBox* list) { list->SetHorizontalExtent(kListExtent); }

void TQXWin::InitControlTables() {
  PresetCombos[0] = Preset;
  for (int stage = 1; stage <= 5; ++stage) {
    PresetCombos[stage] = ToolPresetBoxes[stage];
    ToolPages[stage] = Pages[stage];
    ToolUseBoxes[stage] = UseBoxes[stage];
  }
  SettingsList = &Ini->Items();
  LogMemo = LOGfile;
  ErrorMemo = ERRORfile;
  BatTemplateList = &BatFormWin->BatList->Items();
}

void TQXWin::InitStartupGlobals() {
  CurrentPresetName = "Безымянный"_cp;
  PagesInstalled = true;
  ProgramDir = ProgramFolder();
  SetCurrentDir(ProgramDir);
  LastOpenDir = ProgramDir;
  LastSaveDir = ProgramDir;
  CommandLineFile.clear();
  // No tool page button is marked as running yet: none is at creation.
  ConfigModified = false;
  InitControlTables();
}

void TQXWin::FormActivate(TComponent*) {
  ProgramTitle = ShellCaption;
  MainWnd = Handle();
  // A modal box during the start-up activates the window again when it
  // closes, and a start-up that failed must not ask its questions again:
  // the start-up runs once, whatever became of it.
  if (StartupCompleted || startupBegun_) return;
  startupBegun_ = true;
  try {
    StartupOnce();
  } catch (const std::exception& e) {
    // Nothing is written: the settings were not (or not wholly) taken up.
    ErrorBox("Запуск программы невозможен: "_cp + e.what());
    QuitProgram();
  }
}

bool TQXWin::StartupInProgress() const { return startupBegun_ && !StartupCompleted; }

void TQXWin::StartupOnce() {
  SetListHorzExtent(PrefWin->General);
  SetListHorzExtent(PrefWin->Confirms);
  SetListHorzExtent(PrefWin->Interfaces);
  ExitAllowed = true;

  // Single instance. A running shell holds the lock from here to its end,
  // and of two copies started at the same moment the kernel grants it to
  // one; a test of the marker window as well could make both give up. The
  // marker stays what other programs see. Without a usable message folder
  // nothing can be found or locked: the user is told, and the shell runs
  // alone.
  QXIDWIN->SetCaption("!^&%@#(");
  if (const auto& refusal = MessageFolderRefusal()) ReportRefusedMessageFolder(*refusal);
  const bool otherCopy =
      !MessageFolder().empty() && !instanceLock_.TryAcquire("TQXIDWIN", "QXIDWIN");
  if (otherCopy) {
    // AgentWnd is still 0: the running copy's agent hears nothing.
    QuitProgram();
    return;
  }

  QXIDWIN->SetCaption("QXIDWIN");
  Application->SetTitle(ShellCaption);
  SetCaption(ShellCaption);
  MessageWin->SetCaption("Окно сообщений KVRT SHELL"_cp);
  MessageWin->ClearMessages();
  StatusBar->Panels(1).SetText("Безымянный.qxp"_cp);
  InitStartupGlobals();
  // What a write cut short (a kill during the close) left behind stays no
  // longer; a live writer's file, the agent's say, is left alone.
  RemoveStaleTempFiles(ProgramDir);
  // The colour file: written with the defaults (and reported) when it is
  // missing, then read into the message window's attribute lines.
  MessageWin->LoadTextAttributes(ProgramDir + "mwattrib.rtf");
  if (QuitProgramCalled()) return;
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  LoadSettings();
  if (QuitProgramCalled()) return;
  LastPreset = Ini->Items().Values(SettingsKey::LastPreset);

  const std::string stored = Ini->Items().Values(SettingsKey::DrovanVersion);
  StartupToolsetName = DrovanType->Items().IndexOf(stored) >= 0 && !SameTextOem(stored, "Другая"_cp)
                           ? stored
                           : kDefaultToolset;
  DrovanType->SetItemIndex(DrovanType->Items().IndexOf(StartupToolsetName));

  SelectToolset(DrovanType->Text(), true, false);
  if (QuitProgramCalled()) return;
  DefaultCompilePathes();
  ConfigModified = false;
  FillPresetCombo("FULL_PST");
  for (int stage = 1; stage <= 5; ++stage) FillPresetCombo(CompilerNames[stage] + "_PST");
  LoadTabAlign();
  UseBoxes[STAGE_NETVIS]->SetChecked(false);

  AgentWnd = FindAgentWindow();
  if (AgentWnd != 0) {
    SendToAgent(QXM_SHELLSTARTED, 0);
    SendPresetListToAgent();
    SendToAgent(QXM_AGENTHIDE, 0);
    PostToAgent(QXM_SHELLRESTORE, 0);
  } else if (!MessageFolder().empty()) {
    // No existence test: without an agent the shell simply runs alone. An
    // agent could not reach it through a refused folder.
    StartAgent();
  }
  ShowSplashOnce();
  StartupCompleted = true;

  CommandLineFile = ParamStr(1);
  // A file named on the command line wins over the last configuration,
  // also when its name cannot be held: it is reported, nothing is opened.
  if (!ParamInSystemForm(1)) {
    AskBox(UnheldCommandLineFileText, ShellCaption, MB_OK | MB_ICONERROR);
  } else if (!CommandLineFile.empty()) {
    OpenConfigFile(IsAbsolutePath(CommandLineFile) ? CommandLineFile : ProgramDir + CommandLineFile,
                   false, true);
  } else if (OptionOn(GeneralOptions, GeneralOption::OpenLastPreset) && !LastPreset.empty()) {
    OpenConfigFile(LastPreset, false, true);
  }
  if (OptionOn(ConfirmOptions, ConfirmOption::ShowStartupTips)) {
    // Made only when it is shown, after the start-up proper.
    Application->EnsureForm(StartupWin)->ShowModal();
    // Carries a change of the window's check box into the settings file.
    SaveSettings();
  }
}
