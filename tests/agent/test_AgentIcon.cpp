// The agent's own icon, drawn for it, on its window, its boxes and its
// notification-area icon, and not the shell's.
#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>
#include <string>

#include "AgentFixture.h"
#include "platform/vcl/TrayIcon.h"
#include "support/ProgramIcons.h"

namespace {

struct TWidgetOf : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetOf::Widget))(); }
};
struct TTrayOf : TTrayIcon {
  static QSystemTrayIcon* Of(const TTrayIcon* tray) { return (tray->*(&TTrayOf::Tray))(); }
};

TEST_F(AgentTest, TheWindowTheBoxesAndTheTrayIconShowTheAgentsIcon) {
  MakeAgent();
  for (int size : {16, 22, 24, 32, 48}) {
    SCOPED_TRACE(size);
    ASSERT_EQ(DrawnIcon("agent", size).size(), QSize(size, size));
    EXPECT_FALSE(AlikePictures(DrawnIcon("agent", size), DrawnIcon("shell", size)));
    EXPECT_TRUE(IconShows(QApplication::windowIcon(), "agent", size));
    QWidget* window = TWidgetOf::Of(agent);
    ASSERT_TRUE(window->isWindow());
    EXPECT_TRUE(IconShows(window->windowIcon(), "agent", size));
    EXPECT_TRUE(IconShows(TTrayOf::Of(agent->AgentTray)->icon(), "agent", size));
  }
}

}  // namespace
