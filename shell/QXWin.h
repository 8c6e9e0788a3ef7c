#pragma once
// The shell's main window. Its handlers are spread over several files by
// concern: the form and its controls (QXWin.cpp), start-up
// (QXWin_Startup.cpp), the settings file (QXWin_Settings.cpp), the page
// buttons (QXWin_PageButtons.cpp), the toolset choice (toolsets/), the
// agent connection and tray icons
// (QXWin_Agent.cpp), the agent's codes (QXWin_WMUser.cpp) and shut-down
// (QXWin_Shutdown.cpp).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/components/VQTCount.h"
#include "common/components/filedrag.h"
#include "common/qx_GlobalList.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/WindowMessages.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/FormEndpoint.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HiddenList.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PageScroller.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StatusBar.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/TrayIcon.h"
#include "shell/RefusalLines.h"

// Flags of the configuration on screen, owned by the main window's unit
// (a list of qx_GlobalList.h).
#define QX_QXWIN_GLOBALS(X)      \
  X(ConfigModified, false, bool) \
  X(PagesInstalled, true, bool)
QX_QXWIN_GLOBALS(QX_DECLARE_GLOBAL)

// The shell's settings file: its name, and the name of the copy a rebuild
// keeps of a broken one.
extern const char* const SettingsFileName;
extern const char* const SettingsBackupName;

struct TToolLine;

class TQXWin : public TEndpointForm {
 public:
  explicit TQXWin(TComponent* owner = nullptr);
  ~TQXWin() override;
  std::string ClassName() const override { return "TQXWin"; }

  // Start-up and shut-down.
  void FormCreate(TComponent* Sender);
  void FormActivate(TComponent* Sender);
  // True from the first activation until the once-only start-up is done.
  bool StartupInProgress() const;
  void FormShow(TComponent* Sender);
  void InitStartupGlobals();
  void InitControlTables();
  void SetListHorzExtent(TListBox* list);
  void FormCloseQuery(TComponent* Sender, bool& CanClose);
  void FormClose(TComponent* Sender, TCloseAction& Action);
  void ShutdownShell(const std::string& baseName);
  void N9Click(TComponent* Sender);
  // Moves the window off screen and ends the application (QuitProgram).
  void QuitProgramSteps();
  // Save question of the file commands; true unless the user cancelled.
  // Dropped: the user answered No, so the changes on screen count as saved
  // no more than they are; a command that then fails marks them again.
  bool AskSaveChanges(bool* Dropped = nullptr);

  // Settings file.
  void LoadSettings();
  void CheckGeneralSettings();
  // False when the file could not be written (the box has been shown).
  bool SaveSettings();
  void DefaultCompilePathes();
  void LoadToolFileNames(bool fromDescription);
  void RegisterQxpFileType();
  void RegisterAgentAutostart();
  void N16Click(TComponent* Sender);
  std::string SettingsPath() const;

  // Page buttons.
  void LoadTabAlign();
  void SaveTabAlign();
  void LeftTabsClick(TComponent* Sender);
  void RightTabsClick(TComponent* Sender);
  void MMenuTabLeftClick(TComponent* Sender);
  void MMenuTabRightClick(TComponent* Sender);
  void PageGeneralClick(TComponent* Sender);
  void PageLOGClick(TComponent* Sender);

  // Toolset choice and the loaded description.
  void SelectToolset(const std::string& Name, bool SetDefaults, bool AskSave);
  // False when the program ends. A tool block without its end line raises
  // EToolsetFormatError; a built-in copy that cannot be written raises its
  // file error.
  bool LoadToolsetDescription(const std::string& FileName);
  void DrovanTypeSelect(TComponent* Sender);
  void DrovanTypeCloseUp(TComponent* Sender);
  void ShowToolsetInfo();

