// A broken or hostile peer of our own user: it must neither hold a reader
// forever nor make us keep everything it writes.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "IpcTestSupport.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/WindowRegistry.h"
#include "platform/os/WindowSockets.h"
#include "platform/os/WindowTransport.h"

namespace {

std::string PostFrame(std::int64_t value) {
  char bytes[kFrameSize];
  EncodeFrame(TFrame{TFrameKind::Post, 1, 0, WM_USER, 7, value}, bytes);
  return std::string(bytes, kFrameSize);
}

// Writes `first` once, then `again` until the reader goes away or `limit`
// writes are done; counts the writes that went through.
class TFloodingPeer {
 public:
  TFloodingPeer(int fd, std::string first, std::string again, long limit = -1)
      : thread_([this, fd, first, again, limit] {
          for (long i = -1; limit < 0 || i < limit; ++i) {
            const std::string& bytes = i < 0 ? first : again;
            std::size_t done = 0;
            while (done < bytes.size()) {
              const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
              if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd p{fd, POLLOUT, 0};
                poll(&p, 1, -1);
                continue;
              }
              if (n < 0 && errno == EINTR) continue;
              if (n <= 0) {
                broken = true;
                finished = true;
                return;
              }
              done += static_cast<std::size_t>(n);
            }
            if (i >= 0) ++writes;
          }
          finished = true;
        }) {}
  ~TFloodingPeer() { thread_.join(); }
  std::atomic<bool> finished{false};
  std::atomic<bool> broken{false};
  std::atomic<long> writes{0};

 private:
  std::thread thread_;
};

TEST(WindowSockets, OneReadReturnsWhileThePeerKeepsWriting) {
  TWatchdog watchdog;
  std::string many;
  for (int i = 0; i < 100; ++i) many += PostFrame(i);
  std::string garbage(4096, 'x');
  const struct {
    const char* Name;
    std::string Again;
    bool Invalid;
  } cases[] = {{"valid frames", many, false}, {"garbage after one frame", garbage, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    {
      TFloodingPeer peer(fds[1], PostFrame(-1), c.Again);
      std::string buffer;
      std::vector<TFrame> frames;
      // Wait until more than the first frame is there, so the read meets
      // what the peer writes behind it.
      int ready = 0;
      for (int waited = 0; waited < kWaitMs; ++waited) {
        if (ioctl(fds[0], FIONREAD, &ready) == 0 && ready > static_cast<int>(kFrameSize)) break;
        usleep(1000);
      }
      ASSERT_GT(ready, static_cast<int>(kFrameSize));
      const TReadOutcome outcome = ReadFrames(fds[0], buffer, frames);
      EXPECT_EQ(outcome.Invalid, c.Invalid);
      EXPECT_FALSE(outcome.Closed);
      ASSERT_FALSE(frames.empty());
      EXPECT_EQ(frames[0].LParam, -1);
      for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].LParam, static_cast<std::int64_t>((i - 1) % 100));
      if (!c.Invalid) {
        EXPECT_LE(frames.size(), kMaxFramesPerRead + 4096 / kFrameSize + 1);
        EXPECT_LT(buffer.size(), kFrameSize);
      }
      close(fds[0]);  // the flooding peer's next write fails and it ends
    }
    close(fds[1]);
  }
}

TEST(WindowSockets, APeerFloodingPostsWhileWeWaitIsCutOff) {
  TWatchdog watchdog;
  TRecordingWindow window("TFloodTarget");
  ASSERT_NE(window.Handle(), 0u);
  int fd = -1;
  ASSERT_EQ(ConnectToSocket(EndpointSocketPath(TestMessageFolder(), window.Handle()), fd),
            TConnectResult::Connected);
  char bytes[kFrameSize];
  std::string posts;
  for (int i = 0; i < 100; ++i) {
    EncodeFrame(TFrame{TFrameKind::Post, window.Handle(), 0, WM_USER, 5, i}, bytes);
    posts.append(bytes, kFrameSize);
  }
  constexpr long kBatches = 400;  // 40000 posts, far more than a queue holds
  {
    TFloodingPeer peer(fd, std::string(), posts, kBatches);
    // Waiting as a send or a tool run does: posts are read but not handled.
    while (!peer.finished) WaitForSentMessages(20);
    EXPECT_TRUE(peer.broken);
    EXPECT_LT(peer.writes, kBatches);
  }
  close(fd);
  // What was taken before the cut is still handled, in order; a post of our
  // own queued behind it marks the end.
  ASSERT_TRUE(PostMessage(window.Handle(), WM_USER, 6, 0));
  ASSERT_TRUE(RunEventLoopUntil(
      [&] { return !window.Received.empty() && window.Received.back() == Posted(6, 0); }));
  window.Received.pop_back();
  ASSERT_FALSE(window.Received.empty());
  EXPECT_LT(window.Received.size(), static_cast<std::size_t>(kBatches * 100));
  for (std::size_t i = 0; i < window.Received.size(); ++i)
    ASSERT_EQ(window.Received[i], Posted(5, static_cast<std::int64_t>(i % 100)));
}

