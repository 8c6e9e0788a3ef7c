// The agent on a desktop without a notification area: its window rests
// minimised, and a modal window of the shell that comes up where the agent's
// window was shown takes the user's clicks there, at the usual scale and at
// 1.5.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "DesktopE2e.h"

namespace {

namespace fs = std::filesystem;

const std::string kAgentTitle = "KVRT SHELL Agent";
const std::string kMainTitle = "KVRT SHELL Professional";

// A modal window of the shell, opened by the user's steps.
enum class TModal { Lock, SaveAs, LineChoice, Options };
struct TAgentModalCase {
  TModal Modal;
  const char* Scale;
};
const char* ModalName(TModal modal) {
  switch (modal) {
    case TModal::Lock: return "Lock";
    case TModal::SaveAs: return "SaveAs";
    case TModal::LineChoice: return "LineChoice";
    case TModal::Options: return "Options";
  }
  return "";
}
void PrintTo(const TAgentModalCase& c, std::ostream* os) {
  *os << ModalName(c.Modal) << ", scale " << c.Scale;
}

class DesktopAgentTest : public DesktopE2eTest,
                         public testing::WithParamInterface<TAgentModalCase> {
 protected:
  // The agent's window as the window manager keeps it, shown or not.
  unsigned long AgentWindow() const {
    std::string out;
    if (!display->Xdotool({"search", "--name", "^" + kAgentTitle + "$"}, &out)) return 0;
    std::istringstream lines(out);
    for (unsigned long id; lines >> id;) {
      std::string state;
      if (display->Xprop({"-id", std::to_string(id), "WM_STATE"}, &state) &&
          state.find("window state:") != std::string::npos)
        return id;
    }
    return 0;
  }
  bool Iconic(unsigned long window) const {
    std::string state;
    display->Xprop({"-id", std::to_string(window), "WM_STATE"}, &state);
    return state.find("window state: Iconic") != std::string::npos ||
           NetWmState(window).find("_NET_WM_STATE_HIDDEN") != std::string::npos;
  }
  // Where the control lies in its window's client area, and its size, as
  // the shell's locate step told: true wherever the window has been moved
  // since (its place on the screen may still be the one before a move).
  bool Located(const std::string& control, TPlace& place) const {
    const std::string head = "locate " + control + " ";
    for (const std::string& line : ReadLines(root / "shell.input.log")) {
      if (line.rfind(head, 0) != 0) continue;
      std::istringstream in(line.substr(head.size()));
      int screenX = 0, screenY = 0;
      return static_cast<bool>(in >> screenX >> screenY >> place.Width >> place.Height >> place.X >>
                               place.Y) &&
             place.Width > 0;
    }
    return false;
  }
  // The top-level window under the pointer once it is at x, y.
  unsigned long WindowAt(int x, int y) const {
    std::string out;
    if (!display->Xdotool(
            {"mousemove", std::to_string(x), std::to_string(y), "getmouselocation", "--shell"},
            &out))
      return 0;
    const auto at = out.find("WINDOW=");
    return at == std::string::npos ? 0 : std::stoul(out.substr(at + 7));
  }
  unsigned long ActiveWindow() const {
    std::string out;
    return display->Xdotool({"getactivewindow"}, &out) && !out.empty() ? std::stoul(out) : 0;
  }
  // The window and the frames the window manager put round it.
  std::vector<unsigned long> WithFrames(unsigned long window) const {
    std::vector<unsigned long> chain{window};
    for (int depth = 0; depth < 4; ++depth) {
      std::string tree;
      if (!display->Xwininfo({"-tree", "-id", std::to_string(chain.back())}, &tree)) break;
      const auto at = tree.find("Parent window id: 0x");
      if (at == std::string::npos || tree.find("(the root window)", at) < tree.find('\n', at))
        break;
      chain.push_back(std::stoul(tree.substr(at + 18), nullptr, 16));
    }
    return chain;
  }
  bool Under(int x, int y, unsigned long window) const {
    const unsigned long at = WindowAt(x, y);
    for (unsigned long w : WithFrames(window))
      if (w == at) return true;
    return false;
  }
  // Moves the window so that the point it has at (x, y) comes to the spot:
  // the window manager places the frame where a client asks for its own
  // place, so a second move takes the difference off.
  bool MoveOnto(unsigned long window, int x, int y, int spotX, int spotY,
                const std::function<bool(int&, int&)>& pointNow) const {
    const TPlace start = ClientPlace(window);
    int targetX = start.X + spotX - x, targetY = start.Y + spotY - y;
    for (int round = 0; round < 2; ++round) {
      if (!display->Xdotool({"windowmove", "--sync", std::to_string(window),
                             std::to_string(targetX), std::to_string(targetY)}))
        return false;
      int nowX = 0, nowY = 0;
      if (!pointNow(nowX, nowY)) return false;
      if (nowX == spotX && nowY == spotY) return true;
      targetX -= nowX - spotX;
      targetY -= nowY - spotY;
    }
    return true;
  }
  static bool Inside(int x, int y, const TPlace& p) {
    return x >= p.X && x < p.X + p.Width && y >= p.Y && y < p.Y + p.Height;
  }
};

TEST_P(DesktopAgentTest, AModalWindowWhereTheAgentWasTakesTheClick) {
  const TModal modal = GetParam().Modal;
  ASSERT_NO_FATAL_FAILURE(UseDisplay());
  if (IsSkipped()) return;
  extraEnv.push_back({"QT_SCALE_FACTOR", GetParam().Scale});
  // The save dialog is the real one only without a script.
  if (modal == TModal::SaveAs) extraEnv.push_back({"QX_SCRIPTED_DIALOGS", ""});
  PrepareRun();
  // Two launches of CSG: the import asks which lines to take.
  const fs::path bat = prog / "maps" / "twice.bat";
  WriteWholeFile(bat, "hlcsg.exe de_x\r\nhlcsg.exe -onlyents de_x\r\nhlbsp.exe de_x\r\n");

  const fs::path show = root / "show", open = root / "open";
  std::vector<std::string> steps{"wait " + show.string(), "click QXWin.ShowAgentButton",
                                 "wait " + open.string()};
  std::vector<std::string> answers{"box ok"};
  std::string title, control;
  switch (modal) {
    case TModal::Lock:
      title = "Временная блокировка доступа к KVRT SHELL";
      control = "PasswordWin.ButtonSet";
      steps.insert(steps.end(), {"click QXWin.LockButton", "type PasswordWin.PasswordEdit key1",
                                 "type PasswordWin.PasswordReedit key1"});
      break;
    case TModal::SaveAs:
      answers.clear();
      steps.push_back("click QXWin.SaveasButton");
      break;
    case TModal::LineChoice:
      title = "Выбор строк запуска компиляторов и Half-life";
      control = "SelBatLinesWin.ButtonCancel";
      answers.push_back("open " + bat.string());
      steps.push_back("click QXWin.openButton");
      break;
    case TModal::Options:
      title = "Настройки";
      control = "PrefWin.OptionsCancel";
      steps.push_back("click QXWin.N16");
      break;
  }
  if (!control.empty()) steps.push_back("locate " + control);
  shell = StartShell("shell", answers, steps);
  if (modal == TModal::SaveAs) {
    // Without a script the box of the colour file the shell writes at its
    // first start is a real one, over the main window: Return answers it.
    unsigned long box = 0;
    ASSERT_TRUE(WaitUntil([&] {
      const auto ids = Windows(kMainTitle);
      box = ActiveWindow();
      return ids.size() == 2 && std::find(ids.begin(), ids.end(), box) != ids.end();
    })) << "no box at start";
    ASSERT_TRUE(Keys(box, {"Return"}));
  }
  ASSERT_TRUE(WaitTrace("QXAgent in send 101"));
  const unsigned long main = WaitWindow(kMainTitle);
  ASSERT_NE(main, 0u);

  // At start the agent's window rests minimised.
  unsigned long agent = 0;
  ASSERT_TRUE(WaitUntil([&] { return (agent = AgentWindow()) != 0; }));
  EXPECT_TRUE(WaitUntil([&] { return Iconic(agent); })) << NetWmState(agent);

  // Shown from the shell's button, it lies in the middle of the screen.
  WriteWholeFile(show, "");
  ASSERT_EQ(WaitWindow(kAgentTitle), agent) << "the agent's window never came up";
  ASSERT_TRUE(WaitUntil([&] { return !Iconic(agent); }));
  const TPlace agentPlace = ClientPlace(agent);
  const int spotX = agentPlace.X + agentPlace.Width / 2;
  const int spotY = agentPlace.Y + agentPlace.Height / 2;

  WriteWholeFile(open, "");
  unsigned long window = 0;
  if (modal == TModal::SaveAs) {
    WaitUntil([&] {
      const auto others = ShownWindowsOf(shell->Pid(), main);
      window = others.size() == 1 ? others[0] : 0;
      return window != 0;
    });
  } else {
    window = WaitWindow(title);
  }
  ASSERT_NE(window, 0u) << "the modal window never came up";

  // The modal window is moved so that the spot lies on the middle of the
  // control clicked, whose place in the window is the locate step's (the
  // save dialog's whole client area).
  TPlace place;
  if (modal == TModal::SaveAs) {
    const TPlace dialog = ClientPlace(window);
    place = {0, 0, dialog.Width, dialog.Height};
  } else {
    ASSERT_TRUE(WaitUntil([&] { return Located(control, place); }));
  }
  // Its middle where the window manager has the window now.
  const auto middle = [&](int& x, int& y) {
    const TPlace now = ClientPlace(window);
    x = now.X + place.X + place.Width / 2;
    y = now.Y + place.Y + place.Height / 2;
    return now.Width > 0;
  };
  int clickX = 0, clickY = 0;
  ASSERT_TRUE(middle(clickX, clickY));
  ASSERT_TRUE(MoveOnto(window, clickX, clickY, spotX, spotY, middle));
  ASSERT_TRUE(middle(clickX, clickY));
  ASSERT_TRUE(Inside(clickX, clickY, agentPlace))
      << "the click at " << clickX << "," << clickY << ", the agent was at " << agentPlace.X << ","
      << agentPlace.Y << " " << agentPlace.Width << "x" << agentPlace.Height;
  EXPECT_TRUE(WaitUntil([&] { return Under(clickX, clickY, window); }))
      << "under the pointer: " << WindowAt(clickX, clickY) << ", the modal window " << window
      << ", the agent " << agent;
  // A pause past the double-click time after the steps' own clicks.
  ASSERT_TRUE(display->Xdotool(
      {"mousemove", std::to_string(clickX), std::to_string(clickY), "sleep", "0.6", "click", "1"}));

  switch (modal) {
    case TModal::Lock:
      EXPECT_NE(WaitWindow("Разблокировка KVRT SHELL"), 0u) << "«Установить» did not lock";
      break;
    case TModal::SaveAs:
      // The dialog has the keys after the click: Escape closes it.
      EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == window; }))
          << "active: " << ActiveWindow();
      ASSERT_TRUE(Keys(window, {"Escape"}));
      EXPECT_TRUE(WaitUntil([&] { return ShownWindowsOf(shell->Pid(), main).empty(); }));
      break;
    case TModal::LineChoice:
      EXPECT_TRUE(WaitGone(title)) << "«Отмена» did not close the line choice";
      break;
    case TModal::Options:
      EXPECT_TRUE(WaitGone(title)) << "«Отмена» did not close the options window";
      break;
  }
  // It went out of the way for good: minimised after its use.
  EXPECT_TRUE(Iconic(agent)) << NetWmState(agent);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, DesktopAgentTest,
    testing::Values(TAgentModalCase{TModal::Lock, "1"}, TAgentModalCase{TModal::Lock, "1.5"},
                    TAgentModalCase{TModal::SaveAs, "1"}, TAgentModalCase{TModal::SaveAs, "1.5"},
                    TAgentModalCase{TModal::LineChoice, "1"},
                    TAgentModalCase{TModal::LineChoice, "1.5"},
                    TAgentModalCase{TModal::Options, "1"}, TAgentModalCase{TModal::Options, "1.5"}),
    [](const testing::TestParamInfo<TAgentModalCase>& info) {
      return std::string(ModalName(info.param.Modal)) + "AtScale" +
             (info.param.Scale[1] ? "1_5" : "1");
    });

}  // namespace