  // Tool pages: the binding to the loaded description and the state rules
  // (toolpages/). A failed binding raises EToolBindError.
  void InstallToolOptions(int Tool, bool SetDefaults);
  TControl* FindComponentByNumber(TWinControl* Container, int Number, bool Recursive);
  void SetPageEnabled(TWinControl* Container, bool Enable);
  void UpdateOptionDependents(TComponent* Sender);
  void RADDevClick(TComponent* Sender) { UpdateOptionDependents(Sender); }
  void CSGEstimateClick(TComponent* Sender);
  void RADPriorityChange(TComponent* Sender);
  void _RADfadeInvalidEntry(TComponent* Sender);
  void csguseClick(TComponent* Sender);
  void bspuseClick(TComponent* Sender);
  void visuseClick(TComponent* Sender);
  void netvisuseClick(TComponent* Sender);
  void raduseClick(TComponent* Sender);
  void NETVISserverClick(TComponent* Sender);
  void NETVISclientClick(TComponent* Sender);
  void CSGWadincludeClick(TComponent* Sender);
  void CSGwadconfigClick(TComponent* Sender);
  void EstimateClick(TComponent* Sender);
  void NologClick(TComponent* Sender);
  void ChartClick(TComponent* Sender);
  void VerboseClick(TComponent* Sender);
  void NoinfoClick(TComponent* Sender);
  void ThreadsClick(TComponent* Sender);
  void DevClick(TComponent* Sender);
  void TexdataClick(TComponent* Sender);
  void _ThreadsChange(TComponent* Sender);
  void _TexdataChange(TComponent* Sender);
  void _DevChange(TComponent* Sender);
  void _PriorityChange(TComponent* Sender);
  void ResetGeneralPage();
  void SetToolState(TTabSheet* Sheet, bool Enable, bool SwitchUseBox);
  void RestoreToolPagesEnabled();
  void SetPairEnabled(TControl* A, TControl* B, bool Enable);
  // The result of the last FindComponentByNumber.
  TControl* FoundControl = nullptr;

  // Configuration file commands (filecmds/): New, Open, Save, Save as, the
  // recent files and dropped files.
  void BuildFileMenuItems();
  void BuildFileButtons();
  void MMenuNewFileClick(TComponent* Sender);
  void MMenuOpenFileClick(TComponent* Sender);
  void MMenuSaveClick(TComponent* Sender);
  void MMenuSaveasClick(TComponent* Sender);
  void file0Click(TComponent* Sender);
  void DragFilesDrop(TComponent* Sender);
  // False when nothing became the current file: cancelled, refused, or the
  // file did not load.
  bool OpenConfigFile(const std::string& FileName, bool ShowDialog, bool AddToRecent);
  // False when the user cancelled or the file could not be written.
  bool SaveConfigAs();
  void SaveRecentFiles();
  TMenuItem* MMenuNewFile;
  TMenuItem* MMenuOpenFile;
  TMenuItem* MMenuSave;
  TMenuItem* MMenuSaveas;
  TSpeedButton* NewButton;
  TSpeedButton* openButton;
  TSpeedButton* SaveButton;
  TSpeedButton* SaveasButton;
  TFileDrag* DragFiles;

