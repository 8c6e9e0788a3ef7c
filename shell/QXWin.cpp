// The main window: its controls, menus, tool bar, status bar and tray icons.
#include "shell/QXWin.h"

#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ModalScope.h"

// Set at the constructor's end and cleared by the destructor only while it still names this form;
// ProgramMain's quit handler checks it for null before calling through it.
TQXWin* QXWin = nullptr;
// Defines the flags the header declares, expanded from the same QX_QXWIN_GLOBALS list, so a flag
// added to that list gets its declaration and its definition together.
QX_QXWIN_GLOBALS(QX_DEFINE_GLOBAL)

namespace {

// Room for a use box beside the widest tool button, at any scale.
constexpr int kPageButtonsWidth = 126;
// The button column is 126 wide and the pages begin at 125, so the two overlap by one pixel;
// ClientPanel comes to 125 + 600 = 725 wide.
constexpr int kPagesLeft = kPageButtonsWidth - 1;
constexpr int kPagesWidth = 600;
constexpr int kClientHeight = 430;
// The group of the page buttons and that of the two hidden placement buttons.
constexpr int kPageButtonGroup = 1;
constexpr int kTabAlignGroup = 2;
// Each of these three groups holds a single button; with AllowAllUp set in BuildToolBar that
// button toggles, staying down until clicked again, and releases no other button.
constexpr int kShowAgentGroup = 10;
constexpr int kShowMesWinGroup = 11;
constexpr int kCompilePauseGroup = 12;

}  // namespace

