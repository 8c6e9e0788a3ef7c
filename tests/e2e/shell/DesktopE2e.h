#pragma once
// The shell on a private X display with a window manager, looked at and
// driven from outside as a user meets it: its windows by their titles, their
// stacking and places as the window manager keeps them, real keys and clicks.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CompileE2e.h"
#include "support/XDisplay.h"

class DesktopE2eTest : public CompileE2eTest {
 protected:
  struct TPlace {
    int X = 0, Y = 0, Width = 0, Height = 0;
    bool operator==(const TPlace&) const = default;
  };

  void UseDisplay() {
    if (!TXDisplay::Installed()) GTEST_SKIP() << "Xvfb, openbox and xprop are needed";
    display = std::make_unique<TXDisplay>(root);
    ASSERT_TRUE(display->Ready()) << display->StartOutput();
    extraEnv = display->Env();
  }
  // A notification area on the display (trayer). One that has not shown
  // its panel after a while is started again: under a heavy load one was
  // seen never to show it.
  void UseTray() {
    if (!std::filesystem::exists("/usr/bin/trayer"))
      GTEST_SKIP() << "trayer is needed for a notification area";
    for (int attempt = 0; attempt < 3; ++attempt) {
      const std::filesystem::path out = root / ("trayer-" + std::to_string(attempt) + ".out");
      tray = std::make_unique<TChild>(
          std::vector<std::string>{"/usr/bin/trayer", "--edge", "bottom", "--align", "right",
                                   "--widthtype", "pixel", "--width", "120", "--heighttype",
                                   "pixel", "--height", "24"},
          root, TEnvironment{{"DISPLAY", display->Name()}}, out);
      const bool shown = WaitUntil(
          [&] {
            std::string found;
            return display->Xdotool({"search", "--onlyvisible", "--class", "^trayer$"}, &found) &&
                   !found.empty();
          },
          20000);
      if (shown) return;
    }
    FAIL() << "the notification area never showed: " << ReadWholeFile(root / "trayer-2.out");
  }

  // The shown windows of exactly that title.
  std::vector<unsigned long> Windows(const std::string& title) const {
    std::string out;
    if (!display->Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}, &out))
      return {};
    std::vector<unsigned long> ids;
    std::istringstream lines(out);
    for (unsigned long id; lines >> id;) ids.push_back(id);
    return ids;
  }
  // The one shown window of that title, once there is one; 0 when none came.
  unsigned long WaitWindow(const std::string& title) const {
    unsigned long id = 0;
    WaitUntil([&] {
      const auto ids = Windows(title);
      id = ids.size() == 1 ? ids[0] : 0;
      return id != 0;
    });
    return id;
  }
  bool WaitGone(const std::string& title) const {
    return WaitUntil([&] { return Windows(title).empty(); });
  }
  // The managed windows from the bottom of the stack to its top.
  std::vector<unsigned long> Stacking() const {
    std::string out;
    display->Xprop({"-root", "_NET_CLIENT_LIST_STACKING"}, &out);
    std::vector<unsigned long> ids;
    for (std::size_t at = out.find("0x"); at != std::string::npos; at = out.find("0x", at + 2))
      ids.push_back(std::stoul(out.substr(at), nullptr, 16));
    return ids;
  }
  // upper lies above lower in the stack (both managed).
  bool Above(unsigned long upper, unsigned long lower) const {
    const auto stack = Stacking();
    int up = -1, low = -1;
    for (int i = 0; i < static_cast<int>(stack.size()); ++i) {
      if (stack[i] == upper) up = i;
      if (stack[i] == lower) low = i;
    }
    return up >= 0 && low >= 0 && up > low;
  }
  std::string NetWmState(unsigned long window) const {
    std::string out;
    display->Xprop({"-id", std::to_string(window), "_NET_WM_STATE"}, &out);
    return out;
  }
  // Where the window's client area lies on the screen, and its size.
  TPlace Place(unsigned long window) const {
    std::string out;
    TPlace place;
    if (!display->Xdotool({"getwindowgeometry", "--shell", std::to_string(window)}, &out))
      return place;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      const int value = std::stoi(line.substr(eq + 1));
      if (key == "X") place.X = value;
      if (key == "Y") place.Y = value;
      if (key == "WIDTH") place.Width = value;
      if (key == "HEIGHT") place.Height = value;
    }
    return place;
  }
  // Where the window's client area lies on the screen, as xwininfo tells it
  // (absolute, whatever the window's parent is).
  TPlace ClientPlace(unsigned long window) const {
    std::string info;
    TPlace place;
    if (!display->Xwininfo({"-id", std::to_string(window)}, &info)) return place;
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
      const auto colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string key = line.substr(0, colon);
      const int value = std::atoi(line.c_str() + colon + 1);
      if (key == "  Absolute upper-left X") place.X = value;
      if (key == "  Absolute upper-left Y") place.Y = value;
      if (key == "  Width") place.Width = value;
      if (key == "  Height") place.Height = value;
    }
    return place;
  }
  // The shown, named windows of the process but the one given. Both
  // conditions must hold (--all): xdotool's default takes either.
  std::vector<unsigned long> ShownWindowsOf(int pid, unsigned long except) const {
    std::string out;
    std::vector<unsigned long> ids;
    if (!display->Xdotool(
            {"search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", "."},
            &out))
      return ids;
    std::istringstream lines(out);
    for (unsigned long window; lines >> window;)
      if (window != except) ids.push_back(window);
    return ids;
  }
  // Keys typed into the window as the user types them, once it is active.
  bool Keys(unsigned long window, const std::vector<std::string>& keys) const {
    if (!display->Activate(std::to_string(window))) return false;
    std::vector<std::string> args{"key", "--clearmodifiers"};
    args.insert(args.end(), keys.begin(), keys.end());
    return display->Xdotool(args);
  }

  std::unique_ptr<TXDisplay> display;
  // Ended before the display it is on.
  std::unique_ptr<TChild> tray;
};
