// The shell's windows as a window manager gets them: the secondary windows
// centred on the main window, the unlock window without title-bar buttons,
// windows wide enough for their captions, the splash drawn before its wait,
// the full presets on the tool bar and the main window of one size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "SecondaryWindowsFixture.h"
#include "common/qx_defines.h"
#include "common/qx_special.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/FormPlacement.h"
#include "platform/vcl/qt/QtCaption.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"

namespace {

struct TWidgetOf : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetOf::Widget))(); }
};
QWidget* WidgetOf(const TControl* control) { return TWidgetOf::Of(control); }

class WindowPlacementTest : public SecondaryWindowsTest {
 protected:
  WindowPlacementTest() {
    Application->SetMainForm(win);
    // Shown without the start-up that the first activation runs.
    win->OnActivate = nullptr;
    win->OnShow = nullptr;
    win->Show();
    // Away from the middle of the screen, so that centred on the screen
    // and centred on the main window differ.
    WidgetOf(win)->move(30, 40);
  }
  ~WindowPlacementTest() override {
    win->Hide();
    Application->SetMainForm(nullptr);
  }
  // Where a shown form's frame belongs: centred on the main window's frame,
  // pushed inside the screen where it would cross its edge.
  QPoint CentredOnMain(const TForm* form) const {
    auto rect = [](const QRect& r) { return TFrameRect{r.x(), r.y(), r.width(), r.height()}; };
    const QRect frame = WidgetOf(form)->frameGeometry();
    int left = 0, top = 0;
    CentredFramePosition(rect(WidgetOf(win)->frameGeometry()), frame.width(), frame.height(),
                         rect(WidgetOf(win)->screen()->availableGeometry()), left, top);
    return {left, top};
  }
};

TEST_F(WindowPlacementTest, SecondaryWindowsComeUpCentredOnTheMainWindow) {
  auto lines = std::make_unique<TSelBatLinesWin>();
  auto mapname = std::make_unique<TSelMapnameWin>();
  for (TForm* form :
       std::initializer_list<TForm*>{aboutWin, batWin, setOtherWin, lines.get(), mapname.get()}) {
    SCOPED_TRACE(form->Name());
    form->Show();
    EXPECT_EQ(WidgetOf(form)->frameGeometry().topLeft(), CentredOnMain(form));
    form->Hide();
  }
}

TEST_F(WindowPlacementTest, TheAboutWindowAfterTheSplashIsCentredWithItsTitleOnTheScreen) {
  SplashDelay = [](int) {};
  SplashShown = false;
  GeneralOptions = "1";
  win->ShowSplashOnce();
  SplashDelay = Delay;
  WidgetOf(win)->move(60, 50);
  aboutWin->Show();
  QWidget* about = WidgetOf(aboutWin);
  EXPECT_TRUE(about->windowFlags() & Qt::WindowTitleHint);
  EXPECT_FALSE(about->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(about->frameGeometry().topLeft(), CentredOnMain(aboutWin));
  EXPECT_GE(about->frameGeometry().top(), about->screen()->availableGeometry().top());
  aboutWin->Hide();
}

TEST_F(WindowPlacementTest, TheSplashIsDrawnBeforeItsWait) {
  static QWidget* splash = nullptr;
  static bool exposedAtWait = false;
  static int paintsAtWait = 0;
  static int paints = 0;
  struct TPaintCount : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  paints = 0;
  splash = WidgetOf(aboutWin->Splash);
  splash->installEventFilter(&counter);
  SplashDelay = [](int) {
    QWindow* window = splash->window()->windowHandle();
    exposedAtWait = window && window->isExposed();
    paintsAtWait = paints;
  };
  SplashShown = false;
  GeneralOptions = "1";
  win->ShowSplashOnce();
  SplashDelay = Delay;
  splash->removeEventFilter(&counter);
  EXPECT_TRUE(exposedAtWait);
  EXPECT_GT(paintsAtWait, 0);
}

TEST_F(WindowPlacementTest, TheUnlockWindowHasNoTitleBarButtonsAndOneSize) {
  enterPasswordWin->Show();
  QWidget* w = WidgetOf(enterPasswordWin);
  const Qt::WindowFlags flags = w->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  enterPasswordWin->Hide();
}

TEST_F(WindowPlacementTest, LockWindowsAreWideEnoughForTheirCaptions) {
  for (TForm* form :
       std::initializer_list<TForm*>{passwordWin, enterPasswordWin, setOtherWin, startupWin}) {
    SCOPED_TRACE(form->Name());
    form->Show();
    QWidget* w = WidgetOf(form);
    EXPECT_GE(w->width(), CaptionWidth(w->windowTitle()));
    form->Hide();
  }
}

TEST_F(WindowPlacementTest, TheFullPresetsSitOnTheToolBar) {
  ASSERT_NE(win->GeneralPresetBar, nullptr);
  EXPECT_EQ(win->GeneralPresetBar->Parent(), win->ToolBar1);
  EXPECT_EQ(win->LabelConfiguration->Caption(), "Настройка"_cp);
  for (TControl* control : std::initializer_list<TControl*>{
           win->LabelConfiguration, win->Preset, win->SavePresetButton, win->DelPresetButton})
    EXPECT_EQ(control->Parent(), win->GeneralPresetBar) << control->Name();
  EXPECT_EQ(win->GeneralPresetBar->HelpKeyword(), "IDH_SHELL_TOOLBAR");
}

TEST_F(WindowPlacementTest, EveryPageFitsItsViewWithoutAHorizontalScrollBar) {
  for (int page = 0; page <= 5; ++page) {
    SCOPED_TRACE(page);
    win->Page->SetActivePageIndex(page);
    QApplication::processEvents();
    auto* area = WidgetOf(win->Pages[page])->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width());
  }
  win->Page->SetActivePageIndex(0);
}

TEST_F(WindowPlacementTest, TheMainWindowKeepsTheSizeItCameUpWith) {
  QWidget* w = WidgetOf(win);
  const QSize shown = w->size();
  EXPECT_EQ(w->minimumSize(), shown);
  EXPECT_EQ(w->maximumSize(), shown);
  // Longer status texts, as the start-up and a loaded map give, change nothing.
  win->StatusBar->Panels(3).SetText(std::string(60, 'm') + ".map");
  win->StatusBar->Panels(5).SetText("KVRT 2.5.3-1.7");
  win->StatusBar->Panels(7).SetText(" Дней (0) 0:00:00"_cp);
  QApplication::processEvents();
  EXPECT_EQ(w->size(), shown);
  EXPECT_LE(w->minimumWidth(), w->maximumWidth());
}

}  // namespace
