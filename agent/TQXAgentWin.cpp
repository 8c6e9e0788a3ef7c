/*
 * Builds the agent's form in code, wires each control, menu item and tray event to a handler, and
 * starts the agent in FormCreate: message-folder check, single-instance test, then hello to the
 * shell. Handlers turn user commands into WM_USER messages to the shell through ShellWnd.
 * FindShellWindow refreshes ShellWnd and switches the command controls on or off when the shell
 * appears or vanishes. Hiding and showing go through HideToTray and ShowFromTray, which keep
 * shownToUser_, so the application's minimise and restore events report to the shell only changes
 * the user made. LoadLines and its two wrappers read the shell's exchange files into the combo and
 * list boxes.
 */
#include "agent/TQXAgentWin.h"

#include "agent/RefusedMessageFolder.h"
#include "agent/qx_agentlink.h"
#include "common/qx_Dialogs.h"
#include "common/qx_ExchangeFile.h"
#include "common/qx_defines.h"
#include "common/qx_msgcodes.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/Process.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/TrayIcon.h"

// Global pointer to the agent form; the destructor clears it only while it still points at that
// form.
TQXAgentWin* QXAgentWin = nullptr;

namespace {

// Caption while the single-instance test runs, so the agent does not find
// itself.
const std::string kTestCaption = "wofmpwome";

}  // namespace