  // Path fields of the General page and their browse commands (paths/).
  void BuildPathGroups(TTabSheet* sheet);
  void AttachToolBrowseButtons();
  void BrowseFMAPClick(TComponent* Sender);
  void BrowseFBSPClick(TComponent* Sender);
  void PathFromMapClick(TComponent* Sender);
  void BrowseHLdirClick(TComponent* Sender);
  void PathFromHLClick(TComponent* Sender);
  void BrowseHLClick(TComponent* Sender);
  void BrowseDrovanPathClick(TComponent* Sender);
  void BrowseCSGClick(TComponent* Sender);
  void BrowseBSPClick(TComponent* Sender);
  void BrowseVISClick(TComponent* Sender);
  void BrowseNETVISClick(TComponent* Sender);
  void BrowseRADClick(TComponent* Sender);
  void browseRIPENTClick(TComponent* Sender);
  void _CSGHullfilebrClick(TComponent* Sender);
  void RADlightsbrowseClick(TComponent* Sender);
  void HLparamsExit(TComponent* Sender);
  void HLmenuSetStandardClick(TComponent* Sender);
  void HLmenuAddMapnameClick(TComponent* Sender);
  void FMAPpathChange(TComponent* Sender);
  // The open dialog shown with Filter (its own filter put back afterwards),
  // proposing the text of ProposedFrom when given; false when cancelled or
  // the path was refused.
  bool BrowseFile(const std::string& Filter, TEdit* ProposedFrom, std::string& Chosen);
  // The folder browser; false when cancelled or the folder was refused.
  bool BrowseFolder(const std::string& Prompt, std::string& Chosen);
  // The open dialog shared by Open and the file browse commands: what one
  // use leaves in it (file name, folder) the next one finds.
  TFileDialogOptions DialogOpen;
  TGroupBox* Pathes;
  TGroupBox* GroupBox2;
  TGroupBox* GroupBox3;
  TButton* BrowseFMAP;
  TButton* BrowseFBSP;
  TButton* PathFromMap;
  TButton* BrowseHLdir;
  TButton* PathFromHL;
  TButton* BrowseHL;
  TButton* BrowseDrovanPath;
  TButton* BrowseCSG;
  TButton* BrowseBSP;
  TButton* BrowseVIS;
  TButton* BrowseNETVIS;
  TButton* BrowseRAD;
  TButton* browseRIPENT;
  TPopupMenu* HLoptMenu;
  TMenuItem* HLmenuSetStandard;
  TMenuItem* HLmenuAddMapname;

  // Batch lines (batch/): the line routines on a check list of batch
  // lines; the expansion leaves its variables in TempList.
  void NormalizeBatLines(TCheckListBox* List, bool DropEmpty, bool CollapseBlanks, bool FixEquals);
  void ProtectQuotedSpaces(TCheckListBox* List, bool Protect);
  void ExpandBatVariables(TCheckListBox* List, bool Quoted);
  std::string TrimRightChar(const std::string& S, char Ch);
  int GetCompilerID(const std::string& Text);
  int Bat_GetCompilerID(const std::string& Line);
  void MarkCompilerLines(TCheckListBox* List);

  // Command lines (cmdline/): a stage's tool line, 1..5 from its sheet, 6
  // the game; the plan form ends in the quoted map path, the batch form in
  // "%mapname%".
  std::string BuildToolCommandLine(int Tool, bool ForPlan);
  // Stages 1..5 with the options whose empty value kept them off the line.
  TToolLine BuildToolLineOf(int Tool, bool ForPlan);
  std::string GetMapNameNoExt();

  // Batch files and template checks (batfiles/). The writers report a file
  // they cannot write in a box and go on; SaveCompileBat returns false then.
  bool SaveCompileBat(const std::string& Folder, const std::string& FileName);
  void SaveMidCompileBat(const std::string& Folder, const std::string& FileName, int Stage);
  // Reset: the default template. Otherwise List is the import's check list;
  // true when its launch lines were out of stage order.
  bool CheckBatTemplateOrder(TListBox* List, bool Reset);
  void RemoveReservedBatLines(TListBox* List, const std::string& Context);
  void CheckBatTemplatePlaceholders(TListBox* List, const std::string& Context);

  // Batch import (batchimport/): BatLines, the line-choice window's list,
  // converted into the lines of a full preset in Dest; false when the user
  // cancelled a choice or the toolset's description could not be read.
  // BatFolder: the batch file's own folder (empty: not known).
  bool ConvertBatToPreset(TCheckListBox* BatLines, TStringList& Dest, const std::string& Context,
                          const std::string& BatFolder = {});
  // A fresh untitled configuration after an import that failed.
  void NewConfigAfterFailedImport();

  // The batch-template editor's command (File menu and tool bar).
  TMenuItem* MMitemFormBat;
  TSpeedButton* ShowBatFormButton;
  void MMitemFormBatClick(TComponent* Sender);
  void ShowBatFormButtonClick(TComponent* Sender);