TQXWin::TQXWin(TComponent* owner) : TEndpointForm(owner, "QXWin", "TQXWin") {
  SetCaption(ShellCaption);
  // A single border keeps the window at the fixed pixel size the layout constants give.
  SetBorderStyle(TBorderStyle::bsSingle);
  // In the middle of the screen: the agent's window sits above it.
  SetPosition(TPosition::poScreenCenter);
  BuildMenus();
  BuildToolBar();
  BuildPages();
  // Comes after BuildPages, which has made the General page's path groups and every tool sheet by
  // then.
  AttachToolBrowseButtons();
  BuildStatusBar();
  BuildTrayIcons();
  BuildCompileTimers();

  // Hidden lists: the whole settings file, the loaded toolset description.
  Ini = new THiddenList(this, "Ini");
  CONFIG = new THiddenList(this, "CONFIG");
  // The tool blocks of the description, by stage number (0 unused).
  ToolCfgLists[0] = nullptr;
  // Each stage's list is named CompilerNames[stage] + "cfg"; slot 0 stays null so a stage number
  // 1..5 indexes the array directly.
  for (int stage = 1; stage <= 5; ++stage) {
    ToolCfgLists[stage] = new THiddenList(this, std::string(CompilerNames[stage]) + "cfg");
  }
  // The five named pointers alias array slots 1..5 rather than making new lists, so either way
  // reaches the same description block.
  CSGcfg = ToolCfgLists[1];
  BSPcfg = ToolCfgLists[2];
  VIScfg = ToolCfgLists[3];
  NETVIScfg = ToolCfgLists[4];
  RADcfg = ToolCfgLists[5];
  TempList = new THiddenList(this, "TempList");

  OnCreate = [this](TComponent* s) { FormCreate(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnShow = [this](TComponent* s) { FormShow(s); };
  OnCloseQuery = [this](TComponent* s, bool& canClose) { FormCloseQuery(s, canClose); };
  OnClose = [this](TComponent* s, TCloseAction& action) { FormClose(s, action); };
  // These two handlers belong to the application but capture this, so the destructor sets both
  // back to null before the form is gone.
  Application->OnMinimize = [this](TComponent* s) { AppEventsMinimize(s); };
  Application->OnRestore = [this](TComponent* s) { AppEventsRestore(s); };
  BuildWordListControls();
  AttachContextHelp();
  // Every modal window of the shell, counted once where it opens.
  SetModalObserver([this](bool open) { open ? DialogOpenShow() : DialogOpenClose(); });
  // Published last, once every control, list and handler exists, so code that reaches the form
  // through QXWin does not find it half built.
  QXWin = this;
}

TQXWin::~TQXWin() {
  // The observer goes first, so a modal window closing during destruction does not call back into
  // a form being torn down.
  SetModalObserver(nullptr);
  UnregisterEndpoint();
  // Cleared only if it still points here, so destroying one form does not unset a later main
  // window that took its place.
  if (QXWin == this) QXWin = nullptr;
  Application->OnMinimize = nullptr;
  Application->OnRestore = nullptr;
}

void TQXWin::BuildMenus() {
  MainMenu1 = new TMainMenu(this, "MainMenu1");
  TMenuItem* root = MainMenu1->Items();

  MMenuFile = new TMenuItem(root, "MMenuFile", "Файл"_cp);
  // The file commands come before "Выход"; the recent files end the menu.
  BuildFileMenuItems();
  MMitemFormBat =
      new TMenuItem(MMenuFile, "MMitemFormBat", "Редактор шаблона Bat-файла"_cp, "Ctrl+B");
  MMitemFormBat->OnClick = [this](TComponent* s) { MMitemFormBatClick(s); };
  new TMenuItem(MMenuFile, "N7", "-");
  N9 = new TMenuItem(MMenuFile, "N9", "Выход"_cp);
  N9->OnClick = [this](TComponent* s) { N9Click(s); };
  // The separator above the recent-file slots starts hidden, as the slots themselves do.
  N17 = new TMenuItem(MMenuFile, "N17", "-");
  N17->SetVisible(false);
  // Seven slots, file0 .. file6, fill the header's array of seven; all start hidden and all share
  // file0Click, which receives the clicked item's Sender.
  for (int i = 0; i < 7; ++i) {
    FileItems[i] = new TMenuItem(MMenuFile, "file" + std::to_string(i));
    FileItems[i]->SetVisible(false);
    FileItems[i]->OnClick = [this](TComponent* s) { file0Click(s); };
  }

  MMenuCompile = new TMenuItem(root, "MMenuCompile", "Компиляция"_cp);
  RunCompile = new TMenuItem(MMenuCompile, "RunCompile", "Запустить компиляцию"_cp, "F9");
  // Starts disabled, like CompileButton; as the schedule group's note says, the compile controls
  // stay off until an agent announces itself.
  RunCompile->SetEnabled(false);
  RunCompile->OnClick = [this](TComponent* s) { CompileButtonClick(s); };
  RunBatFile = new TMenuItem(MMenuCompile, "RunBatFile", "Запустить Bat-файл"_cp, "Ctrl+F9");
  RunBatFile->OnClick = [this](TComponent* s) { RunBatFileClick(s); };
  MakeCompilePause = new TMenuItem(MMenuCompile, "MakeCompilePause", "Сделать паузу"_cp, "Ctrl+P");
  // AutoCheck flips the check at each click, so the item shows the pause request the way
  // CompilePauseButton's down state does on the tool bar.
  MakeCompilePause->SetAutoCheck(true);
  MakeCompilePause->OnClick = [this](TComponent* s) { MakeCompilePauseClick(s); };
  new TMenuItem(MMenuCompile, "N3", "-");
  MMenuStartAgent =
      new TMenuItem(MMenuCompile, "MMenuStartAgent", "Запустить KVRT SHELL Agent"_cp, "Shift+F12");
  MMenuStartAgent->OnClick = [this](TComponent* s) { RunAgentButtonClick(s); };

  BuildCommandsMenu(root);
  MMenuSettings = new TMenuItem(root, "MMenuSettings", "Настройки"_cp);
  N16 = new TMenuItem(MMenuSettings, "N16", "Настройки..."_cp, "F4");
  N16->OnClick = [this](TComponent* s) { N16Click(s); };
  MMenuTabAlign = new TMenuItem(MMenuSettings, "MMenuTabAlign", "Расположение панели табуляции"_cp);
  MMenuTabLeft = new TMenuItem(MMenuTabAlign, "MMenuTabLeft", "Слева"_cp, "Ctrl+L");
  MMenuTabRight = new TMenuItem(MMenuTabAlign, "MMenuTabRight", "Справа"_cp, "Ctrl+R");
  // Radio items in group 1: checking one clears the other, so only one placement is checked at a
  // time.
  for (TMenuItem* item : {MMenuTabLeft, MMenuTabRight}) {
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
  }
  // Left is the default, matching LeftTabs, the hidden placement button that BuildPages sets down.
  MMenuTabLeft->SetChecked(true);
  MMenuTabLeft->OnClick = [this](TComponent* s) { MMenuTabLeftClick(s); };
  MMenuTabRight->OnClick = [this](TComponent* s) { MMenuTabRightClick(s); };

  MMenuWindows = new TMenuItem(root, "MMenuWindows", "Окна"_cp);
  MmenuMesWin = new TMenuItem(MMenuWindows, "MmenuMesWin", "Окно сообщений"_cp, "F11");
  MmenuMesWin->OnClick = [this](TComponent* s) { MmenuMesWinClick(s); };
  MmenuAgent = new TMenuItem(MMenuWindows, "MmenuAgent", "Агент"_cp, "F12");
  // Starts disabled, as ShowAgentButton does in BuildToolBar; both are commands for the agent's
  // window.
  MmenuAgent->SetEnabled(false);
  MmenuAgent->OnClick = [this](TComponent* s) { MmenuAgentClick(s); };
  BuildHelpMenu(root);
}

void TQXWin::BuildToolBar() {
  ToolBar1 = new TToolBar(this, "ToolBar1");
  BuildFileButtons();
  CompileButton = new TSpeedButton(ToolBar1, "CompileButton");
  CompileButton->SetHint("Запустить компиляцию"_cp);
  CompileButton->SetGlyph(":/GLYPH/COMPILE", "media-playback-start");
  CompileButton->SetEnabled(false);
  CompileButton->OnClick = [this](TComponent* s) { CompileButtonClick(s); };

  CompilePauseButton = new TSpeedButton(ToolBar1, "CompilePauseButton");
  CompilePauseButton->SetHint("Сделать паузу после завершения работы текущего компилятора"_cp);
  CompilePauseButton->SetGlyph(":/GLYPH/PAUSE", "media-playback-pause");
  CompilePauseButton->SetGroupIndex(kCompilePauseGroup);
  CompilePauseButton->SetAllowAllUp(true);
  CompilePauseButton->OnClick = [this](TComponent* s) { CompilePauseButtonClick(s); };

  ShowAgentButton = new TSpeedButton(ToolBar1, "ShowAgentButton");
  ShowAgentButton->SetHint("Показать/скрыть Агент"_cp);
  ShowAgentButton->SetGlyph(":/GLYPH/SHOWAGENT", "preferences-system-windows");
  ShowAgentButton->SetGroupIndex(kShowAgentGroup);
  ShowAgentButton->SetAllowAllUp(true);
  ShowAgentButton->SetEnabled(false);
  ShowAgentButton->OnClick = [this](TComponent* s) { ShowAgentButtonClick(s); };

  RunAgentButton = new TSpeedButton(ToolBar1, "RunAgentButton");
  RunAgentButton->SetHint("Запуск KVRT SHELL Agent"_cp);
  RunAgentButton->SetGlyph(":/GLYPH/RUNAGENT", "system-run");
  RunAgentButton->OnClick = [this](TComponent* s) { RunAgentButtonClick(s); };

  ShowMesWinButton = new TSpeedButton(ToolBar1, "ShowMesWinButton");
  ShowMesWinButton->SetHint("Показать/скрыть окно сообщений"_cp);
  ShowMesWinButton->SetGlyph(":/GLYPH/MESWIN", "dialog-information");
  ShowMesWinButton->SetGroupIndex(kShowMesWinGroup);
  ShowMesWinButton->SetAllowAllUp(true);
  ShowMesWinButton->OnClick = [this](TComponent* s) { ShowMesWinButtonClick(s); };

  ShowBatFormButton = new TSpeedButton(ToolBar1, "ShowBatFormButton");
  ShowBatFormButton->SetHint("Редактор шаблона Bat-файла"_cp);
  ShowBatFormButton->SetGlyph(":/GLYPH/LINEEDIT", "document-edit");
  ShowBatFormButton->OnClick = [this](TComponent* s) { ShowBatFormButtonClick(s); };

  BuildLockAndHelpButtons();

  SpeedButton1 = new TSpeedButton(ToolBar1, "SpeedButton1");
  SpeedButton1->SetHint("Выход"_cp);
  SpeedButton1->SetGlyph(":/GLYPH/EXIT", "application-exit");
  // The exit button runs N9Click, the handler of the File menu's Выход item.
  SpeedButton1->OnClick = [this](TComponent* s) { N9Click(s); };

  new TToolButton(ToolBar1, "ToolButton1", TToolButtonStyle::tbsSeparator);
  GeneralPresetBar = new TPanel(ToolBar1, "GeneralPresetBar");
  GeneralPresetBar->SetLayout(TLayoutKind::lkHorizontal);
  GeneralPresetBar->SetBevelOuter(TBevelCut::bvNone);
  LabelConfiguration = new TLabel(GeneralPresetBar, "LabelConfiguration", "Настройка"_cp);
  // Made pick-only here; BuildQuickPresetControls, called after the tool pages in BuildPages,
  // makes it editable and adds its buttons.
  Preset = new TComboBox(GeneralPresetBar, "Preset", TComboBoxStyle::csDropDownList);
}

void TQXWin::BuildPages() {
  ClientPanel = new TPanel(this, "ClientPanel");
  ClientPanel->SetLayout(TLayoutKind::lkNone);
  // The panel lays out nothing itself: the button column and the pages get fixed bounds inside its
  // 725 by 430 pixels.
  ClientPanel->SetBounds(0, 0, kPagesLeft + kPagesWidth, kClientHeight);

  PageScroller = new TPageScroller(ClientPanel, "PageScroller");
  PageScroller->SetBounds(0, 0, kPageButtonsWidth, kClientHeight);
  PageButtonsControl = new TPanel(PageScroller, "PageButtonsControl");
  // Each tool's use box left of its page button: the stages that will run
  // show from every page. General and LOG have a gap there.
  PageButtonsControl->SetLayout(TLayoutKind::lkGrid, 2);

  // An empty label takes the use-box cell of the General row, keeping the two-column grid in step;
  // the LOG row starts with one too.
  new TLabel(PageButtonsControl, "", "");
  PageGeneral = new TSpeedButton(PageButtonsControl, "PageGeneral", "Общие"_cp);
  PageGeneral->SetTag(0);
  // Slot 0 of both arrays is null, so stages 1..5 index them directly.
  UseBoxes[0] = nullptr;
  PageToolButtons[0] = nullptr;
  for (int stage = 1; stage <= 5; ++stage) {
    std::string lower;
    // Each capital moves to its small letter by its offset from 'A', so a stage name "RAD" gives
    // the box "raduse".
    for (char c : CompilerNames[stage]) lower += static_cast<char>(c - 'A' + 'a');
    UseBoxes[stage] = new TCheckBox(PageButtonsControl, lower + "use");
    PageToolButtons[stage] = new TSpeedButton(
        PageButtonsControl, std::string("Page") + CompilerNames[stage], CompilerNames[stage]);
    // The tag is the index of the sheet the button stands for: 0 for General, the stage number for
    // a tool, the same numbers as Pages uses.
    PageToolButtons[stage]->SetTag(stage);
    PageToolButtons[stage]->SetGlyph(":/GLYPH/TOOL", "applications-engineering");
  }
  new TLabel(PageButtonsControl, "", "");
  PageLOG = new TSpeedButton(PageButtonsControl, "PageLOG", "LOG");
  for (int i = 0; i < PageButtonsControl->ControlCount(); ++i) {
    auto* button = dynamic_cast<TSpeedButton*>(PageButtonsControl->Controls(i));
    if (!button) continue;
    // One group index for all seven page buttons: pressing one raises the one that was down, as a
    // tab bar would.
    button->SetGroupIndex(kPageButtonGroup);
    button->SetFlat(true);
    button->SetHeight(36);
    // Every button but LOG shares PageGeneralClick; LOG gets PageLOGClick right after the loop.
    if (button != PageLOG) button->OnClick = [this](TComponent* s) { PageGeneralClick(s); };
  }
  PageLOG->OnClick = [this](TComponent* s) { PageLOGClick(s); };
  // General starts down, matching the first sheet made active at the end of BuildPages.
  PageGeneral->SetDown(true);

  // The placement chosen for the page buttons; never shown.
  LeftTabs = new TSpeedButton(ClientPanel, "LeftTabs");
  RightTabs = new TSpeedButton(ClientPanel, "RightTabs");
  for (TSpeedButton* button : {LeftTabs, RightTabs}) {
    // Both hidden buttons share kTabAlignGroup, so setting one down raises the other.
    button->SetGroupIndex(kTabAlignGroup);
    button->SetVisible(false);
  }
  LeftTabs->SetDown(true);
  LeftTabs->OnClick = [this](TComponent* s) { LeftTabsClick(s); };
  RightTabs->OnClick = [this](TComponent* s) { RightTabsClick(s); };

  Page = new TPageControl(ClientPanel, "Page");
  Page->SetBounds(kPagesLeft, 0, kPagesWidth, kClientHeight);
  // No tabs of its own: the page buttons choose the sheet instead.
  Page->SetShowTabs(false);
  // Sheets by index: 0 General, 1..5 the stages in button order, 6 LOG, 7 RIPENT, which gets no
  // page button here.
  static const char* const kSheetNames[8] = {"General", "CSG", "BSP", "VIS",
                                             "NETVIS",  "RAD", "LOG", "RIPENT"};
  for (int i = 0; i < 8; ++i) Pages[i] = new TTabSheet(Page, kSheetNames[i], kSheetNames[i]);
  BuildGeneralPage(Pages[0]);
  // Slot 0 stays null, as for the use boxes; BuildToolPage fills slots 1..5.
  ToolPresetBoxes[0] = nullptr;
  for (int stage = 1; stage <= 5; ++stage) BuildToolPage(stage, Pages[stage]);
  // Runs once every tool sheet has made its preset combo, since it turns all six combos editable
  // and places their buttons.
  BuildQuickPresetControls();
  BuildLogPage(Pages[6]);
  // Made on the General sheet, the page shown first.
  ComTitleBevel = new TBevel(Pages[0], "ComTitleBevel");
  ComTitleBevel->SetAlign(TAlign::alTop);
  Page->SetActivePageIndex(0);
}

void TQXWin::BuildGeneralPage(TTabSheet* sheet) {
  // More groups than the page has room for: they keep their size and scroll.
  sheet->SetScrollable();
  BuildPathGroups(sheet);
  BuildToolOptionsBox(sheet);

  auto* schedule = new TGroupBox(sheet, "GroupBox5", "Автоматический запуск компиляции"_cp);
  // Two columns: the long Russian captions need the room of half the page.
  schedule->SetLayout(TLayoutKind::lkGrid, 2);
  // The two radio buttons choose the start mode, at a clock time or after a delay; the first is
  // checked at start.
  RBstartCompileIn = new TRadioButton(schedule, "RBstartCompileIn", "Запустить компиляцию в"_cp);
  RBstartCompileIn->SetChecked(true);
  RBstartCompileThrough =
      new TRadioButton(schedule, "RBstartCompileThrough", "Запустить компиляцию через"_cp);
  StartCompileLabelTime = new TLabel(schedule, "StartCompileLabelTime", "Время запуска"_cp);
  TimeOfStartCompile = new TMaskEdit(schedule, "TimeOfStartCompile", "0:00:00");
  StartCompileLabelMode = new TLabel(schedule, "StartCompileLabelMode", "Текущее время"_cp);
  StartCompileRemain = new TLabel(schedule, "StartCompileRemain", "00:00:00");
  SetStartTimeCompile =
      new TCheckBox(schedule, "SetStartTimeCompile", "Включить часовой механизм"_cp);
  // Off until an agent announces itself, like the compile controls: a
  // schedule armed before that would fire a start nobody answers and leave
  // the shell locked.
  for (TControl* control :
       {static_cast<TControl*>(SetStartTimeCompile), static_cast<TControl*>(RBstartCompileIn),
        static_cast<TControl*>(RBstartCompileThrough), static_cast<TControl*>(TimeOfStartCompile),
        static_cast<TControl*>(StartCompileLabelTime),
        static_cast<TControl*>(StartCompileLabelMode)})
    control->SetEnabled(false);
  // Left out of the loop, this label is greyed by its colour instead of being disabled, so it
  // matches the controls beside it.
  StartCompileRemain->SetFontColor(clGrayText);
}

void TQXWin::BuildToolPage(int stage, TTabSheet* sheet) {
  // The groups of a sheet need more room than the page has.
  sheet->SetScrollable();
  // The stage's name prefixes the names of its controls, so stage 1's combo is CompilerNames[1] +
  // "preset".
  const std::string name = CompilerNames[stage];
  auto* head = new TPanel(sheet, name + "HeadPanel");
  head->SetLayout(TLayoutKind::lkHorizontal);
  ToolPresetBoxes[stage] = new TComboBox(head, name + "preset", TComboBoxStyle::csDropDownList);
  BuildToolSheetControls(stage, sheet);
}

void TQXWin::BuildLogPage(TTabSheet* sheet) {
  auto* head = new TPanel(sheet, "LogHeadPanel");
  head->SetLayout(TLayoutKind::lkHorizontal);
  // The buttons first: a long map name only pushes the label's end.
  ViewLogFile = new TButton(head, "ViewLogFile", "Вывести"_cp);
  ViewLogFont = new TButton(head, "ViewLogFont", "Шрифт"_cp);
  MapPathLogLabel = new TLabel(head, "MapPathLogLabel", "");
  ViewLogFile->OnClick = [this](TComponent* s) { ViewLogFileClick(s); };
  ViewLogFont->OnClick = [this](TComponent* s) { ViewLogFontClick(s); };
  // Fills the sheet below the head panel with two sheets, the report and the errors, each taken up
  // by a read-only memo.
  LogPages = new TPageControl(sheet, "LogPages");
  LogPages->SetAlign(TAlign::alClient);
  auto* report = new TTabSheet(LogPages, "LogSheet", "Отчёт"_cp);
  auto* errors = new TTabSheet(LogPages, "ErrSheet", "Ошибки"_cp);
  LOGfile = new TMemo(report, "LOGfile");
  LOGfile->SetReadOnly(true);
  LOGfile->SetAlign(TAlign::alClient);
  ERRORfile = new TMemo(errors, "ERRORfile");
  ERRORfile->SetReadOnly(true);
  ERRORfile->SetAlign(TAlign::alClient);
  // The tools print tables.
  for (TMemo* memo : {LOGfile, ERRORfile}) memo->SetFont(DefaultLogFont());
}

void TQXWin::BuildStatusBar() {
  StatusBar = new TStatusBar(this, "StatusBar");
  // The last one has room for the timer's text from the first frame on.
  static const int kWidths[8] = {40, 150, 45, 120, 55, 120, 55, 120};
  // Eight panels in pairs: each even one takes a fixed caption below, and the odd one after it is
  // left empty here for a value.
  for (int width : kWidths) StatusBar->AddPanel(width);
  StatusBar->Panels(0).SetText("Файл"_cp);
  StatusBar->Panels(2).SetText("Карта"_cp);
  StatusBar->Panels(4).SetText("Дрован"_cp);
  StatusBar->Panels(6).SetText("Таймер"_cp);
}

void TQXWin::BuildTrayIcons() {
  // The tray menu's separators N1, N2 and N4 are kept in no field, so nothing refers to them after
  // this.
  TrayMenu = new TPopupMenu(this, "TrayMenu");
  TMenuItem* root = TrayMenu->Items();
  TrayMenuAbout = new TMenuItem(root, "TrayMenuAbout", "О программе"_cp);
  TrayMenuAbout->OnClick = [this](TComponent* s) { TrayMenuAboutClick(s); };
  new TMenuItem(root, "N1", "-");
  // A third command that starts the agent, with the same handler as MMenuStartAgent and
  // RunAgentButton.
  KVRTSHELLAgent1 = new TMenuItem(root, "KVRTSHELLAgent1", "Запустить KVRT SHELL Agent"_cp);
  KVRTSHELLAgent1->OnClick = [this](TComponent* s) { RunAgentButtonClick(s); };
  new TMenuItem(root, "N2", "-");
  TrayMenuRestore = new TMenuItem(root, "TrayMenuRestore", "Восстановить"_cp);
  TrayMenuRestore->OnClick = [this](TComponent* s) { TrayMenuRestoreClick(s); };
  new TMenuItem(root, "N4", "-");
  TrayMenuExit = new TMenuItem(root, "TrayMenuExit", "Выход"_cp);
  TrayMenuExit->OnClick = [this](TComponent* s) { TrayMenuExitClick(s); };

  TrayIcon = new TTrayIcon(this, "TrayIcon");
  TrayIcon->SetHint("KVRT SHELL");
  TrayIcon->SetPopupMenu(TrayMenu);
  // A click on the icon does what the menu's Восстановить item does.
  TrayIcon->OnClick = [this](TComponent* s) { TrayMenuRestoreClick(s); };

  TrayCompile = new TTrayIcon(this, "TrayCompile");
  TrayCompile->SetHint("Запуск компиляции"_cp);
  TrayCompile->SetIcon(":/TRAYICON/COMPILE");
  TrayCompile->OnClick = [this](TComponent* s) { TrayCompileClick(s); };
}