TQXAgentWin::TQXAgentWin(TComponent* owner) : TEndpointForm(owner, "QXAgentWin", AgentWindowClass) {
  SetCaption("Agent");
  SetBorderStyle(TBorderStyle::bsSizeToolWin);
  // Equal minimum and maximum constraints fix the tool window at 339 by 64, so it cannot be
  // resized.
  SetConstraints(339, 64, 339, 64);
  SetBounds(0, 0, 339, 64);
  SetFormStyle(TFormStyle::fsStayOnTop);
  SetPosition(TPosition::poScreenCenter);

  ToolBar1 = new TToolBar(this, "ToolBar1");
  Panel1 = new TPanel(ToolBar1, "Panel1");
  Panel1->SetBevelOuter(TBevelCut::bvLowered);
  Panel1->SetLayout(TLayoutKind::lkHorizontal);

  // Picture buttons without captions: the desktop theme's icon, else ours.
  auto button = [this](const std::string& name, const std::string& hint, const std::string& glyph,
                       const std::string& themeName) {
    auto* b = new TSpeedButton(Panel1, name);
    b->SetFlat(true);
    b->SetHint(hint);
    b->SetGlyph(":/AGENTGLYPH/" + glyph, themeName);
    return b;
  };
  StartCompile =
      button("StartCompile", "Запуск компиляции"_cp, "STARTCOMPILE", "media-playback-start");
  // Controls that need a shell start disabled; FindShellWindow enables them once a shell is found.
  StartCompile->SetEnabled(false);
  QXshow =
      button("QXshow", "Показать/скрыть KVRT SHELL"_cp, "QXSHOW", "preferences-system-windows");
  // Group index with AllowAllUp makes QXshow a toggle that can also be all up; its Down state
  // picks restore or minimise in QXshowClick.
  QXshow->SetGroupIndex(1);
  QXshow->SetAllowAllUp(true);
  QXshow->SetEnabled(false);
  ExecShell = button("ExecShell", "Запуск KVRT HELL"_cp, "EXECSHELL", "system-run");
  OpenPreset =
      button("OpenPreset", "Открыть настройку компиляции"_cp, "OPENPRESET", "document-open");
  OpenPreset->SetEnabled(false);
  Presets = new TComboBox(Panel1, "Presets", TComboBoxStyle::csDropDown);
  Presets->SetHint("Список быстрых сохранений полной настройки компиляции"_cp);
  Presets->SetEnabled(false);
  TrayButton = button("TrayButton", "Свернуть"_cp, "TRAY", "go-down");

  ListBox = new TListBox(this, "ListBox");
  ListBox->SetVisible(false);

  MenuFastOpen = new TPopupMenu(this, "MenuFastOpen");
  TMenuItem* root = MenuFastOpen->Items();
  PopMenuStartCompile = new TMenuItem(root, "PopMenuStartCompile", "Запуск компиляции"_cp, "F9");
  PopMenuStartCompile->SetEnabled(false);
  new TMenuItem(root, "N1", "-");
  RunQX = new TMenuItem(root, "RunQX", "Запустить KVRT SHELL"_cp);
  new TMenuItem(root, "N2", "-");
  Restore2 = new TMenuItem(root, "Restore2", "Восстановить"_cp);
  Restore1 = new TMenuItem(root, "Restore1", "Свернуть"_cp);
  new TMenuItem(root, "N3", "-");
  Exit1 = new TMenuItem(root, "Exit1", "Выход"_cp);

  AgentTray = new TTrayIcon(this, "AgentTray");
  AgentTray->SetHint(AgentCaption);
  AgentTray->SetPopupMenu(MenuFastOpen);
  AgentTray->SetMinimizeToTray(true);
  AgentTray->SetStartMinimized(true);
  AgentTray->SetIconVisible(true);

  // Lambdas let several sources share one method: the toolbar button and the popup item both start
  // a compile, and ExecShell and RunQX both start the shell.
  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnCloseQuery = [this](TComponent* s, bool& c) { FormCloseQuery(s, c); };
  OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
  StartCompile->OnClick = [this](TComponent* s) { StartCompileClick(s); };
  PopMenuStartCompile->OnClick = [this](TComponent* s) { StartCompileClick(s); };
  QXshow->OnClick = [this](TComponent* s) { QXshowClick(s); };
  ExecShell->OnClick = [this](TComponent* s) { ExecShellClick(s); };
  RunQX->OnClick = [this](TComponent* s) { ExecShellClick(s); };
  OpenPreset->OnClick = [this](TComponent* s) { OpenPresetClick(s); };
  Presets->OnSelect = [this](TComponent* s) { PresetsSelect(s); };
  TrayButton->OnClick = [this](TComponent* s) { TrayButtonClick(s); };
  Restore1->OnClick = [this](TComponent* s) { TrayButtonClick(s); };
  Restore2->OnClick = [this](TComponent* s) { Restore2Click(s); };
  Exit1->OnClick = [this](TComponent* s) { Exit1Click(s); };
  AgentTray->OnClick = [this](TComponent* s) { AgentTrayClick(s); };
  AgentTray->OnDblClick = [this](TComponent* s) { AgentTrayDblClick(s); };
  Application->OnMinimize = [this](TComponent* s) { AppEventsMinimize(s); };
  Application->OnRestore = [this](TComponent* s) { AppEventsRestore(s); };
}

TQXAgentWin::~TQXAgentWin() {
  UnregisterEndpoint();
  // The application hooks capture this form, so they are cleared before it is gone.
  Application->OnMinimize = nullptr;
  Application->OnRestore = nullptr;
  if (QXAgentWin == this) QXAgentWin = nullptr;
}

void TQXAgentWin::FormCreate(TComponent*) {
  // Resetting ShellFound makes a shell found now count as a change, which enables the controls;
  // without a shell they stay as the constructor left them.
  ShellFound = false;
  ShellWnd = FindShellWindow();
  Application->SetTitle(AgentCaption);
  ProgramTitle = AgentCaption;
  // The exchange files and QXpro.exe are looked for in this folder.
  AgentDir = ProgramFolder();
  if (const auto& refusal = MessageFolderRefusal()) {
    // No shell can reach an agent without messages: it ends after its box.
    ReportRefusedMessageFolder(*refusal);
    Application->Terminate();
    return;
  }

  SetCaption(kTestCaption);
  // The lock settles a start of two agents at the same moment, before
  // either has its title; the lookup finds an agent of any other kind.
  if (!instanceLock_.TryAcquire(AgentWindowClass, AgentCaption) || FindOtherAgent() != 0) {
    // With a width of 339, a left of -600 puts the whole duplicate window left of the screen's
    // origin while it ends.
    SetLeft(-600);
    Application->Terminate();
    return;
  }
  // Both hello messages are sent and waited for, and only then is the real caption set, so another
  // agent's FindOtherAgent matches this one from then on.
  SendToShell(QXM_AGENTREADY, 0);
  SendToShell(QXM_AGENTSTARTED, 0);
  SetCaption(AgentCaption);
}