  // Presets (presets/). The writers return false when the file could not be
  // saved (the box has been shown); such a preset is not registered. The
  // loader reports every failure itself and returns whether the file is on
  // screen now; a tool block it cannot apply raises its format error.
  bool SaveFullPreset(const std::string& Name, const std::string& Folder,
                      const std::string& FileName, bool Register);
  bool SaveToolPreset(int Tool, const std::string& Name, const std::string& Folder,
                      const std::string& FileName, bool Register);
  void WriteToolPresetBlock(TStringList& Dest, int Tool, const std::string& Name, bool Append);
  void WriteGeneralBlock(TStringList& Dest);
  void CopyListItems(TStringList& Dest, TStringList& Src, bool ClearDestFirst, bool ClearSrcAfter);
  // ResetGeneral: the General page is reset once the file has passed its
  // checks, before it is applied (a refused file leaves the screen as it
  // was).
  bool LoadPresetFile(const std::string& Kind, const std::string& Name, const std::string& Folder,
                      const std::string& FileName, bool ResetGeneral = false);
  // The last failed load gave way to a fresh untitled configuration.
  bool PresetLoadRenewed = false;
  // LoadPresetFile's steps: a compile batch file converted into preset
  // lines and the lines of its template, or a preset file read and its
  // version checked, each false when the file is refused (reported); the
  // format error's box and line; the checked lines put on the pages (raises
  // the project's errors on a broken block).
  bool ReadBatPreset(const std::string& Path, TStringList& Lines, TStringList& Template);
  bool ReadQxpPreset(const std::string& Path, const std::string& File, TStringList& Lines,
                     const std::function<void(bool, const std::string&)>& FormatError);
  void ReportPresetFormatError(const std::string& Kind, const std::string& Name,
                               const std::string& Path, bool Registered, bool WithLine,
                               const std::string& Line);
  void ApplyPresetLines(TStringList& Lines, int KindIndex, const std::string& File,
                        const std::string& Path);
  void ApplyToolPresetBlock(TStringList& Block);
  // The quick-preset register in Ini: the file of Name (a plain file name,
  // else empty), the combo of a kind, registration and deletion.
  std::string GetPresetFileName(const std::string& Kind, const std::string& Name);
  TComboBox* PresetComboOf(const std::string& Kind);
  void FillPresetCombo(const std::string& Kind);
  void RegisterPreset(const std::string& Kind, const std::string& Name,
                      const std::string& FileName);
  void DeletePreset(const std::string& Kind, const std::string& Name);

  // Quick presets (presets/): the six combos with their save and delete
  // buttons. The tool handlers take the stage number 1..5 (CSGpresetSelect,
  // _CSGpresetSAVEClick ... RADpresetSelect, _RADpresetDELClick).
  void PresetChange(TComponent* Sender);
  void PresetKeyPress(TComponent* Sender, char& Key);
  void PresetSelect(TComponent* Sender);
  void SavePresetButtonClick(TComponent* Sender);
  void DelPresetButtonClick(TComponent* Sender);
  void ToolPresetChange(int Tool);
  void ToolPresetSelect(int Tool);
  void ToolPresetSAVEClick(int Tool);
  void ToolPresetDELClick(int Tool);
  // Code 51 from the agent: its list's index chooses that full preset.
  void SelectPresetFromAgent(int Index);
  // The combos made editable with their buttons beside them.
  void BuildQuickPresetControls();
  TSpeedButton* SavePresetButton;
  TSpeedButton* DelPresetButton;
  std::array<TSpeedButton*, 6> ToolPresetSaveButtons;  // 1..5: _CSGpresetSAVE .. _RADpresetSAVE
  std::array<TSpeedButton*, 6> ToolPresetDelButtons;   // 1..5: _CSGpresetDEL .. _RADpresetDEL

