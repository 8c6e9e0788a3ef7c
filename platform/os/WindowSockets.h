#pragma once
// Socket work of the window transport: non-blocking Unix stream sockets
// carrying fixed-size frames. Peers of another user are refused here.
#include <string>
#include <vector>

#include "platform/os/WindowFrames.h"

// A listening socket bound to `path`; -1 on failure.
int ListenOnSocket(const std::string& path);

enum class TConnectResult { Connected, Busy, Gone };
// Connects to the endpoint at `path` and checks that it belongs to our user.
// Busy: its backlog is full, try again; Gone: nobody listens there.
TConnectResult ConnectToSocket(const std::string& path, int& fd);

enum class TAcceptResult { Accepted, NoneWaiting, OutOfDescriptors };
// Takes one waiting connection of our user into `fd`. Peers of another user
// are closed on the way.
TAcceptResult AcceptPeer(int listenFd, int& fd);
// Takes the oldest waiting connection and closes it at once, also when this
// process has no descriptor left: one is kept in reserve for this, so a
// connection that cannot be served is ended rather than left waiting (the
// socket would stay readable and wake its poll for ever). False when none
// was taken.
bool TurnAwayPeer(int listenFd);

struct TReadOutcome {
  bool Closed = false;   // the peer hung up or the stream broke
  bool Invalid = false;  // a frame failed validation
};
// One read takes at most this many frames; the rest stays in the socket.
inline constexpr std::size_t kMaxFramesPerRead = 1024;
// Reads what is there without blocking and appends the complete frames.
TReadOutcome ReadFrames(int fd, std::string& buffer, std::vector<TFrame>& frames);

// Writes bytes[done..] as far as the socket takes them without blocking and
// advances `done`. False when the connection is broken.
bool WriteSome(int fd, const char* bytes, std::size_t size, std::size_t& done);
