#include "support/XDisplay.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool OnPath(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (access((std::string(dir) + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

bool TXDisplay::Installed() { return OnPath("Xvfb") && OnPath("openbox") && OnPath("xprop"); }

TXDisplay::TXDisplay(const fs::path& folder) : folder_(folder) {
  if (!Installed()) return;
  // Xvfb picks a free display number itself and writes it to fd 3. Servers
  // starting at once can reach for the same number: the loser ends ("already
  // active"), or a number it wrote cannot be opened after all (openbox ends
  // at once). Either way both are started again, on a number of their own.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string suffix = std::to_string(attempt);
    windowManager_.reset();
    server_.reset();
    const fs::path number = folder_ / ("display.number." + suffix);
    server_ = std::make_unique<TChild>(
        std::vector<std::string>{
            "/bin/sh", "-c", "exec Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>\"$0\"",
            number.string()},
        folder_, TEnvironment{}, folder_ / ("xvfb-" + suffix + ".out"));
    std::string name;
    WaitUntil([&] {
      name = Trimmed(ReadWholeFile(number));
      return !name.empty() || server_->Ended();
    });
    if (name.empty() || server_->Ended()) continue;
    const std::string display = ":" + name;
    windowManager_ = std::make_unique<TChild>(
        std::vector<std::string>{"/usr/bin/openbox", "--sm-disable"}, folder_,
        TEnvironment{{"DISPLAY", display}}, folder_ / ("openbox-" + suffix + ".out"));
    // The manager is there once it has put its check window on the root.
    bool managed = false;
    WaitUntil([&] {
      int code = -1;
      const fs::path out = folder_ / ("xprop-" + std::to_string(runs_++) + ".out");
      managed = RunToEnd({"/usr/bin/xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, folder_,
                         {{"DISPLAY", display}}, out, &code) &&
                code == 0 && ReadWholeFile(out).find("window id") != std::string::npos;
      return managed || windowManager_->Ended() || server_->Ended();
    });
    if (managed) {
      display_ = display;
      return;
    }
  }
}

std::string TXDisplay::StartOutput() const {
  std::string said;
  for (int attempt = 0; attempt < 3; ++attempt)
    for (const char* who : {"xvfb-", "openbox-"}) {
      const fs::path out = folder_ / (who + std::to_string(attempt) + ".out");
      if (fs::exists(out)) said += "--- " + out.filename().string() + "\n" + ReadWholeFile(out);
    }
  return said;
}

TXDisplay::~TXDisplay() {
  windowManager_.reset();
  server_.reset();
}

TEnvironment TXDisplay::Env() const {
  TEnvironment env{{"DISPLAY", display_}, {"QT_QPA_PLATFORM", "xcb"}};
  // Under the address checks: the X keyboard library hands strndup names
  // that are not terminated within its length, which the strict string
  // check takes for an overflow of ours.
  if (const char* asan = std::getenv("ASAN_OPTIONS"))
    env.push_back({"ASAN_OPTIONS", std::string(asan) + ":strict_string_checks=0"});
  return env;
}

bool TXDisplay::Run(const std::string& program, const std::vector<std::string>& args,
                    std::string* output) const {
  std::vector<std::string> argv{"/usr/bin/" + program};
  argv.insert(argv.end(), args.begin(), args.end());
  const fs::path out = folder_ / (program + "-" + std::to_string(runs_++) + ".out");
  int code = -1;
  if (!RunToEnd(argv, folder_, {{"DISPLAY", display_}}, out, &code) || code != 0) return false;
  if (output) *output = ReadWholeFile(out);
  return true;
}

bool TXDisplay::Xdotool(const std::vector<std::string>& args, std::string* output) const {
  return Run("xdotool", args, output);
}

bool TXDisplay::Xprop(const std::vector<std::string>& args, std::string* output) const {
  return Run("xprop", args, output);
}

bool TXDisplay::Xwininfo(const std::vector<std::string>& args, std::string* output) const {
  return Run("xwininfo", args, output);
}

bool TXDisplay::Activate(const std::string& window) const {
  // The window manager may not have taken a new window in yet, and a busy
  // one answers late: asked again until the window is the active one, so
  // that keys sent next cannot land in another window.
  return WaitUntil([&] {
    std::string active;
    if (Xdotool({"getactivewindow"}, &active) &&
        std::strtoul(active.c_str(), nullptr, 10) == std::stoul(window))
      return true;
    Xdotool({"windowactivate", window});
    return false;
  });
}