  // Agent connection, tray icons and window commands.
  void SetAgentConnected(bool Connected);
  void RunAgentButtonClick(TComponent* Sender);
  void ShowAgentButtonClick(TComponent* Sender);
  void MmenuAgentClick(TComponent* Sender);
  void MmenuMesWinClick(TComponent* Sender);
  void ShowMesWinButtonClick(TComponent* Sender);
  void ToggleMenuItemCheck(TMenuItem* Item);
  void AppEventsMinimize(TComponent* Sender);
  void AppEventsRestore(TComponent* Sender);
  void DialogOpenShow();
  void DialogOpenClose();
  void TrayMenuAboutClick(TComponent* Sender);
  void TrayMenuRestoreClick(TComponent* Sender);
  void TrayMenuExitClick(TComponent* Sender);
  void TrayCompileClick(TComponent* Sender);
  void SendPresetListToAgent();
  void StartAgent();
  // The agent's commands were switched off (107) for an open modal window
  // of the shell and wait for its close (108).
  bool AgentHeldByWindow = false;
  // The agent has been told that the shell closes (104): no window that
  // opens and closes after that switches its commands on again.
  bool AgentToldClosing = false;

  // Codes 2, 51 and 52 from outside: refused with a warning line while a
  // run is under way or a modal window of the shell is open; true when
  // refused.
  bool OutsideRequestRefused(std::int64_t Code);
  // A refusal's warning line, each text once until the next run starts
  // (RunRefusals) or, behind a window, until the last window closes
  // (WindowRefusals): a request repeated without end adds one line.
  void AddRunRefusal(const std::string& Text);
  void AddWindowRefusal(const std::string& Text);
  TRefusalLines RunRefusals, WindowRefusals;

  // The agent's codes (wParam the code, lParam its argument).
  void WMUser(TMessage& Message) override;
  // Codes 1 and 0 as they last came: whether an agent says it is there.
  bool AgentPresent = false;

  // Compile start and the plan (compile/).
  void CompileButtonClick(TComponent* Sender);
  void StartCompile(bool Ask);
  // The plan "qx_compile.tmp" (or FileName) in Folder; false when it could
  // not be saved (the box has been shown).
  bool WriteCompileTmp(const std::string& Folder, const std::string& FileName);
  void EnableControls(bool Value);
  // Code 10: the run ends as aborted and the controls come back; ignored
  // while no compile is under way.
  void CompileAborted();
  // From the plan's first write to the run's end.
  bool CompileRunning = false;
  // The run's map and output folder, fixed at its start: what the fields say
  // meanwhile changes neither its later stages nor its copies.
  std::string RunMapPath, RunTargetPath;
  // The run was started by an earlier shell and taken over from the agent:
  // its plan and batch files are that shell's and are not rewritten.
  bool RunAdopted = false;
  // Code 56 while no run is known: the agent is under way with a run (at
  // Stage, 0 between stages) that this shell takes as its own.
  void CompileAdopted(int Stage);
  // A stage's tool runs: its timer, its page greyed, its button marked.
  void MarkStageRunning(int Stage);
  // Codes 53 and 54 (54 with 7 is the run's end); ignored while no compile
  // is under way and for stages out of range.
  void CompileStageStarted(int Stage);
  void CompileStageEnded(int Stage);
  // Code 55: a stage's tool failed or its program could not be started
  // (argument in common/qx_StageFailure.h); the run ends there as failed.
  void CompileStageFailed(std::int64_t Argument);
  // A failed run copies nothing, has no finish sound and no after-compile
  // action.
  void CompileRunEnded(bool Failed = false);
  // The agent went without its 0, or said 0, while a run was under way:
  // the run ends as aborted (true); false when none was under way.
  bool CompileAgentLost();
  // The LOG page; a call without Sender gives no warning.
  void ViewLogFileClick(TComponent* Sender);
  // The font dialog for both report memos.
  void ViewLogFontClick(TComponent* Sender);
  void ClearLogView();
  void RunBatFileClick(TComponent* Sender);
  // Compile timers.
  void StartCompileTimer();
  void StopCompileTimer();
  void ResetCompileTimer();
  void CompileTimerTimer(TComponent* Sender);
  void CompilerTimerTimer(TComponent* Sender);
  TVQTimeCounter* CompileTimer;
  TVQTimeCounter* CompilerTimer;
  // Scheduled start.
  void RBstartCompileInClick(TComponent* Sender);
  void RBstartCompileThroughClick(TComponent* Sender);
  void SetStartTimeCompileClick(TComponent* Sender);
  void ProcessTimerTimer(TComponent* Sender);
  TVQTimeCounter* ProcessTimer;

