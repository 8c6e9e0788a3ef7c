/*
 * Tests the fixed-size frame format. EncodeFrame writes kFrameSize bytes, and DecodeFrame gives
 * back an equal frame, including extreme values. DecodeFrame refuses any other length, a bad
 * magic, an unknown kind, a set reserved byte, and inconsistent target or sequence fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/os/WindowFrames.h"

namespace {

// Returns exactly kFrameSize bytes, so the tests can cut, extend or patch them.
std::string Bytes(const TFrame& frame) {
  char out[kFrameSize];
  EncodeFrame(frame, out);
  return std::string(out, kFrameSize);
}

}  // namespace

TEST(WindowFrames, RoundTripKeepsEveryField) {
  const TFrame frames[] = {
      {TFrameKind::Send, 7, 1, 0x400, 53, 5},
      {TFrameKind::Post, ~0ull, 0, 0x400, -1, -2147483648LL},
      {TFrameKind::Reply, 42, 0xFFFFFFFFFFFFull, 0, 0, 9007199254740993LL},
  };
  for (const TFrame& frame : frames) {
    const auto decoded = DecodeFrame(Bytes(frame));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, frame);
  }
}

TEST(WindowFrames, RefusesMalformedFrames) {
  const std::string good = Bytes({TFrameKind::Send, 7, 1, 0x400, 53, 5});
  // Each call copies the valid frame with one byte changed; offset 0 is in the magic, 4 is the
  // kind and 29 is reserved.
  auto patched = [&](std::size_t offset, unsigned char value) {
    std::string b = good;
    b[offset] = static_cast<char>(value);
    return b;
  };
  // The last four cases show the rules: the target must be nonzero, send and reply frames need a
  // nonzero sequence, and a post must have none.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"too short", good.substr(0, kFrameSize - 1)},
      {"too long", good + "x"},
      {"wrong magic", patched(0, 'X')},
      {"kind 0", patched(4, 0)},
      {"kind 4", patched(4, 4)},
      {"reserved set", patched(29, 1)},
      {"no target", Bytes({TFrameKind::Send, 0, 1, 0x400, 0, 0})},
      {"send without sequence", Bytes({TFrameKind::Send, 7, 0, 0x400, 0, 0})},
      {"reply without sequence", Bytes({TFrameKind::Reply, 7, 0, 0, 0, 0})},
      {"post with sequence", Bytes({TFrameKind::Post, 7, 3, 0x400, 0, 0})},
  };
  for (const auto& c : cases) EXPECT_FALSE(DecodeFrame(c.bytes)) << c.what;
}
