// The shell's own icon, drawn for it, on every window and box of the shell
// and on its notification-area icons; the compile icon is a picture of its
// own, and nothing of the shell shows the agent's icon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>
#include <string>

#include "SecondaryWindowsFixture.h"
#include "common/qx_MesWin.h"
#include "platform/vcl/TrayIcon.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"
#include "support/ProgramIcons.h"

namespace {

struct TWidgetOf : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetOf::Widget))(); }
};
struct TTrayOf : TTrayIcon {
  static QSystemTrayIcon* Of(const TTrayIcon* tray) { return (tray->*(&TTrayOf::Tray))(); }
};

// The sizes a title bar, a task bar and a notification area take.
const int kSizes[] = {16, 22, 24, 32, 48};

TEST(ProgramIconPictures, TheShellsTheAgentsAndTheCompileIconDifferAtEverySize) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    const QImage shell = DrawnIcon("shell", size), agent = DrawnIcon("agent", size),
                 compile = DrawnIcon("traycompile", size);
    ASSERT_EQ(shell.size(), QSize(size, size));
    ASSERT_EQ(agent.size(), QSize(size, size));
    ASSERT_EQ(compile.size(), QSize(size, size));
    EXPECT_FALSE(AlikePictures(shell, agent));
    EXPECT_FALSE(AlikePictures(shell, compile));
    EXPECT_FALSE(AlikePictures(agent, compile));
  }
}

class ShellIconTest : public SecondaryWindowsTest {};

TEST_F(ShellIconTest, EveryWindowAndBoxOfTheShellShowsTheShellsIcon) {
  TMessageWin messages;
  TSelBatLinesWin batLines;
  TSelMapnameWin mapName;
  const std::vector<TForm*> forms = {win,         prefWin,          batWin,     aboutWin,
                                     passwordWin, enterPasswordWin, startupWin, setOtherWin,
                                     &messages,   &batLines,        &mapName};
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    // Boxes and the file and folder dialogs take the application's icon.
    EXPECT_TRUE(IconShows(QApplication::windowIcon(), "shell", size));
    for (TForm* form : forms) {
      QWidget* window = TWidgetOf::Of(form);
      ASSERT_TRUE(window->isWindow()) << form->Name();
      EXPECT_TRUE(IconShows(window->windowIcon(), "shell", size)) << form->Name();
    }
  }
}

TEST_F(ShellIconTest, TheTrayIconOfTheMinimisedShellIsTheShellsAndTheCompileIconItsOwn) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(IconShows(TTrayOf::Of(win->TrayIcon)->icon(), "shell", size));
    EXPECT_TRUE(IconShows(TTrayOf::Of(win->TrayCompile)->icon(), "traycompile", size));
  }
}

}  // namespace
