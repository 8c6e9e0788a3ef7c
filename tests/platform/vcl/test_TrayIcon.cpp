// The tray icon and the application's minimise and restore: with a tray
// the main form can hide there; without one it must stay reachable.
#include <QCoreApplication>

#include "VclFixture.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/UserInput.h"

namespace {

// Every test starts with a shown main form made by Application, and counters on its minimise and
// restore events.
class TrayTest : public VclTest {
 protected:
  void SetUp() override {
    main = Application->CreateForm<TForm>();
    main->Show();
    Application->OnMinimize = minimized.Handler();
    Application->OnRestore = restored.Handler();
  }
  TForm* main = nullptr;
  TCounter minimized, restored;
};

// Only a tray that exists and holds a visible icon lets HideMainForm hide the form; otherwise it
// is minimised but stays showing. ShowMainForm then brings back a normal, showing form and an
// unminimised application in all three cases.
TEST_F(TrayTest, HideMainFormHidesIntoATrayOrMinimisesWithoutOne) {
  struct Case {
    const char* what;
    int trayAvailable;
    bool iconVisible;
    bool showing;
    bool minimized;
  };
  const Case cases[] = {
      {"tray and icon", 1, true, false, false},
      {"no tray on this desktop", 0, true, true, true},
      {"tray but the icon is hidden", 1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TTrayIcon::SetTrayAvailableForTests(c.trayAvailable);
    TTrayIcon tray(main);
    tray.SetIconVisible(c.iconVisible);
    tray.HideMainForm();
    EXPECT_EQ(main->Showing(), c.showing);
    EXPECT_EQ(main->WindowState() == TWindowState::wsMinimized, c.minimized);

    tray.ShowMainForm();
    EXPECT_TRUE(main->Showing());
    EXPECT_EQ(main->WindowState(), TWindowState::wsNormal);
    EXPECT_FALSE(Application->Minimized());
  }
}

// The minimise handler makes the icon visible, as the shell does, so the window hides only when a
// tray exists. ShowMainForm runs OnRestore, whose handler hides the icon again, which the check on
// IconVisible shows.
TEST_F(TrayTest, MinimiseToTrayHidesTheWindowOnlyWhereATrayHoldsTheIcon) {
  for (int available : {1, 0}) {
    SCOPED_TRACE(available);
    TTrayIcon::SetTrayAvailableForTests(available);
    TTrayIcon tray(main);
    tray.SetMinimizeToTray(true);
    // The minimise handler shows the icon, as the shell does.
    Application->OnMinimize = [&](TComponent*) { tray.SetIconVisible(true); };
    Application->Minimize();
    EXPECT_TRUE(Application->Minimized());
    EXPECT_EQ(main->Showing(), available == 0);

    Application->OnRestore = [&](TComponent*) { tray.SetIconVisible(false); };
    tray.ShowMainForm();
    EXPECT_TRUE(main->Showing());
    EXPECT_FALSE(tray.IconVisible());
  }
}

// A second Minimize or Restore in the same state fires no second event, and changing the window
// state directly fires them too.
TEST_F(TrayTest, MinimiseAndRestoreEventsRunOncePerChange) {
  Application->Minimize();
  Application->Minimize();
  EXPECT_EQ(minimized.Count, 1);
  EXPECT_EQ(minimized.LastSender, Application);
  EXPECT_EQ(main->WindowState(), TWindowState::wsMinimized);
  Application->Restore();
  Application->Restore();
  EXPECT_EQ(restored.Count, 1);
  EXPECT_EQ(main->WindowState(), TWindowState::wsNormal);
  // The window minimised from outside counts as well.
  main->SetWindowState(TWindowState::wsMinimized);
  EXPECT_EQ(minimized.Count, 2);
  main->SetWindowState(TWindowState::wsNormal);
  EXPECT_EQ(restored.Count, 2);
}

// The first click, while the icon is hidden, reaches no handler.
TEST_F(TrayTest, ClicksReachTheHandlersOnlyWhileTheIconIsShown) {
  TTrayIcon tray(main, "AgentTray");
  TPopupMenu menu(main, "MenuFastOpen");
  new TMenuItem(menu.Items(), "Exit1", "Выход");
  tray.SetPopupMenu(&menu);
  tray.SetHint("KVRT SHELL Agent");
  TCounter clicks, doubles;
  tray.OnClick = clicks.Handler();
  tray.OnDblClick = doubles.Handler();
  TUserInput::Click(&tray);
  EXPECT_EQ(clicks.Count, 0);
  tray.SetIconVisible(true);
  TUserInput::Click(&tray);
  TUserInput::DoubleClick(&tray);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_EQ(doubles.Count, 1);
  EXPECT_EQ(clicks.LastSender, &tray);
  EXPECT_EQ(tray.PopupMenu(), &menu);
  EXPECT_EQ(tray.Hint(), "KVRT SHELL Agent");
}

// ResetForTests gives each pass a fresh application. ShowMainForm is false in both passes, yet a
// form shows, minimised, only where no tray can hold the icon.
TEST_F(TrayTest, StartMinimisedShowsNoWindowWhereATrayHoldsTheIcon) {
  for (int available : {1, 0}) {
    SCOPED_TRACE(available);
    Application->ResetForTests();
    TTrayIcon::SetTrayAvailableForTests(available);
    TForm* agent = Application->CreateForm<TForm>();
    auto* tray = new TTrayIcon(agent, "AgentTray");
    tray->SetIconVisible(true);
    tray->SetStartMinimized(true);
    EXPECT_FALSE(Application->ShowMainForm());
    // Queued so that Run processes its startup before Terminate ends the loop.
    QMetaObject::invokeMethod(
        qApp, [] { Application->Terminate(); }, Qt::QueuedConnection);
    Application->Run();
    EXPECT_EQ(agent->Showing(), available == 0);
    EXPECT_EQ(agent->WindowState() == TWindowState::wsMinimized, available == 0);
  }
}

}  // namespace
