#include "platform/os/Terminal.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/os/Process.h"

namespace {

// Found on PATH only: a terminal is never taken from the current (maps)
// folder. The user's chosen terminal first (Debian's alternative), then
// common ones; all of them take -T title and -e program args.
const char* const kTerminals[] = {"x-terminal-emulator", "xterm", "urxvt", "rxvt"};
// Those that can start as an icon.
const char* const kIconicTerminals[] = {"xterm", "uxterm", "lxterm",       "koi8rxterm",
                                        "urxvt", "rxvt",   "rxvt-unicode", "rxvt-xterm"};

bool IsSocket(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// A display the terminal can really open: a terminal that cannot would end
// at once, and the tool with it, unrun. So a local display must have its
// socket; a remote X display is taken on trust.
bool HasDisplay() {
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
    std::string socket = wayland;
    if (socket[0] != '/') {
      const char* runtime = std::getenv("XDG_RUNTIME_DIR");
      socket = runtime && *runtime ? std::string(runtime) + "/" + socket : std::string();
    }
    if (!socket.empty() && IsSocket(socket)) return true;
  }
  const char* x = std::getenv("DISPLAY");
  if (!x || !*x) return false;
  std::string display = x;
  if (display.rfind("unix:", 0) == 0) display.erase(0, 4);
  if (display[0] != ':') return true;
  const std::string number = display.substr(1, display.find('.') - 1);
  return IsSocket("/tmp/.X11-unix/X" + number);
}

bool StartsIconic(const std::string& terminal) {
  std::error_code ec;
  const auto real = std::filesystem::canonical(terminal, ec);
  const std::string name = (ec ? std::filesystem::path(terminal) : real).filename().string();
  for (const char* iconic : kIconicTerminals)
    if (name == iconic) return true;
  return false;
}

}  // namespace

std::vector<std::string> TerminalCommandFor(const TProcessStart& start) {
  if (!HasDisplay()) return {};
  for (const char* candidate : kTerminals) {
    const std::string terminal = FindProgramOnPath(candidate);
    if (terminal.empty()) continue;
    std::vector<std::string> argv{terminal};
    if (StartsIconic(terminal)) argv.push_back("-iconic");
    argv.insert(argv.end(), {"-T", start.Title, "-e", start.Executable});
    argv.insert(argv.end(), start.Arguments.begin() + (start.Arguments.empty() ? 0 : 1),
                start.Arguments.end());
    return argv;
  }
  return {};
}
