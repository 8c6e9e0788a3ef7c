#pragma once
// The channel between a waiting program and its launcher (QXLaunch), which
// runs a tool inside a terminal window and reports how the tool ended: a
// terminal's own exit status says nothing of its command's, and some
// terminals hand the command to a server and return at once.
//
//   QXLaunch CHANNEL TOKEN PROGRAM [ARGUMENTS...]
//
// The launcher connects to the Unix socket CHANNEL (in our private message
// folder), sends a hello with TOKEN, and runs PROGRAM only once it is told
// to go, so a tool never runs without someone waiting for it. It then sends
// the tool's end. When the connection closes before that, the waiting side
// has gone or given up: the launcher kills the tool's process group.
#include <cstdint>

inline constexpr const char* kLauncherName = "QXLaunch";
inline constexpr std::uint32_t kLaunchMagic = 0x314e4c51;  // "QLN1"
inline constexpr int kLaunchTokenBytes = 16;

struct TLaunchHello {  // launcher -> waiting side
  std::uint32_t Magic = kLaunchMagic;
  std::int32_t Pid = 0;
  unsigned char Token[kLaunchTokenBytes] = {};
};

struct TLaunchGo {  // waiting side -> launcher
  std::uint32_t Magic = kLaunchMagic;
};

enum TLaunchEndKind : std::int32_t {
  LaunchExited = 0,      // Value: the exit status
  LaunchSignaled = 1,    // Value: the signal
  LaunchNotStarted = 2,  // Value: the exec's error number
};

struct TLaunchEnd {  // launcher -> waiting side
  std::uint32_t Magic = kLaunchMagic;
  std::int32_t Kind = LaunchExited;
  std::int32_t Value = 0;
};

// TOKEN on the command line: two lower-case hex digits a byte.
inline bool ParseLaunchToken(const char* text, unsigned char (&token)[kLaunchTokenBytes]) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (int i = 0; i < kLaunchTokenBytes; ++i) {
    const int high = digit(text[2 * i]);
    const int low = high < 0 ? -1 : digit(text[2 * i + 1]);
    if (low < 0) return false;
    token[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return text[2 * kLaunchTokenBytes] == '\0';
}
