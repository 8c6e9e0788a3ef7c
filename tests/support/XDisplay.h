#pragma once
// A private X display for whole-program tests of what a desktop shows: Xvfb
// on a display number of its own, with the openbox window manager on it.
// Programs given Env() open their windows there (Qt on xcb).
#include <filesystem>
#include <memory>
#include <string>

#include "support/ChildProcess.h"

class TXDisplay {
 public:
  // Started in folder (its logs go there); Ready() says whether it came up.
  explicit TXDisplay(const std::filesystem::path& folder);
  ~TXDisplay();
  TXDisplay(const TXDisplay&) = delete;
  TXDisplay& operator=(const TXDisplay&) = delete;

  // Whether Xvfb and openbox are installed at all.
  static bool Installed();
  bool Ready() const { return !display_.empty(); }
  // What each attempt's server and window manager said: why a display
  // could not be had.
  std::string StartOutput() const;
  // ":N"
  const std::string& Name() const { return display_; }
  // DISPLAY for the display, Qt on xcb.
  TEnvironment Env() const;
  // xdotool run to its end on this display with these arguments; its
  // output, or nothing when it failed.
  bool Xdotool(const std::vector<std::string>& args, std::string* output = nullptr) const;
  // The window (its id in decimal) made the active one, the window
  // manager asked until it is.
  bool Activate(const std::string& window) const;
  // The same with xprop and xwininfo.
  bool Xprop(const std::vector<std::string>& args, std::string* output = nullptr) const;
  bool Xwininfo(const std::vector<std::string>& args, std::string* output = nullptr) const;

 private:
  bool Run(const std::string& program, const std::vector<std::string>& args,
           std::string* output) const;
  std::filesystem::path folder_;
  std::string display_;
  std::unique_ptr<TChild> server_, windowManager_;
  mutable int runs_ = 0;
};
