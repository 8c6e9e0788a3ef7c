// The help commands, the about window and the splash, and the context help
// of the main window's controls.
#include "common/qx_Dialogs.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/os/DesktopOpen.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/ProductLinks.h"
#include "shell/QXWin.h"
#include "shell/help/HelpKeywords.h"
#include "shell/windows/AboutWin.h"

// Builds the "Команды" menu; its one item runs the same LockButtonClick handler as the toolbar's
// lock button, so the menu, the shortcut and the button act alike.
void TQXWin::BuildCommandsMenu(TMenuItem* root) {
  MMenuCommands = new TMenuItem(root, "MMenuCommands", "Команды"_cp);
  KVRTSHELL1 =
      new TMenuItem(MMenuCommands, "KVRTSHELL1", "Блокировать KVRT SHELL"_cp, "Ctrl+Alt+B");
  KVRTSHELL1->OnClick = [this](TComponent* s) { LockButtonClick(s); };
}

// Builds the help menu. N12 gets no handler and is not kept in a field, so nothing refers to it
// after this.
void TQXWin::BuildHelpMenu(TMenuItem* root) {
  MMenuHelp = new TMenuItem(root, "MMenuHelp", "Справка"_cp);
  N11 = new TMenuItem(MMenuHelp, "N11", "Помощь"_cp, "F1");
  N11->OnClick = [this](TComponent* s) { N11Click(s); };
  QXonline = new TMenuItem(MMenuHelp, "QXonline", "Посетить официальный сайт KVRT SHELL"_cp);
  QXonline->OnClick = [this](TComponent* s) { QXonlineClick(s); };
  new TMenuItem(MMenuHelp, "N12", "-");
  About = new TMenuItem(MMenuHelp, "About", "О программе"_cp);
  About->OnClick = [this](TComponent* s) { AboutClick(s); };
}

// The help button reuses N11Click, so it opens the same file as the F1 menu item.
void TQXWin::BuildLockAndHelpButtons() {
  LockButton = new TSpeedButton(ToolBar1, "LockButton");
  LockButton->SetHint("Временно блокировать доступ к  KVRT SHELL"_cp);
  LockButton->SetGlyph(":/GLYPH/LOCK", "system-lock-screen");
  LockButton->OnClick = [this](TComponent* s) { LockButtonClick(s); };
  HelpButton = new TSpeedButton(ToolBar1, "HelpButton");
  HelpButton->SetHint("Помощь  F1"_cp);
  HelpButton->SetGlyph(":/GLYPH/HELP", "help-contents");
  HelpButton->OnClick = [this](TComponent* s) { N11Click(s); };
}

void TQXWin::AttachContextHelp() {
  HelpMenu = new TPopupMenu(this, "HelpMenu");
  HelpMenu->OnPopup = [this](TComponent* s) { HelpMenuPopup(s); };
  MenuGetHelp = new TMenuItem(HelpMenu->Items(), "MenuGetHelp", "Что это такое?"_cp);
  MenuGetHelp->OnClick = [this](TComponent* s) { MenuGetHelpClick(s); };

  // One entry per tab in Pages, in order; the eighth is empty, so that tab gets an empty keyword
  // here.
  static const char* const kPageTopics[8] = {
      "IDH_PAGE_GENERAL", "IDH_CSG_OPTIONGROUPS", "IDH_PAGE_BSP", "IDH_PAGE_VIS",
      "IDH_PAGE_NETVIS",  "IDH_PAGE_RAD",         "IDH_PAGE_LOG", ""};
  for (int i = 0; i < 8; ++i) Pages[i]->SetHelpKeyword(kPageTopics[i]);
  StatusBar->SetHelpKeyword("IDH_STATUSBAR");
  // Every toolbar control shares one topic. These are set before the loop below, which fills only
  // empty keywords, so the name lookup never overrides them.
  for (int i = 0; i < ToolBar1->ControlCount(); ++i)
    ToolBar1->Controls(i)->SetHelpKeyword("IDH_SHELL_TOOLBAR");
  // Every control without a menu of its own offers the help item; which of
  // them answer with a topic is the popup's choice.
  for (int i = 0; i < ComponentCount(); ++i) {
    // Components that are not controls are skipped. Controls with a popup menu of their own keep
    // it, so the help item never replaces an existing menu.
    auto* control = dynamic_cast<TControl*>(Components(i));
    if (!control || control->PopupMenu()) continue;
    // Keywords already set above, for the tabs, the status bar and the toolbar, are kept. Only
    // empty ones get a topic looked up from the control's name.
    if (control->HelpKeyword().empty())
      control->SetHelpKeyword(HelpTopicOfControl(control->Name()));
    control->SetPopupMenu(HelpMenu);
  }
}

