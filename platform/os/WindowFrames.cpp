/*
 * Turns TFrame values into the fixed 48-byte layout of WindowFrames.h and back. Both directions
 * use the same offsets, so decoding the encoding of a valid frame gives an equal frame.
 */
#include "platform/os/WindowFrames.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'Q', 'X', 'M', '1'};

template <typename T>
void Put(char* out, std::size_t offset, T value) {
  // memcpy copies the value's bytes in the machine's order and does not need out + offset to be
  // aligned for T; Get reads the same way.
  std::memcpy(out + offset, &value, sizeof value);
}

template <typename T>
T Get(const char* in, std::size_t offset) {
  T value;
  std::memcpy(&value, in + offset, sizeof value);
  return value;
}

}  // namespace

void EncodeFrame(const TFrame& frame, char (&out)[kFrameSize]) {
  std::memcpy(out, kMagic, sizeof kMagic);
  Put(out, 4, static_cast<std::uint32_t>(frame.Kind));
  Put(out, 8, frame.Target);
  Put(out, 16, frame.Seq);
  Put(out, 24, frame.Msg);
  // The reserved word is written as zero, which DecodeFrame requires.
  Put(out, 28, std::uint32_t{0});
  Put(out, 32, frame.WParam);
  Put(out, 40, frame.LParam);
}

std::optional<TFrame> DecodeFrame(std::string_view bytes) {
  if (bytes.size() != kFrameSize) return std::nullopt;
  const char* in = bytes.data();
  if (std::memcmp(in, kMagic, sizeof kMagic) != 0) return std::nullopt;
  const auto kind = Get<std::uint32_t>(in, 4);
  if (kind < 1 || kind > 3) return std::nullopt;
  if (Get<std::uint32_t>(in, 28) != 0) return std::nullopt;
  TFrame frame;
  frame.Kind = static_cast<TFrameKind>(kind);
  frame.Target = Get<std::uint64_t>(in, 8);
  frame.Seq = Get<std::uint64_t>(in, 16);
  frame.Msg = Get<std::uint32_t>(in, 24);
  frame.WParam = Get<std::int64_t>(in, 32);
  frame.LParam = Get<std::int64_t>(in, 40);
  if (frame.Target == 0) return std::nullopt;
  if ((frame.Kind == TFrameKind::Post) != (frame.Seq == 0)) return std::nullopt;
  return frame;
}
