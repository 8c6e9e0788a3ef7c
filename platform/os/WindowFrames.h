#pragma once
// The frames that travel between windows of different processes. Every frame
// has the same size; a frame that fails validation closes its connection.
//
//   offset size  field
//        0    4  magic "QXM1"
//        4    4  kind: 1 send, 2 post, 3 reply
//        8    8  handle of the window the frame is addressed to
//       16    8  sequence number of the send (a reply repeats it; 0 for posts)
//       24    4  message number (WM_USER for the system's messages)
//       28    4  reserved, 0
//       32    8  wParam
//       40    8  lParam; in a reply, the handler's result
//
// Numbers are in the machine's byte order: both ends run on one machine.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

enum class TFrameKind : std::uint32_t { Send = 1, Post = 2, Reply = 3 };

struct TFrame {
  TFrameKind Kind = TFrameKind::Post;
  std::uint64_t Target = 0;
  std::uint64_t Seq = 0;
  std::uint32_t Msg = 0;
  std::int64_t WParam = 0;
  std::int64_t LParam = 0;
  bool operator==(const TFrame&) const = default;
};

inline constexpr std::size_t kFrameSize = 48;

void EncodeFrame(const TFrame& frame, char (&out)[kFrameSize]);
// Empty when the bytes are not a valid frame: wrong magic, unknown kind,
// reserved bits set, no target, a send or reply without a sequence number or
// a post with one.
std::optional<TFrame> DecodeFrame(std::string_view bytes);