  // Compile pause request and the running stage's page button.
  TSpeedButton* CompilePauseButton;
  TMenuItem* MakeCompilePause;
  void CompilePauseButtonClick(TComponent* Sender);
  void MakeCompilePauseClick(TComponent* Sender);
  // At a stage start: false when the user cancelled the run at the pause.
  bool AskCompilePause(int Stage);
  // Tool 1..5 marks that stage's page button as running; 254 restores it.
  void MarkRunningToolButton(int Tool);
  // The marked button, none while unmarked, and its own picture.
  TSpeedButton* MarkedToolButton = nullptr;
  TGlyph TempTabButtonImage;

  // WAD lists and the wad.cfg group editor on the CSG sheet (wads/).
  void BuildWadControls();
  void _CSGWadincludeADDClick(TComponent* Sender);
  void _CSGWadincludeDELClick(TComponent* Sender);
  void _CSGWadincludeListKeyDown(TComponent* Sender, int& Key, int Shift);
  void _CSGWadincludeListMouseUp(TComponent* Sender);
  void CSGwadconfigWADSKeyDown(TComponent* Sender, int& Key, int Shift);
  void CSGwadconfigADDWADClick(TComponent* Sender);
  void CSGwadconfigDELWADClick(TComponent* Sender);
  void CSGwadconfigpresetSelect(TComponent* Sender);
  void CSGwadconfigADDClick(TComponent* Sender);
  void CSGwadconfigEDITClick(TComponent* Sender);
  void CSGwadconfigDELClick(TComponent* Sender);
  void CSGwadconfigOPENWADCFGClick(TComponent* Sender);
  void CSGwadconfigSAVEWADCFGClick(TComponent* Sender);
  void BitBtn1Click(TComponent* Sender);
  void MenuAddWadClick(TComponent* Sender);
  void MenuDelIwadClick(TComponent* Sender);
  void MenuClearWadsClick(TComponent* Sender);
  void WADcontrolChanging(TComponent* Sender, bool& AllowChange);
  void UpdateWadConfigButtons();
  // Raises the writer's error when the file cannot be written.
  void SaveWadCfg();
  void ClearWadCfgEditor();
  std::string WadCfgPath() const;
  // True when the editor shows the file now at WadCfgPath; otherwise reads
  // it first and returns false, so that no edit is written over a file the
  // editor has not shown (after a failed read, or at a new location).
  bool WadCfgEditable();
  TPopupMenu* MENUwad;
  TMenuItem* MenuAddWad;
  TMenuItem* MenuDelIwad;
  TMenuItem* MenuClearWads;
  // The list the popup acts on: 1 the include list, 2 (or 0) the group's.
  int LastWadList = 0;
  // The path of the last good read of wad.cfg; empty when none stands.
  std::string WadCfgShownPath;

  // Secondary windows, help and the user lock (help/, QXWin_Help.cpp,
  // QXWin_Lock.cpp).
  void AboutClick(TComponent* Sender);
  void N11Click(TComponent* Sender);
  void QXonlineClick(TComponent* Sender);
  void LockButtonClick(TComponent* Sender);
  void HelpMenuPopup(TComponent* Sender);
  void MenuGetHelpClick(TComponent* Sender);
  void ShowSplashOnce();
  // The application's keyword help: the help file where it exists, else a
  // box that says it is missing.
  void ShowHelpKeyword(const std::string& Keyword);
  // The help file's path in system form.
  std::string HelpFilePath() const;
  // True while the unlock window is open: the agent's start, open and
  // preset commands and the compile tray icon are ignored.
  bool UserLocked = false;
  // The keyword chosen at the last opening of HelpMenu.
  std::string ContextHelpKeyword;
  TMenuItem* MMenuCommands;
  TMenuItem* KVRTSHELL1;
  TMenuItem* MMenuHelp;
  TMenuItem* N11;
  TMenuItem* QXonline;
  TMenuItem* About;
  TSpeedButton* LockButton;
  TSpeedButton* HelpButton;
  TPopupMenu* HelpMenu;
  TMenuItem* MenuGetHelp;

