/*
 * Appends one line per window message to the file named by QX_IPC_TRACE. The fields are the
 * program name, process id, direction, send or post, code, argument, depth, window and message
 * number, separated by spaces.
 */
#include "platform/os/MessageTrace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

int TraceFd() {
  // The file is opened once, on first use. An unset or empty variable, or a failed open, leaves
  // -1, and tracing stays off for the whole process.
  static const int fd = [] {
    const char* path = std::getenv("QX_IPC_TRACE");
    if (!path || !*path) return -1;
    return open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  }();
  return fd;
}

const char* DirectionName(TTraceDirection direction) {
  switch (direction) {
    case TTraceDirection::Out: return "out";
    case TTraceDirection::In: return "in";
    case TTraceDirection::Self: return "self";
  }
  return "?";
}

}  // namespace

void TraceWindowMessage(TTraceDirection direction, bool sent, std::int64_t code,
                        std::int64_t argument, int depth, std::uint64_t window, unsigned msg) {
  const int fd = TraceFd();
  if (fd < 0) return;
  const std::string line = std::string(program_invocation_short_name) + " " +
                           std::to_string(getpid()) + " " + DirectionName(direction) + " " +
                           (sent ? "send " : "post ") + std::to_string(code) + " " +
                           std::to_string(argument) + " " + std::to_string(depth) + " " +
                           std::to_string(window) + " " + std::to_string(msg) + "\n";
  ssize_t n;
  do {
    // Only an interrupted write is retried; a short or failed write is dropped.
    n = write(fd, line.data(), line.size());
  } while (n < 0 && errno == EINTR);
}
