// The shell's windows as a user meets them on a desktop with a window
// manager: a modal window is never covered by the shell's own windows, the
// lock's «Свернуть» takes the whole program away and brings it back with the
// password field ready, and a restore from the tray puts the main window
// back as it was.
#include <stdlib.h>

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
  std::string StackText() const {
    std::string text;
    for (unsigned long id : Stacking()) text += std::to_string(id) + " ";
    return text;
  }
};

// An error in the middle of a run brings the message window up (Confirm
// option 5) while the about window is open: it comes up behind it.
TEST_F(DesktopWindowsTest, AnErrorThatBringsTheMessageWindowUpLeavesAnOpenModalWindowOnTop) {
  UseDisplay();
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
  UseDisplay();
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
  EXPECT_TRUE(WaitUntil([&] { return NetWmState(messages).find("_NET_WM_STATE_ABOVE") != std::string::npos; }));
  // The main window active again does not come over it.
  ASSERT_TRUE(display->Xdotool({"windowactivate", "--sync", std::to_string(main)}));
  EXPECT_TRUE(WaitUntil([&] { return Above(messages, main); })) << StackText();
}

}  // namespace
