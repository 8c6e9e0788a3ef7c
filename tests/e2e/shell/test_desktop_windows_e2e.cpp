// The shell's windows as a user meets them on a desktop with a window
// manager: a modal window is never covered by the shell's own windows, the
// lock's «Свернуть» takes the whole program away and brings it back with the
// password field ready, a restore from the tray puts the main window back
// as it was, and the agent's window comes up in the middle of the screen.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "DesktopE2e.h"

namespace {

namespace fs = std::filesystem;

const std::string kMainTitle = "KVRT SHELL Professional";
const std::string kMessagesTitle = "Окно сообщений KVRT SHELL";

class DesktopWindowsTest : public DesktopE2eTest {
 protected:
  // The shell started with the user's steps, the tools recording and
  // writing the map's outputs as in a run; true once the agent has
  // connected.
  bool StartWithSteps(const std::vector<std::string>& steps) {
    setenv("FAKETOOL_RECORD", (root / "calls").c_str(), 1);
    setenv("FAKETOOL_MAP_OUTPUTS", "1", 1);
    shell = StartShell("shell", {"box ok"}, steps);
    unsetenv("FAKETOOL_RECORD");
    unsetenv("FAKETOOL_MAP_OUTPUTS");
    return WaitTrace("QXAgent in send 101");
  }

  // The built-in settings with the seventh "General" option (minimise
  // into the tray) as asked.
  void PrepareRunMinimizingToTray(bool intoTray) {
    std::string general = "10011101110";
    general[0] = '0';  // no splash
    general[6] = intoTray ? '1' : '0';
    PrepareRun({{"General", general}});
  }
  struct TTrayIcon {
    unsigned long Id = 0;
    int X = 0, Y = 0;  // the middle, on the screen
  };
  // The shell's icons shown in the notification area: the windows the tray
  // holds that are named after the program.
  std::vector<TTrayIcon> TrayIcons() const {
    std::vector<TTrayIcon> icons;
    std::string out;
    if (!display->Xwininfo({"-root", "-tree"}, &out)) return icons;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("\"QXpro\": (\"QXpro\"") == std::string::npos) continue;
      // 0x60001d "QXpro": ("QXpro" "QXpro")  22x22+0+0  +1213+1001
      int width = 0, height = 0, x = 0, y = 0, absX = 0, absY = 0;
      if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %dx%d+%d+%d +%d+%d", &width, &height,
                      &x, &y, &absX, &absY) != 6 ||
          width > 64)
        continue;
      const unsigned long id = std::stoul(line.substr(line.find("0x")), nullptr, 16);
      // An icon hidden keeps its window, unmapped.
      std::string state;
      if (display->Xwininfo({"-id", std::to_string(id)}, &state) &&
          state.find("IsViewable") != std::string::npos)
        icons.push_back({id, absX + width / 2, absY + height / 2});
    }
    return icons;
  }
  // A real click on the icon that is there now and was not before, once the
  // tray has given it its place (it packs its icons anew as one comes).
  bool ClickNewTrayIcon(const std::vector<TTrayIcon>& before) const {
    TTrayIcon icon, seen;
    WaitUntil([&] {
      TTrayIcon now;
      for (const TTrayIcon& shown : TrayIcons())
        if (std::none_of(before.begin(), before.end(),
                         [&](const TTrayIcon& b) { return b.Id == shown.Id; }))
          now = shown;
      const bool settled = now.Id != 0 && now.Id == seen.Id && now.X == seen.X && now.Y == seen.Y;
      seen = now;
      if (settled) icon = now;
      return settled;
    });
    // A pause past the double-click time: two clicks of a test in a row are
    // no double click.
    return icon.Id != 0 && display->Xdotool({"mousemove", std::to_string(icon.X),
                                             std::to_string(icon.Y), "sleep", "0.6", "click", "1"});
  }
  std::string StackText() const {
    std::string text;
    for (unsigned long id : Stacking()) text += std::to_string(id) + " ";
    return text;
  }
};

// An error in the middle of a run brings the message window up (Confirm
// option 5) while the about window is open: it comes up behind it.
TEST_F(DesktopWindowsTest, AnErrorThatBringsTheMessageWindowUpLeavesAnOpenModalWindowOnTop) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  PrepareRun({{"Confirm", "000010"}});
  const fs::path fail = root / "fail-now";
  setenv("FAKETOOL_FLAGS_hlbsp", ("--wait-for " + fail.string() + " --exit 3").c_str(), 1);
  const bool started = StartWithSteps({"wait " + (root / "about").string(), "click QXWin.About"});
  unsetenv("FAKETOOL_FLAGS_hlbsp");
  ASSERT_TRUE(started);
  ASSERT_TRUE(SendCompileCommand());
  WriteWholeFile(root / "about", "");
  const unsigned long about = WaitWindow("О программе");
  ASSERT_NE(about, 0u) << "the about window never came up";
  WriteWholeFile(fail, "");
  const unsigned long messages = WaitWindow(kMessagesTitle);
  ASSERT_NE(messages, 0u) << "the error never brought the message window up";
  EXPECT_TRUE(WaitUntil([&] { return Above(about, messages); })) << StackText();
  EXPECT_EQ(NetWmState(messages).find("_NET_WM_STATE_ABOVE"), std::string::npos);
}

