/*
 * Wraps non-blocking Unix stream sockets for the window transport: building addresses, listening,
 * connecting, accepting, reading fixed-size frames and sending without blocking. Connect and
 * accept both check the peer with PeerIsSameUser and close sockets of another user. A single
 * reserve descriptor, opened by ListenOnSocket, lets TurnAwayPeer still accept and close one
 * connection when the process has none left. ReadFrames keeps partial frames in a caller-owned
 * buffer between calls, so each connection needs its own buffer.
 */
#include "platform/os/WindowSockets.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os/PeerCredentials.h"

namespace {

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // The path and its terminating zero must fit in sun_path, whose last byte the memset left zero;
  // with a 108-byte sun_path, paths of up to 107 bytes pass.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

int NewSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// The descriptor lent to TurnAwayPeer when none is left.
int g_reserveFd = -1;

void KeepReserveDescriptor() {
  if (g_reserveFd < 0) g_reserveFd = open("/dev/null", O_RDONLY | O_CLOEXEC);
}

int AcceptOne(int listenFd) {
  int fd;
  do {
    fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
  } while (fd < 0 && (errno == EINTR || errno == ECONNABORTED));
  return fd;
}

// These errors mean descriptors or kernel memory ran out, not that no connection is waiting.
bool OutOfDescriptors(int error) {
  return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

}  // namespace

int ListenOnSocket(const std::string& path) {
  KeepReserveDescriptor();
  sockaddr_un address;
  if (!MakeAddress(path, address)) return -1;
  const int fd = NewSocket();
  if (fd < 0) return -1;
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, 64) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

TConnectResult ConnectToSocket(const std::string& path, int& fd) {
  fd = -1;
  sockaddr_un address;
  if (!MakeAddress(path, address)) return TConnectResult::Gone;
  const int s = NewSocket();
  if (s < 0) return TConnectResult::Gone;
  int r;
  do {
    r = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    // On a non-blocking Unix socket EAGAIN means the listener's backlog is full; any other error
    // counts as nobody listening.
    const bool busy = errno == EAGAIN;
    close(s);
    return busy ? TConnectResult::Busy : TConnectResult::Gone;
  }
  if (!PeerIsSameUser(s)) {
    close(s);
    return TConnectResult::Gone;
  }
  fd = s;
  return TConnectResult::Connected;
}

TAcceptResult AcceptPeer(int listenFd, int& fd) {
  for (;;) {
    fd = AcceptOne(listenFd);
    if (fd < 0)
      return OutOfDescriptors(errno) ? TAcceptResult::OutOfDescriptors : TAcceptResult::NoneWaiting;
    if (PeerIsSameUser(fd)) return TAcceptResult::Accepted;
    close(fd);
  }
}

bool TurnAwayPeer(int listenFd) {
  int fd = AcceptOne(listenFd);
  // Closing the reserve frees one descriptor for accept4; the connection is closed at once and the
  // reserve reopened.
  if (fd < 0 && OutOfDescriptors(errno) && g_reserveFd >= 0) {
    close(g_reserveFd);
    g_reserveFd = -1;
    fd = AcceptOne(listenFd);
    if (fd >= 0) close(fd);
    KeepReserveDescriptor();
    return fd >= 0;
  }
  if (fd < 0) return false;
  close(fd);
  return true;
}

TReadOutcome ReadFrames(int fd, std::string& buffer, std::vector<TFrame>& frames) {
  TReadOutcome outcome;
  char chunk[4096];
  std::size_t taken = 0;
  // Frames are decoded as they come and one call takes a bounded number of
  // them: a peer that never stops writing can neither grow the buffer
  // without end nor keep us here. Whatever is left wakes the next poll.
  while (taken < kMaxFramesPerRead) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    // Zero is an orderly hang-up; any other error also ends the stream.
    if (n <= 0) {
      outcome.Closed = true;
      break;
    }
    buffer.append(chunk, static_cast<std::size_t>(n));
    std::size_t used = 0;
    // `used` counts bytes already decoded; a trailing partial frame stays in the buffer for the
    // next recv.
    while (buffer.size() - used >= kFrameSize) {
      auto frame = DecodeFrame(std::string_view(buffer).substr(used, kFrameSize));
      if (!frame) {
        outcome.Invalid = true;
        break;
      }
      frames.push_back(*frame);
      used += kFrameSize;
      ++taken;
    }
    buffer.erase(0, used);
    if (outcome.Invalid) break;
  }
  return outcome;
}

bool WriteSome(int fd, const char* bytes, std::size_t size, std::size_t& done) {
  while (done < size) {
    const ssize_t n = send(fd, bytes + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // True when the socket is only full, with `done` possibly still short of `size`; a zero send
    // or any other error means broken.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
  return true;
}