std::string TQXWin::HelpFilePath() const { return ProgramDir + "Help\\HELP.HLP"; }

void TQXWin::AboutClick(TComponent*) { EnsureAboutWin()->ShowModal(); }

// The current directory is switched to the Help folder for the open, then set to ProgramDir, not
// to whatever it was before.
void TQXWin::N11Click(TComponent*) {
  // The open's outcome is not looked at: a missing file is not reported.
  SetCurrentDir(ProgramDir + "Help");
  OpenWithDesktop(ProgramDir + "Help\\Help.hlp");
  SetCurrentDir(ProgramDir);
}

void TQXWin::QXonlineClick(TComponent*) { OpenWithDesktop(ProductWebAddress); }

void TQXWin::HelpMenuPopup(TComponent*) {
  // PopupComponent is the component the menu was opened on. If it is not a control, or its class
  // gives no context help, the keyword becomes empty.
  const auto* control = dynamic_cast<const TControl*>(HelpMenu->PopupComponent());
  ContextHelpKeyword =
      control && GivesContextHelp(control->ClassName()) ? control->HelpKeyword() : "";
}

// Uses the keyword chosen when the popup opened, so HelpMenuPopup must run before this click.
void TQXWin::MenuGetHelpClick(TComponent*) { Application->HelpKeyword(ContextHelpKeyword); }

void TQXWin::ShowHelpKeyword(const std::string&) {
  // The help file here cannot be opened at a topic; it is opened whole.
  const std::string file = HelpFilePath();
  // Existence is checked first, so a missing file and a missing viewer get different warnings.
  if (!FileExists(file)) {
    WarningBox("Файл справки \""_cp + file + "\" не найден - справка недоступна."_cp);
    return;
  }
  if (!OpenWithDesktop(file))
    WarningBox("Не удалось открыть файл справки \""_cp + file +
               "\": нет программы для его просмотра."_cp);
}

// Runs at most once: SplashShown is set even when the option is off, so turning the option on
// later shows no splash.
void TQXWin::ShowSplashOnce() {
  if (SplashShown) return;
  if (OptionOn(GeneralOptions, GeneralOption::ShowSplash)) {
    SplashMode = true;
    EnsureAboutWin();
    // The window is made borderless and sized 395x296. The splash is moved off its page onto the
    // window, and the pages are hidden, so only the splash shows.
    AboutWin->SetBorderStyle(TBorderStyle::bsNone);
    AboutWin->SetBounds(AboutWin->Left(), AboutWin->Top(), 395, 296);
    AboutWin->Splash->SetParent(AboutWin);
    AboutWin->AboutPages->SetVisible(false);
    AboutWin->Show();
    AboutWin->SetCaption(ShellCaption);
    // Drawn on the screen before the wait, which handles nothing.
    AboutWin->PaintNow();
    // The close waits, then restores the size and the first page.
    AboutWin->Close();
    // Undoes the splash layout: the splash goes back to PageSplash, the pages reappear and the
    // tool-window border returns, so a later About shows the normal window.
    AboutWin->Splash->SetParent(AboutWin->PageSplash);
    AboutWin->AboutPages->SetVisible(true);
    AboutWin->SetBorderStyle(TBorderStyle::bsToolWindow);
  }
  SplashShown = true;
}