// The message window stays on top of the shell's windows, but not of a modal
// window, and is on top again once that has closed.
TEST_F(DesktopWindowsTest, TheMessageWindowGivesWayToAModalWindowAndIsOnTopAgainAfterIt) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  PrepareRun();
  ASSERT_TRUE(StartWithSteps({"click QXWin.ShowMesWinButton"}));
  const unsigned long messages = WaitWindow(kMessagesTitle);
  const unsigned long main = WaitWindow(kMainTitle);
  ASSERT_NE(messages, 0u);
  ASSERT_NE(main, 0u);
  ASSERT_TRUE(WaitUntil([&] { return Above(messages, main); })) << StackText();

  ASSERT_TRUE(Keys(main, {"F4"}));
  const unsigned long options = WaitWindow("Настройки");
  ASSERT_NE(options, 0u) << "F4 opened no options window";
  EXPECT_TRUE(WaitUntil([&] { return Above(options, messages); })) << StackText();

  ASSERT_TRUE(Keys(options, {"Escape"}));
  ASSERT_TRUE(WaitGone("Настройки"));
  EXPECT_TRUE(WaitUntil(
      [&] { return NetWmState(messages).find("_NET_WM_STATE_ABOVE") != std::string::npos; }));
  // The main window active again does not come over it.
  ASSERT_TRUE(display->Xdotool({"windowactivate", "--sync", std::to_string(main)}));
  EXPECT_TRUE(WaitUntil([&] { return Above(messages, main); })) << StackText();
}

// «Свернуть» in the lock's window minimises the application: every window
// of the shell goes, and all come back when the user brings the shell back
// (from the tray, or as a task bar would, activating the main window), the
// password field ready for the password typed.
class LockMinimizeTest : public DesktopWindowsTest, public testing::WithParamInterface<bool> {};

TEST_P(LockMinimizeTest, SvernutTakesTheWholeShellAwayAndBringsItBackReadyForThePassword) {
  const bool intoTray = GetParam();
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  if (intoTray) {
    ASSERT_NO_FATAL_FAILURE(UseTray());
  }
  if (IsSkipped()) return;
  PrepareRunMinimizingToTray(intoTray);
  ASSERT_TRUE(
      StartWithSteps({"click QXWin.ShowMesWinButton", "click QXWin.LockButton",
                      "type PasswordWin.PasswordEdit key1", "type PasswordWin.PasswordReedit key1",
                      "click PasswordWin.ButtonSet"}));
  const std::string unlockTitle = "Разблокировка KVRT SHELL";
  const unsigned long unlock = WaitWindow(unlockTitle);
  ASSERT_NE(unlock, 0u) << "the lock never came up";
  const unsigned long main = WaitWindow(kMainTitle);
  ASSERT_NE(WaitWindow(kMessagesTitle), 0u);
  const std::vector<TTrayIcon> icons = TrayIcons();

  // The field has the focus: Tab to «OK», Tab to «Свернуть», Space.
  ASSERT_TRUE(Keys(unlock, {"Tab", "Tab", "space"}));
  EXPECT_TRUE(WaitGone(unlockTitle));
  EXPECT_TRUE(WaitGone(kMessagesTitle));
  EXPECT_TRUE(WaitGone(kMainTitle));

  if (intoTray)
    ASSERT_TRUE(ClickNewTrayIcon(icons)) << "no icon of the shell in the tray";
  else
    ASSERT_TRUE(display->Xdotool({"windowactivate", std::to_string(main)}));
  ASSERT_NE(WaitWindow(unlockTitle), 0u) << "the lock's window did not come back";
  EXPECT_NE(WaitWindow(kMessagesTitle), 0u);
  EXPECT_NE(WaitWindow(kMainTitle), 0u);
  // Typed straight away, the password lifts the lock.
  ASSERT_TRUE(WaitUntil([&] {
    std::string active;
    return display->Xdotool({"getactivewindow"}, &active) &&
           std::stoul(active) == WaitWindow(unlockTitle);
  }));
  ASSERT_TRUE(display->Xdotool({"type", "key1"}));
  ASSERT_TRUE(display->Xdotool({"key", "Return"}));
  EXPECT_TRUE(WaitGone(unlockTitle)) << "the password never reached the field";
}

INSTANTIATE_TEST_SUITE_P(Desktop, LockMinimizeTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "IntoTheTray" : "Minimised";
                         });