void TQXAgentWin::FormCloseQuery(TComponent*, bool& CanClose) { CanClose = true; }

// Posted so the closing agent does not wait for the shell to handle it.
void TQXAgentWin::FormClose(TComponent*, TCloseAction&) { PostToShell(QXM_AGENTGONE, 0); }

// Covers only the commands that need a shell; ExecShell, TrayButton and the other menu items stay
// usable without one.
void TQXAgentWin::EnableControls(bool Value) {
  StartCompile->SetEnabled(Value);
  QXshow->SetEnabled(Value);
  OpenPreset->SetEnabled(Value);
  Presets->SetEnabled(Value);
  PopMenuStartCompile->SetEnabled(Value);
}

// EnableControls runs only on a change, so repeated lookups do not switch back on controls a run
// or QXM_DISABLEAGENT turned off while the shell stays.
HWND TQXAgentWin::FindShellWindow() {
  const HWND shell = FindWindow(ShellWindowClass);
  const bool found = shell != 0;
  if (found != ShellFound) {
    ShellFound = found;
    EnableControls(found);
  }
  return shell;
}

HWND TQXAgentWin::FindOtherAgent() {
  const HWND other = FindWindow(AgentWindowClass, AgentCaption);
  // The agent's own window has the same class and caption, so a match on its own handle means no
  // other agent.
  return other == Handle() ? 0 : other;
}

void TQXAgentWin::HideToTray() {
  // Reported by the callers; the minimise that stands in for the tray where
  // the desktop has none is not the user's and reports nothing.
  shownToUser_ = false;
  AgentTray->HideMainForm();
}

void TQXAgentWin::ShowFromTray() {
  shownToUser_ = true;
  AgentTray->ShowMainForm();
}

// The shell is told first and waited for, then the window moves.
void TQXAgentWin::ShowAgent() {
  SendToShell(QXM_AGENTSHOW, 0);
  ShowFromTray();
}

void TQXAgentWin::HideAgent() {
  SendToShell(QXM_AGENTHIDE, 0);
  HideToTray();
}

// Does nothing when a shell window exists; otherwise starts QXpro.exe from the agent's folder
// restored, or shows a box when it is not found.
void TQXAgentWin::StartShell() {
  ShellWnd = FindShellWindow();
  if (ShellWnd != 0) return;
  Repaint();
  const std::string shell = AgentDir + "QXpro.exe";
  if (!FindExecutable(shell).empty())
    StartProgram(shell, "", "", SW_RESTORE);
  else
    AskBox("Файл \"QXpro.exe\" не найден - запуск оболочки невозможен!"_cp, ShellCaption,
           MB_OK | MB_ICONERROR);
}

// Used when a critical exchange file fails: the shell is told by a post, then the application is
// asked to end.
void TQXAgentWin::AbortAgent() {
  PostToShell(QXM_AGENTGONE, 0);
  Application->Terminate();
}