TEST(WindowSockets, APeerThatNeverReadsItsRepliesDoesNotHangUs) {
  TWatchdog watchdog;
  TRecordingWindow window("TDeafSender");
  ASSERT_NE(window.Handle(), 0u);
  int fd = -1;
  ASSERT_EQ(ConnectToSocket(EndpointSocketPath(TestMessageFolder(), window.Handle()), fd),
            TConnectResult::Connected);
  // Sends one after another without ever waiting for an answer.
  char bytes[kFrameSize];
  std::string sends;
  for (int i = 0; i < 100; ++i) {
    EncodeFrame(TFrame{TFrameKind::Send, window.Handle(), 1000u + i, WM_USER, 8, i}, bytes);
    sends.append(bytes, kFrameSize);
  }
  constexpr long kBatches = 50;
  {
    TFloodingPeer peer(fd, std::string(), sends, kBatches);
    ASSERT_TRUE(RunEventLoopUntil([&] { return peer.finished.load(); }));
    // Still alive: our own post is handled after everything taken.
    ASSERT_TRUE(PostMessage(window.Handle(), WM_USER, 6, 0));
    ASSERT_TRUE(RunEventLoopUntil(
        [&] { return !window.Received.empty() && window.Received.back() == Posted(6, 0); }));
  }
  close(fd);
  window.Received.pop_back();
  EXPECT_LT(window.Received.size(), static_cast<std::size_t>(kBatches * 100));
  for (std::size_t i = 0; i < window.Received.size(); ++i)
    ASSERT_EQ(window.Received[i], Sent(8, static_cast<std::int64_t>(i % 100)));
}

// A wait that reads a peer's send and wakes for its own reason in the same
// poll returns without handling it; the event loop must still answer it.
TEST(WindowSockets, ASendReadByAWaitThatWokeIsAnsweredAfterIt) {
  TWatchdog watchdog;
  TRecordingWindow window("TWokenWaiter");
  ASSERT_NE(window.Handle(), 0u);
  int fd = -1;
  ASSERT_EQ(ConnectToSocket(EndpointSocketPath(TestMessageFolder(), window.Handle()), fd),
            TConnectResult::Connected);
  char bytes[kFrameSize];
  // A post first, so that the connection is taken and watched.
  EncodeFrame(TFrame{TFrameKind::Post, window.Handle(), 0, WM_USER, 4, 0}, bytes);
  ASSERT_EQ(write(fd, bytes, kFrameSize), static_cast<ssize_t>(kFrameSize));
  ASSERT_TRUE(RunEventLoopUntil([&] { return window.Received.size() == 1; }));

  int wake[2];
  ASSERT_EQ(pipe(wake), 0);
  EncodeFrame(TFrame{TFrameKind::Send, window.Handle(), 77, WM_USER, 9, 3}, bytes);
  ASSERT_EQ(write(fd, bytes, kFrameSize), static_cast<ssize_t>(kFrameSize));
  ASSERT_EQ(write(wake[1], "x", 1), 1);
  // As a tool's wait does when the tool ends just as a send comes in.
  WaitForSentMessages(1000, wake[0]);
  ASSERT_TRUE(RunEventLoopUntil([&] { return window.Received.size() == 2; }));
  EXPECT_EQ(window.Received[1], Sent(9, 3));
  std::string buffer;
  std::vector<TFrame> frames;
  for (int waited = 0; frames.empty() && waited < 100; ++waited) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) == 1 && ReadFrames(fd, buffer, frames).Closed) break;
  }
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].Kind, TFrameKind::Reply);
  EXPECT_EQ(frames[0].Seq, 77u);
  close(wake[0]);
  close(wake[1]);
  close(fd);
}

// A window played by hand: takes one connection and answers each send with
// the given frames instead of a proper reply.
TEST(WindowSockets, RepliesToSendsNobodyMadeDropTheConnection) {
  TWatchdog watchdog;
  const std::string folder = MessageFolder();  // made on first use
  ASSERT_EQ(folder, TestMessageFolder());
  const auto handle = AllocateWindowHandle(folder);
  ASSERT_NE(handle, 0u);
  const int listenFd = ListenOnSocket(EndpointSocketPath(folder, handle));
  ASSERT_GE(listenFd, 0);
  std::thread peer([&] {
    pollfd p{listenFd, POLLIN, 0};
    if (poll(&p, 1, kWaitMs) != 1) return;
    int fd = -1;
    if (AcceptPeer(listenFd, fd) != TAcceptResult::Accepted) return;
    std::string buffer;
    std::vector<TFrame> frames;
    while (frames.empty()) {
      pollfd q{fd, POLLIN, 0};
      if (poll(&q, 1, kWaitMs) != 1 || ReadFrames(fd, buffer, frames).Closed) break;
    }
    if (!frames.empty()) {
      const TFrame send = frames[0];
      char bytes[kFrameSize];
      std::string answer;
      // An answer to a send never made, then the real one.
      for (std::uint64_t seq : {send.Seq + 100, send.Seq}) {
        EncodeFrame(TFrame{TFrameKind::Reply, handle, seq, 0, 0, 42}, bytes);
        answer.append(bytes, kFrameSize);
      }
      std::size_t done = 0;
      while (done < answer.size() && WriteSome(fd, answer.data(), answer.size(), done)) {
        pollfd q{fd, POLLOUT, 0};
        poll(&q, 1, kWaitMs);
      }
      // Stays until the sender hangs up.
      pollfd q{fd, POLLIN, 0};
      while (poll(&q, 1, kWaitMs) == 1 && !ReadFrames(fd, buffer, frames).Closed) {
      }
    }
    close(fd);
  });
  // The stray answer drops the connection, and with it the real one.
  EXPECT_EQ(SendMessage(handle, WM_USER, 1, 2), 0);
  peer.join();
  close(listenFd);
  RemoveEndpointFiles(folder, handle);
}

}  // namespace