  // Developer word lists and the RIPENT page's test buttons (wordlists/,
  // QXWin_WordLists.cpp).
  void Button1Click(TComponent* Sender);
  void ResetWordLists();
  // Appends the form's texts to TempList and their references to
  // TempList2, then writes both lists to "words.lst" and "defs.lst".
  void DumpFormWords(TComponent* Form);
  // The batch import on "battest2.bat": the preset into CheckListBox1 and
  // "frombat.qxp", the file's lines into the batch template.
  void Button2Click(TComponent* Sender);
  void Button3Click(TComponent* Sender);
  int WordCounter = 0;
  TButton* Button1;
  TButton* Button2;
  TButton* Button3;
  TCheckListBox* CheckListBox1;
  THiddenList* TempList2;

  // Menus.
  TMainMenu* MainMenu1;
  TMenuItem* MMenuFile;
  TMenuItem* N9;
  TMenuItem* N17;
  std::array<TMenuItem*, 7> FileItems;  // file0 .. file6
  TMenuItem* MMenuCompile;
  TMenuItem* RunCompile;
  TMenuItem* RunBatFile;
  TMenuItem* MMenuStartAgent;
  TMenuItem* MMenuSettings;
  TMenuItem* N16;
  TMenuItem* MMenuTabAlign;
  TMenuItem* MMenuTabLeft;
  TMenuItem* MMenuTabRight;
  TMenuItem* MMenuWindows;
  TMenuItem* MmenuMesWin;
  TMenuItem* MmenuAgent;

  // Tool bar.
  TToolBar* ToolBar1;
  TSpeedButton* CompileButton;
  TSpeedButton* ShowAgentButton;
  TSpeedButton* RunAgentButton;
  TSpeedButton* ShowMesWinButton;
  TSpeedButton* SpeedButton1;

  // Pages and page buttons.
  TPanel* ClientPanel;
  TPageScroller* PageScroller;
  TPanel* PageButtonsControl;
  TSpeedButton* PageGeneral;
  std::array<TSpeedButton*, 6> PageToolButtons;  // 1..5: PageCSG .. PageRAD
  TSpeedButton* PageLOG;
  TSpeedButton* LeftTabs;
  TSpeedButton* RightTabs;
  TPageControl* Page;
  std::array<TTabSheet*, 8> Pages;  // 0 General .. 5 RAD, 6 LOG, 7 RIPENT
  // The line under the page title; it goes with the page shown.
  TBevel* ComTitleBevel;

  // General page.
  TEdit* FMAPpath;
  TEdit* FBSPpath;
  TEdit* DrovanPath;
  TEdit* CSGpath;
  TEdit* BSPpath;
  TEdit* VISpath;
  TEdit* NETVISpath;
  TEdit* RADpath;
  TEdit* RIPENTpath;
  // CSGpath .. RADpath by stage number (1..5); nullptr for any other.
  TEdit* ExecutableField(int Stage) const;
  TEdit* HLpath;
  TEdit* HLEXEpath;
  TEdit* HLparams;
  TComboBox* AfterCompile;
  TComboBox* DrovanType;
  TMemo* DrovanInfo;
  // Item of DrovanType whose description is loaded.
  int PrevToolsetIndex = -1;
  // The full presets on the tool bar, in reach from every page.
  TPanel* GeneralPresetBar;
  TLabel* LabelConfiguration;
  TComboBox* Preset;
  TCheckBox* SetStartTimeCompile;
  TRadioButton* RBstartCompileIn;
  TRadioButton* RBstartCompileThrough;
  TMaskEdit* TimeOfStartCompile;
  TLabel* StartCompileLabelTime;
  TLabel* StartCompileLabelMode;
  TLabel* StartCompileRemain;