// Lines is cleared first so nothing from an earlier use remains; any Exception from
// ReadExchangeFile becomes a box and false, and with Critical set the agent also ends, for example
// when qx_presets.tmp cannot be read.
bool TQXAgentWin::LoadLines(TStringList& Lines, const std::string& FileName, bool Critical) {
  if (Lines.Count() > 0) Lines.Clear();
  try {
    ReadExchangeFile(Lines, FileName);
    return true;
  } catch (const Exception&) {
  }
  if (Critical) {
    ErrorBox("Критическая ошибка при загрузке файла \""_cp + FileName +
             "\". Работа с программой будет прервана!"_cp);
    AbortAgent();
  } else {
    ErrorBox("Ошибка при загрузке файла \""_cp + FileName + "\"");
  }
  return false;
}

bool TQXAgentWin::LoadComboBox(TComboBox& Combo, const std::string& FileName, bool Critical) {
  // Clearing takes the shown name too: it may be one the shell deleted.
  if (Combo.Items().Count() > 0) {
    Combo.Items().Clear();
    Combo.SetItemIndex(-1);
  }
  TStringList lines;
  const bool loaded = LoadLines(lines, FileName, Critical);
  Combo.Items().Assign(lines);
  return loaded;
}

// Unlike LoadComboBox it resets no selection; Assign replaces the items with the lines read.
bool TQXAgentWin::LoadListBox(TListBox& List, const std::string& FileName, bool Critical) {
  TStringList lines;
  const bool loaded = LoadLines(lines, FileName, Critical);
  List.Items().Assign(lines);
  return loaded;
}

// Without a tray the window rests minimised again once the user's command
// is given, out of the way of the windows the command brings up.
void TQXAgentWin::StartCompileClick(TComponent*) {
  SendToShell(QXM_STARTCOMPILE, 0);
  Rest();
}

void TQXAgentWin::QXshowClick(TComponent*) {
  // QXM_SHELLMINIMIZE and QXM_SHELLRESTORE from the shell set the button's Down state back in
  // WMUser.
  SendToShell(QXshow->Down() ? QXM_SHELLRESTORE : QXM_SHELLMINIMIZE, 0);
  Rest();
}

void TQXAgentWin::ExecShellClick(TComponent*) {
  StartShell();
  Rest();
}

void TQXAgentWin::OpenPresetClick(TComponent*) {
  // Posted, so the agent returns at once rather than waiting for the shell to handle it.
  PostToShell(QXM_OPENCONFIG, 0);
  Rest();
}

void TQXAgentWin::PresetsSelect(TComponent*) {
  // An empty text sends nothing but still rests the window; otherwise the item index is the
  // argument.
  if (!Presets->Text().empty()) SendToShell(QXM_SELECTPRESET, Presets->ItemIndex());
  Rest();
}

// Hides first and tells the shell after, the reverse of HideAgent's order.
void TQXAgentWin::TrayButtonClick(TComponent*) {
  HideToTray();
  SendToShell(QXM_AGENTHIDE, 0);
}

void TQXAgentWin::AgentTrayClick(TComponent*) { ShowAgent(); }

void TQXAgentWin::Restore2Click(TComponent*) { ShowAgent(); }

// A double click hides the agent and starts a shell when none is found.
void TQXAgentWin::AgentTrayDblClick(TComponent*) {
  HideAgent();
  StartShell();
}

// Exit goes through Close, so FormClose posts QXM_AGENTGONE, the same path the close-request timer
// takes.
void TQXAgentWin::Exit1Click(TComponent*) { Close(); }

// HideToTray clears shownToUser_ beforehand, so a hide by the agent itself is not reported a
// second time here.
void TQXAgentWin::AppEventsMinimize(TComponent*) {
  if (!shownToUser_) return;
  shownToUser_ = false;
  SendToShell(QXM_AGENTHIDE, 0);
}

// Only a change from hidden is reported; the shell is looked up again and, when found, told by a
// post.
void TQXAgentWin::AppEventsRestore(TComponent*) {
  if (shownToUser_) return;
  shownToUser_ = true;
  ShellWnd = FindShellWindow();
  if (ShellWnd != 0) PostToShell(QXM_AGENTSHOW, 0);
}