TEST_F(DesktopWindowsTest, ARestoreFromTheTrayPutsTheMainWindowBackAsItWas) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  ASSERT_NO_FATAL_FAILURE(UseTray());
  if (IsSkipped()) return;
  PrepareRunMinimizingToTray(true);
  ASSERT_TRUE(StartWithSteps({}));
  unsigned long main = WaitWindow(kMainTitle);
  ASSERT_NE(main, 0u);
  const TPlace first = Place(main);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    const std::vector<TTrayIcon> icons = TrayIcons();
    ASSERT_TRUE(display->Xdotool({"windowminimize", std::to_string(main)}));
    ASSERT_TRUE(WaitGone(kMainTitle));
    ASSERT_TRUE(ClickNewTrayIcon(icons));
    main = WaitWindow(kMainTitle);
    ASSERT_NE(main, 0u);
    EXPECT_TRUE(WaitUntil([&] { return Place(main) == first; }))
        << Place(main).X << "," << Place(main).Y << " " << Place(main).Width << "x"
        << Place(main).Height << " instead of " << first.X << "," << first.Y << " " << first.Width
        << "x" << first.Height;
  }
}

// The agent's window, shown from the shell's button, comes up with its
// frame in the middle of the screen, whatever the scale and whether or not
// the desktop has a notification area to keep it in.
struct TAgentPlaceCase {
  bool Tray;
  const char* Scale;
};
void PrintTo(const TAgentPlaceCase& c, std::ostream* os) {
  *os << (c.Tray ? "tray" : "no tray") << ", scale " << c.Scale;
}

class AgentWindowPlaceTest : public DesktopWindowsTest,
                             public testing::WithParamInterface<TAgentPlaceCase> {
 protected:
  // Where the window manager's frame around the window lies: the client's
  // place on the screen and the frame's extents around it.
  TPlace Frame(unsigned long window) const {
    std::string extents;
    const TPlace place = ClientPlace(window);
    if (place.Width == 0 ||
        !display->Xprop({"-id", std::to_string(window), "_NET_FRAME_EXTENTS"}, &extents))
      return {};
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    int left = 0, right = 0, top = 0, bottom = 0;
    const auto eq = extents.find('=');
    if (eq == std::string::npos ||
        std::sscanf(extents.c_str() + eq + 1, " %d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
      return {};
    return {place.X - left, place.Y - top, place.Width + left + right, place.Height + top + bottom};
  }
  // The screen without the room panels keep for themselves.
  TPlace WorkArea() const {
    std::string out;
    TPlace area;
    display->Xprop({"-root", "_NET_WORKAREA"}, &out);
    std::sscanf(out.c_str() + out.find('=') + 1, " %d, %d, %d, %d", &area.X, &area.Y, &area.Width,
                &area.Height);
    return area;
  }
};

TEST_P(AgentWindowPlaceTest, TheAgentsWindowComesUpInTheMiddleOfTheScreen) {
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  if (GetParam().Tray) {
    ASSERT_NO_FATAL_FAILURE(UseTray());
  }
  if (IsSkipped()) return;
  extraEnv.push_back({"QT_SCALE_FACTOR", GetParam().Scale});
  PrepareRun();
  ASSERT_TRUE(StartWithSteps({"click QXWin.ShowAgentButton"}));
  const unsigned long agent = WaitWindow("KVRT SHELL Agent");
  ASSERT_NE(agent, 0u) << "the agent's window never came up";
  const TPlace area = WorkArea();
  ASSERT_GT(area.Width, 0);
  TPlace frame;
  // The window is placed before the window manager has drawn its frame, on
  // a frame of the usual size (a title bar of 28 of the display's pixels):
  // its middle is off by half the difference, here under ten pixels.
  const auto centred = [&] {
    frame = Frame(agent);
    return frame.Width > 0 &&
           std::abs(frame.X + frame.Width / 2 - (area.X + area.Width / 2)) <= 10 &&
           std::abs(frame.Y + frame.Height / 2 - (area.Y + area.Height / 2)) <= 10;
  };
  EXPECT_TRUE(WaitUntil(centred)) << "frame " << frame.X << "," << frame.Y << " " << frame.Width
                                  << "x" << frame.Height << " on " << area.Width << "x"
                                  << area.Height;
}

INSTANTIATE_TEST_SUITE_P(Desktop, AgentWindowPlaceTest,
                         testing::Values(TAgentPlaceCase{false, "1"}, TAgentPlaceCase{false, "1.5"},
                                         TAgentPlaceCase{true, "1"}, TAgentPlaceCase{true, "1.5"}),
                         [](const testing::TestParamInfo<TAgentPlaceCase>& info) {
                           return std::string(info.param.Tray ? "WithTray" : "WithoutTray") +
                                  "AtScale" + (info.param.Scale[1] ? "1_5" : "1");
                         });

}  // namespace