  // Tool pages: 1..5 by stage number.
  std::array<TCheckBox*, 6> UseBoxes;         // csguse .. raduse
  std::array<TComboBox*, 6> ToolPresetBoxes;  // CSGpreset .. RADpreset
  // General page: the options all five tools share.
  TGroupBox* ToolOptionsBox;
  TCheckBox* Estimate;
  TCheckBox* Nolog;
  TCheckBox* Chart;
  TCheckBox* Verbose;
  TCheckBox* Noinfo;
  TCheckBox* Threads;
  TCheckBox* Dev;
  TCheckBox* Texdata;
  TCheckBox* Priority;
  TSpinEdit* _Threads;
  TSpinEdit* _Texdata;
  TComboBox* _dev;
  TComboBox* _Priority;

  // LOG page.
  TLabel* MapPathLogLabel;
  TButton* ViewLogFile;
  TButton* ViewLogFont;
  TPageControl* LogPages;
  TMemo* LOGfile;
  TMemo* ERRORfile;

  // Hidden lists: the settings file and the loaded toolset description.
  THiddenList* Ini;
  THiddenList* CONFIG;
  // The content lines of the description's tool blocks "CSG" .. "RAD".
  THiddenList* CSGcfg;
  THiddenList* BSPcfg;
  THiddenList* VIScfg;
  THiddenList* NETVIScfg;
  THiddenList* RADcfg;
  std::array<THiddenList*, 6> ToolCfgLists;  // 1..5 by stage number
  // Scratch list of the routines that assemble or take apart lists.
  THiddenList* TempList;

  TStatusBar* StatusBar;

  // Tray icons and their menu.
  TTrayIcon* TrayIcon;
  TTrayIcon* TrayCompile;
  TPopupMenu* TrayMenu;
  TMenuItem* TrayMenuAbout;
  TMenuItem* KVRTSHELLAgent1;
  TMenuItem* TrayMenuRestore;
  TMenuItem* TrayMenuExit;

 private:
  void BuildMenus();
  // The menus, tool-bar buttons and context help of the secondary windows.
  void BuildCommandsMenu(TMenuItem* root);
  void BuildHelpMenu(TMenuItem* root);
  void BuildLockAndHelpButtons();
  void AttachContextHelp();
  void BuildWordListControls();
  void BuildToolBar();
  void BuildPages();
  void BuildGeneralPage(TTabSheet* sheet);
  void BuildToolPage(int stage, TTabSheet* sheet);
  // The sheet's group boxes and numbered controls, the use box's handler.
  void BuildToolSheetControls(int stage, TTabSheet* sheet);
  void BuildToolOptionsBox(TTabSheet* sheet);
  // The tool-sheet control of that name, which the sheet tables made.
  TControl* SheetControl(const std::string& name) const;
  void BuildLogPage(TTabSheet* sheet);
  void BuildStatusBar();
  void BuildTrayIcons();
  void BuildCompileTimers();
  void BuildScheduledStart();
  // The moment an armed schedule starts the compile (local clock, days).
  double scheduleDeadline_ = 0;
  bool ApplySettings();
  bool LoadSettingsOnce(bool& rebuilt);
  // The binding of a loaded description; false when any step fails.
  bool InstallToolset(bool SetDefaults);
  // The once-only part of the first activation.
  void StartupOnce();
  // Writes Ini whole to the settings file, but only when the file has been
  // loaded: a start-up that never took it up must not overwrite it.
  bool WriteSettingsFile();

  bool startupBegun_ = false;
  bool settingsLoaded_ = false;

  TInstanceLock instanceLock_;
};

extern TQXWin* QXWin;

// The LOG page's font until the user picks one: fixed pitch, for the tools'
// tables.
TCharFormat DefaultLogFont();
