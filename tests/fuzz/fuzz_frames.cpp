// The message frames as they come off a connection, on any bytes: the
// reader takes whole frames only, each one the same bytes again when
// written, stops at the first frame that fails validation, and keeps an
// unfinished frame for the next read.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/os/WindowSockets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64 * kFrameSize) return 0;  // stays within one socket's buffer
  int pair[2];
  Check(socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0);
  Check(send(pair[0], data, size, 0) == static_cast<ssize_t>(size));
  close(pair[0]);

  std::string buffer;
  std::vector<TFrame> frames;
  TReadOutcome outcome;
  while (!outcome.Closed && !outcome.Invalid) outcome = ReadFrames(pair[1], buffer, frames);
  close(pair[1]);

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(frames.size() * kFrameSize + buffer.size() <= size);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    char written[kFrameSize];
    EncodeFrame(frames[i], written);
    Check(std::memcmp(written, data + i * kFrameSize, kFrameSize) == 0);
    Check(DecodeFrame(std::string_view(written, kFrameSize)) == frames[i]);
  }
  const std::size_t used = frames.size() * kFrameSize;
  if (outcome.Invalid) {
    Check(size - used >= kFrameSize && !DecodeFrame(bytes.substr(used, kFrameSize)));
  } else {
    // The peer hung up: what is left is less than a frame and kept.
    Check(buffer == bytes.substr(used) && buffer.size() < kFrameSize);
  }
  return 0;
}
