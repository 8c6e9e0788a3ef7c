#pragma once
// The agent's window: a small tool window that lives behind a tray icon,
// mirrors a few commands of the shell, keeps its command controls in step
// with the shell's presence and runs the compile plan the shell hands it.
// Split by concern: this file's .cpp holds the form, its controls and
// commands; TQXAgentWin_messages.cpp the shell's messages;
// TQXAgentWin_run.cpp the plan executor; TQXAgentWin_desktop.cpp how the
// window keeps out of the way of the shell's modal windows.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/InstanceLock.h"
#include "platform/os/Process.h"
#include "platform/vcl/FormEndpoint.h"

class TComboBox;
class TListBox;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSpeedButton;
class TStringList;
class TToolBar;
class TTrayIcon;
struct TSavedDir;

// Window title given to every tool the run starts.
extern const std::string CompileWindowTitle;

class TQXAgentWin : public TEndpointForm {
 public:
  explicit TQXAgentWin(TComponent* owner = nullptr);
  ~TQXAgentWin() override;
  std::string ClassName() const override { return "TQXAgentWin"; }

  // Controls, in form order.
  TToolBar* ToolBar1;
  TPanel* Panel1;
  TSpeedButton* StartCompile;
  TSpeedButton* QXshow;
  TSpeedButton* ExecShell;
  TSpeedButton* OpenPreset;
  TComboBox* Presets;
  TSpeedButton* TrayButton;
  TListBox* ListBox;  // the plan, never shown
  TPopupMenu* MenuFastOpen;
  TMenuItem* PopMenuStartCompile;
  TMenuItem* RunQX;
  TMenuItem* Restore2;
  TMenuItem* Restore1;
  TMenuItem* Exit1;
  TTrayIcon* AgentTray;

  void FormCreate(TComponent* Sender);
  void FormCloseQuery(TComponent* Sender, bool& CanClose);
  void FormClose(TComponent* Sender, TCloseAction& Action);

  void StartCompileClick(TComponent* Sender);
  void QXshowClick(TComponent* Sender);
  void ExecShellClick(TComponent* Sender);
  void OpenPresetClick(TComponent* Sender);
  void PresetsSelect(TComponent* Sender);
  void TrayButtonClick(TComponent* Sender);
  void AgentTrayClick(TComponent* Sender);
  void AgentTrayDblClick(TComponent* Sender);
  void Restore2Click(TComponent* Sender);
  void Exit1Click(TComponent* Sender);
  void AppEventsMinimize(TComponent* Sender);
  void AppEventsRestore(TComponent* Sender);

  void EnableControls(bool Value);
  HWND FindShellWindow();
  HWND FindOtherAgent();
  void ShowAgent();
  void HideAgent();
  void StartShell();
  void AbortAgent();
  bool LoadComboBox(TComboBox& Combo, const std::string& FileName, bool Critical);
  bool LoadListBox(TListBox& List, const std::string& FileName, bool Critical);

  // The run of the compile plan (the branch for QXM_STARTCOMPILE).
  void RunCompile(int ShowMode);
  TProcessEnd RunAndWait(const std::string& CommandLine, int ShowMode);
  bool Running() const { return running_; }

  // The window is out in the open (not in the tray, not minimised by us).
  bool ShownToUser() const { return shownToUser_; }
  // The shell has a modal window open (between its 107 and 108).
  bool HeldByShell() const { return heldByShell_; }

 protected:
  void WMUser(TMessage& Message) override;

 private:
  void HideToTray();
  void ShowFromTray();
  // Where the desktop has no tray: minimised, the shell told when the
  // user had the window in the open.
  void Rest();
  // The shell's modal window opens and closes: the window goes out of its
  // way and stays under it meanwhile.
  void GiveWayToShell();
  void ShellWindowClosed();
  // Reads the file into lines; on failure shows the box, ends the agent
  // when critical, and returns false.
  bool LoadLines(TStringList& Lines, const std::string& FileName, bool Critical);
  void RunPlan(int ShowMode);
  // A start that comes in during a run waits for its end, then comes round
  // again as a post.
  void StartAfterRun(std::int64_t ShowMode) { startsAfterRun_.push_back(ShowMode); }
  // The run's ends after the start: folder restored, rest hint, controls on.
  void EndRun(const TSavedDir& savedDir);

  TInstanceLock instanceLock_;
  bool running_ = false;
  int runningStage_ = 0;  // the stage whose tool runs, 0 between them
  std::vector<std::int64_t> startsAfterRun_;
  bool shownToUser_ = false;
  bool heldByShell_ = false;
};

extern TQXAgentWin* QXAgentWin;
