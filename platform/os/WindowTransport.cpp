// The window transport: endpoints of this process, connections to and from
// other processes, the queue of messages waiting for the event loop, and the
// wait of a send. See WindowMessages.h for the rules it keeps.
//
// Each process keeps one connection per window it talks to, so the frames
// for one window arrive in the order they were written. A send goes out on
// that connection and its reply comes back on it; the sends of one thread
// nest strictly, so the replies on a connection come innermost first (a
// reply found early is kept by its sequence number all the same).
#include "platform/os/WindowTransport.h"

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/MessageTrace.h"
#include "platform/os/WindowMessages.h"
#include "platform/os/WindowRegistry.h"
#include "platform/os/WindowSockets.h"

namespace {

struct TEndpoint {
  HWND Handle = 0;
  std::string ClassName;
  std::string Title;
  TWindowMessageHandler Handler;
  int ListenFd = -1;
  int LockFd = -1;
  QSocketNotifier* Notifier = nullptr;
  // Accepting rests until then after a connection could be neither taken
  // nor turned away, so that a listening socket left readable cannot wake
  // every poll at once.
  std::chrono::steady_clock::time_point AcceptResumes{};
};

// A connection another process opened to one of our windows.
struct TServerConn {
  int Fd = -1;
  HWND Endpoint = 0;
  std::string In;
  int Busy = 0;          // sends from it being handled right now
  bool Closing = false;  // its window has gone: close once Busy is 0
  QSocketNotifier* Notifier = nullptr;
};

// Our connection to a window of another process.
struct TClientConn {
  int Fd = -1;
  HWND Target = 0;
  std::string In;
  std::map<std::uint64_t, std::int64_t> Replies;
  std::set<std::uint64_t> Waiting;  // sends on it still waiting for their reply
};

// Connections taken at one wake-up; more waiting wake the next poll, so a
// peer that keeps connecting cannot hold the event loop.
constexpr int kMaxAcceptsAtOnce = 64;
constexpr auto kAcceptRest = std::chrono::milliseconds(100);

struct TQueued {
  std::shared_ptr<TServerConn> Conn;  // empty: posted by this process to itself
  TFrame Frame;
  // Posts of other processes count against kMaxQueuedPosts.
  bool CountsAsPeerPost() const { return Conn && Frame.Kind == TFrameKind::Post; }
};

void DropNotifier(QSocketNotifier*& notifier) {
  if (!notifier) return;
  notifier->setEnabled(false);
  notifier->deleteLater();
  notifier = nullptr;
}

void DefaultExceptionHook(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "window message handler failed: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "window message handler failed\n");
  }
}

// Finishes a frame the socket took only in part, without handling anything
// in between: nothing else may be written into the middle of it.
bool FinishWrite(int fd, const char* bytes, std::size_t size, std::size_t& done) {
  while (done < size) {
    if (!WriteSome(fd, bytes, size, done)) return false;
    if (done == size) break;
    pollfd p{fd, POLLOUT, 0};
    if (poll(&p, 1, -1) < 0 && errno != EINTR) return false;
  }
  return true;
}

class TTransport {
 public:
  static TTransport& Instance() {
    static TTransport* transport = new TTransport;  // outlives every window
    return *transport;
  }

  HWND Register(const std::string& className, const std::string& title,
                TWindowMessageHandler handler) {
    AttachToEventLoop();
    const std::string& folder = MessageFolder();
    if (folder.empty()) return 0;
    if (className.size() > kMaxWindowTextLength || title.size() > kMaxWindowTextLength) return 0;
    const HWND handle = AllocateWindowHandle(folder);
    if (handle == 0) return 0;
    auto endpoint = std::make_shared<TEndpoint>();
    endpoint->Handle = handle;
    endpoint->ClassName = className;
    endpoint->Title = title;
    endpoint->Handler = std::move(handler);
    endpoint->LockFd = LockEndpoint(folder, handle);
    if (endpoint->LockFd >= 0)
      endpoint->ListenFd = ListenOnSocket(EndpointSocketPath(folder, handle));
    if (endpoint->ListenFd < 0 || !PublishWindow(folder, {handle, getpid(), className, title})) {
      if (endpoint->ListenFd >= 0) close(endpoint->ListenFd);
      RemoveEndpointFiles(folder, handle);
      if (endpoint->LockFd >= 0) close(endpoint->LockFd);
      return 0;
    }
    if (ownerPid_ == 0) {
      ownerPid_ = getpid();
      std::atexit([] { Instance().RemoveFilesAtExit(); });
    }
    endpoints_[handle] = endpoint;
    WatchEndpoint(endpoint);
    return handle;
  }

  void Unregister(HWND handle) {
    const auto it = endpoints_.find(handle);
    if (it == endpoints_.end()) return;
    const auto endpoint = it->second;
    endpoints_.erase(it);
    DropNotifier(endpoint->Notifier);
    close(endpoint->ListenFd);
    RemoveEndpointFiles(MessageFolder(), handle);
    close(endpoint->LockFd);
    for (const auto& conn : std::vector(serverConns_)) {
      if (conn->Endpoint != handle) continue;
      // A send being handled still gets its answer.
      if (conn->Busy > 0)
        conn->Closing = true;
      else
        CloseServer(conn);
    }
    std::erase_if(queue_, [this, handle](const TQueued& q) {
      if (q.Frame.Target != handle) return false;
      if (q.CountsAsPeerPost()) --queuedPosts_;
      return true;
    });
  }

  bool SetTitle(HWND handle, const std::string& title) {
    const auto it = endpoints_.find(handle);
    if (it == endpoints_.end()) return false;
    if (!PublishWindow(MessageFolder(), {handle, getpid(), it->second->ClassName, title}))
      return false;
    it->second->Title = title;
    return true;
  }

  HWND Find(const std::string& className, const std::optional<std::string>& title) {
    AttachToEventLoop();
    for (const auto& window : ListLiveWindows(MessageFolder()))
      if (window.ClassName == className && (!title || window.Title == *title)) return window.Handle;
    return 0;
  }

  std::int64_t Send(HWND window, unsigned msg, std::int64_t wParam, std::int64_t lParam) {
    AttachToEventLoop();
    if (window == 0) return 0;
    if (const auto it = endpoints_.find(window); it != endpoints_.end()) {
      const auto endpoint = it->second;
      TraceWindowMessage(TTraceDirection::Self, true, wParam, lParam, depth_ + 1, window, msg);
      ++depth_;
      const std::int64_t result = Call(*endpoint, true, msg, wParam, lParam);
      --depth_;
      return result;
    }
    const auto conn = Client(window, true);
    if (!conn) return 0;
    const TFrame frame{TFrameKind::Send, window, nextSeq_++, msg, wParam, lParam};
    TraceWindowMessage(TTraceDirection::Out, true, wParam, lParam, depth_ + 1, window, msg);
    ++depth_;
    std::int64_t result = 0;
    conn->Waiting.insert(frame.Seq);
    if (WriteForSend(conn, frame)) result = WaitForReply(conn, frame.Seq);
    conn->Waiting.erase(frame.Seq);
    --depth_;
    return result;
  }

  bool Post(HWND window, unsigned msg, std::int64_t wParam, std::int64_t lParam) {
    AttachToEventLoop();
    if (window == 0) return false;
    if (endpoints_.count(window)) {
      queue_.push_back({nullptr, TFrame{TFrameKind::Post, window, 0, msg, wParam, lParam}});
      ScheduleDrain();
      return true;
    }
    const auto conn = Client(window, false);
    if (!conn) return false;
    TraceWindowMessage(TTraceDirection::Out, false, wParam, lParam, depth_ + 1, window, msg);
    char bytes[kFrameSize];
    EncodeFrame(TFrame{TFrameKind::Post, window, 0, msg, wParam, lParam}, bytes);
    std::size_t done = 0;
    if (!WriteSome(conn->Fd, bytes, kFrameSize, done)) {
      CloseClient(conn);
      return false;
    }
    // A receiver that has not read for so long that its socket is full
    // refuses the post, as a full message queue would.
    if (done == 0) return false;
    if (!FinishWrite(conn->Fd, bytes, kFrameSize, done)) {
      CloseClient(conn);
      return false;
    }
    return true;
  }

  void WaitForSent(int timeoutMs, int wakeFd) {
    AttachToEventLoop();
    if (endpoints_.empty() && serverConns_.empty() && !HasQueuedSend()) {
      if (wakeFd < 0) {
        SleepMilliseconds(timeoutMs);
      } else {
        pollfd p{wakeFd, POLLIN, 0};
        poll(&p, 1, timeoutMs);
      }
      return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      if (DispatchQueuedSend()) return;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      if (PollOnce(left > 0 ? static_cast<int>(left) : 0, nullptr, false, wakeFd)) return;
      if (DispatchQueuedSend() || left <= 0) return;
    }
  }

  void SetExceptionHook(std::function<void(std::exception_ptr)> hook) {
    exceptionHook_ = hook ? std::move(hook) : DefaultExceptionHook;
  }

  bool InSend() const { return inSend_; }

 private:
  // --- the Qt event loop ---------------------------------------------------

  // Notifiers need the application object; windows made before it get
  // theirs when it is constructed.
  void AttachToEventLoop() {
    if (context_) return;
    if (!QCoreApplication::instance()) {
      if (!preRoutineAdded_) qAddPreRoutine([] { Instance().AttachToEventLoop(); });
      preRoutineAdded_ = true;
      return;
    }
    context_ = new QObject;
    for (const auto& [handle, endpoint] : endpoints_) WatchEndpoint(endpoint);
    for (const auto& conn : serverConns_) WatchServer(conn);
    if (!queue_.empty()) ScheduleDrain();
  }

  void WatchEndpoint(const std::shared_ptr<TEndpoint>& endpoint) {
    if (!context_ || endpoint->Notifier) return;
    endpoint->Notifier = new QSocketNotifier(endpoint->ListenFd, QSocketNotifier::Read, context_);
    const HWND handle = endpoint->Handle;
    QObject::connect(endpoint->Notifier, &QSocketNotifier::activated, context_, [this, handle] {
      if (const auto it = endpoints_.find(handle); it != endpoints_.end()) AcceptAll(*it->second);
    });
  }

  void WatchServer(const std::shared_ptr<TServerConn>& conn) {
    if (!context_ || conn->Notifier || conn->Fd < 0) return;
    conn->Notifier = new QSocketNotifier(conn->Fd, QSocketNotifier::Read, context_);
    std::weak_ptr<TServerConn> weak = conn;
    QObject::connect(conn->Notifier, &QSocketNotifier::activated, context_, [this, weak] {
      if (const auto c = weak.lock(); c && c->Fd >= 0) ReadServer(c);
      DrainQueue();
    });
  }

  void ScheduleDrain() {
    if (!context_ || drainScheduled_) return;
    drainScheduled_ = true;
    QMetaObject::invokeMethod(
        context_,
        [this] {
          drainScheduled_ = false;
          DrainQueue();
        },
        Qt::QueuedConnection);
  }

  // The event loop handles everything, in the order it came.
  void DrainQueue() {
    while (!queue_.empty()) {
      TQueued item = std::move(queue_.front());
      queue_.pop_front();
      if (item.CountsAsPeerPost()) --queuedPosts_;
      Dispatch(item);
    }
  }

  // --- handling --------------------------------------------------------------

  std::int64_t Call(const TEndpoint& endpoint, bool sent, unsigned msg, std::int64_t wParam,
                    std::int64_t lParam) {
    const TWindowMessageHandler handler = endpoint.Handler;  // may unregister itself
    if (!handler) return 0;
    const bool outerSent = inSend_;
    inSend_ = sent;
    std::int64_t result = 0;
    try {
      result = handler(msg, wParam, lParam);
    } catch (...) {
      exceptionHook_(std::current_exception());
    }
    inSend_ = outerSent;
    return result;
  }

  void Dispatch(const TQueued& item) {
    const TFrame& frame = item.Frame;
    const bool sent = frame.Kind == TFrameKind::Send;
    if (item.Conn && sent && item.Conn->Fd < 0) return;  // its sender has gone
    const auto it = endpoints_.find(frame.Target);
    if (it == endpoints_.end()) return;
    const auto endpoint = it->second;
    TraceWindowMessage(item.Conn ? TTraceDirection::In : TTraceDirection::Self, sent, frame.WParam,
                       frame.LParam, depth_ + 1, frame.Target, frame.Msg);
    if (!sent) {
      Call(*endpoint, false, frame.Msg, frame.WParam, frame.LParam);
      return;
    }
    const auto& conn = item.Conn;
    ++depth_;
    ++conn->Busy;
    const std::int64_t result = Call(*endpoint, true, frame.Msg, frame.WParam, frame.LParam);
    --conn->Busy;
    --depth_;
    Reply(conn, frame.Seq, result);
    if (conn->Closing && conn->Busy == 0) CloseServer(conn);
  }

  bool HasQueuedSend() const {
    for (const auto& q : queue_)
      if (q.Frame.Kind == TFrameKind::Send) return true;
    return false;
  }

  // A waiting thread handles sent messages only; posts keep their places.
  bool DispatchQueuedSend() {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
      if (it->Frame.Kind != TFrameKind::Send) continue;
      TQueued item = std::move(*it);
      queue_.erase(it);
      if (item.Conn->Fd < 0) return DispatchQueuedSend();
      Dispatch(item);
      return true;
    }
    return false;
  }

  void Reply(const std::shared_ptr<TServerConn>& conn, std::uint64_t seq, std::int64_t result) {
    if (conn->Fd < 0) return;
    char bytes[kFrameSize];
    EncodeFrame(TFrame{TFrameKind::Reply, conn->Endpoint, seq, 0, 0, result}, bytes);
    std::size_t done = 0;
    // A sender takes each reply while it waits for it, so at most a few are
    // ever unread. A socket too full for one more belongs to a peer that
    // stopped reading: waiting for room there would hang us for good.
    if (!WriteSome(conn->Fd, bytes, kFrameSize, done) || done == 0 ||
        !FinishWrite(conn->Fd, bytes, kFrameSize, done))
      CloseServer(conn);
  }

  // --- connections -----------------------------------------------------------

  void AcceptAll(TEndpoint& endpoint) {
    if (AcceptResting(endpoint)) return;
    for (int n = 0; n < kMaxAcceptsAtOnce; ++n) {
      int fd = -1;
      const TAcceptResult result = AcceptPeer(endpoint.ListenFd, fd);
      if (result == TAcceptResult::NoneWaiting) return;
      if (result == TAcceptResult::OutOfDescriptors) {
        if (!TurnAwayPeer(endpoint.ListenFd)) {
          RestAccepting(endpoint);
          return;
        }
        continue;
      }
      if (serverConns_.size() >= kMaxPeerConnections) {
        close(fd);
        continue;
      }
      auto conn = std::make_shared<TServerConn>();
      conn->Fd = fd;
      conn->Endpoint = endpoint.Handle;
      serverConns_.push_back(conn);
      WatchServer(conn);
    }
  }

  void RestAccepting(TEndpoint& endpoint) {
    endpoint.AcceptResumes = std::chrono::steady_clock::now() + kAcceptRest;
    if (!context_ || !endpoint.Notifier) return;
    endpoint.Notifier->setEnabled(false);
    const HWND handle = endpoint.Handle;
    QTimer::singleShot(kAcceptRest, context_, [this, handle] {
      const auto it = endpoints_.find(handle);
      if (it == endpoints_.end()) return;
      TEndpoint& rested = *it->second;
      rested.AcceptResumes = {};
      if (rested.Notifier) rested.Notifier->setEnabled(true);
      AcceptAll(rested);
    });
  }

  // True while accepting rests; once the rest is over, its notifier wakes again.
  bool AcceptResting(TEndpoint& endpoint) {
    if (endpoint.AcceptResumes == std::chrono::steady_clock::time_point{}) return false;
    if (std::chrono::steady_clock::now() < endpoint.AcceptResumes) return true;
    endpoint.AcceptResumes = {};
    if (endpoint.Notifier) endpoint.Notifier->setEnabled(true);
    return false;
  }

  // Moves the frames that arrived into the queue; handles nothing.
  void ReadServer(const std::shared_ptr<TServerConn>& conn) {
    std::vector<TFrame> frames;
    TReadOutcome outcome = ReadFrames(conn->Fd, conn->In, frames);
    bool queued = false;
    for (const TFrame& frame : frames) {
      const bool post = frame.Kind == TFrameKind::Post;
      // Posts pile up while we wait in a send or for a tool; past the cap
      // the peer that adds one more is cut off rather than let all of them
      // together fill our memory.
      if (frame.Kind == TFrameKind::Reply || frame.Target != conn->Endpoint ||
          (post && queuedPosts_ >= kMaxQueuedPosts)) {
        outcome.Invalid = true;
        break;
      }
      if (post) ++queuedPosts_;
      queue_.push_back({conn, frame});
      queued = true;
    }
    if (outcome.Closed || outcome.Invalid) CloseServer(conn);
    // Sends too: a wait that read one may return before handling it (its
    // wake came at the same time, its reply was there first), and the bytes
    // are gone from the socket, so its notifier would never fire for it.
    if (queued) ScheduleDrain();
  }

  void CloseServer(const std::shared_ptr<TServerConn>& conn) {
    if (conn->Fd < 0) return;
    DropNotifier(conn->Notifier);
    close(conn->Fd);
    conn->Fd = -1;
    std::erase(serverConns_, conn);
  }

  void ReadReplies(const std::shared_ptr<TClientConn>& conn) {
    std::vector<TFrame> frames;
    TReadOutcome outcome = ReadFrames(conn->Fd, conn->In, frames);
    for (const TFrame& frame : frames) {
      // Only the sends still waiting are answered, each once.
      if (frame.Kind != TFrameKind::Reply || frame.Target != conn->Target ||
          !conn->Waiting.count(frame.Seq) || conn->Replies.count(frame.Seq)) {
        outcome.Invalid = true;
        break;
      }
      conn->Replies[frame.Seq] = frame.LParam;
    }
    if (outcome.Closed || outcome.Invalid) CloseClient(conn);
  }

  void CloseClient(const std::shared_ptr<TClientConn>& conn) {
    if (conn->Fd < 0) return;
    close(conn->Fd);
    conn->Fd = -1;
    if (const auto it = clientConns_.find(conn->Target);
        it != clientConns_.end() && it->second == conn)
      clientConns_.erase(it);
  }

  // The connection to a window of another process; empty when it is gone.
  std::shared_ptr<TClientConn> Client(HWND window, bool forSend) {
    if (const auto it = clientConns_.find(window); it != clientConns_.end()) {
      const auto conn = it->second;
      pollfd p{conn->Fd, POLLIN | POLLRDHUP, 0};
      if (poll(&p, 1, 0) > 0) {
        if (p.revents & POLLIN) ReadReplies(conn);
        if (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) CloseClient(conn);
      }
      if (conn->Fd >= 0) return conn;
    }
    const std::string& folder = MessageFolder();
    if (folder.empty()) return nullptr;
    const std::string path = EndpointSocketPath(folder, window);
    for (;;) {
      int fd = -1;
      switch (ConnectToSocket(path, fd)) {
        case TConnectResult::Connected: {
          auto conn = std::make_shared<TClientConn>();
          conn->Fd = fd;
          conn->Target = window;
          clientConns_[window] = conn;
          return conn;
        }
        case TConnectResult::Gone: return nullptr;
        case TConnectResult::Busy:
          // The receiver is alive but does not accept yet: a post gives up,
          // a send waits as it would for the answer.
          if (!forSend) return nullptr;
          if (!DispatchQueuedSend()) PollOnce(10, nullptr, false);
          break;
      }
    }
  }

  bool WriteForSend(const std::shared_ptr<TClientConn>& conn, const TFrame& frame) {
    char bytes[kFrameSize];
    EncodeFrame(frame, bytes);
    std::size_t done = 0;
    for (;;) {
      if (conn->Fd < 0 || !WriteSome(conn->Fd, bytes, kFrameSize, done)) {
        CloseClient(conn);
        return false;
      }
      if (done == kFrameSize) return true;
      if (done > 0) {
        if (FinishWrite(conn->Fd, bytes, kFrameSize, done)) return true;
        CloseClient(conn);
        return false;
      }
      // Nothing went out yet: wait for room, handling sent messages.
      if (!DispatchQueuedSend()) PollOnce(-1, conn, true);
    }
  }

  std::int64_t WaitForReply(const std::shared_ptr<TClientConn>& conn, std::uint64_t seq) {
    for (;;) {
      if (const auto it = conn->Replies.find(seq); it != conn->Replies.end()) {
        const std::int64_t result = it->second;
        conn->Replies.erase(it);
        return result;
      }
      if (conn->Fd < 0) return 0;  // the receiver has gone
      if (DispatchQueuedSend()) continue;
      PollOnce(-1, conn, false);
    }
  }

  // Waits for activity and moves what arrived into the queue (or the
  // replies of `waitConn`); handles nothing itself. True when wakeFd (when
  // given) became readable.
  bool PollOnce(int timeoutMs, const std::shared_ptr<TClientConn>& waitConn, bool wantWrite,
                int wakeFd = -1) {
    struct TTag {
      std::shared_ptr<TEndpoint> Endpoint;
      std::shared_ptr<TServerConn> Server;
      bool Wake = false;
    };
    std::vector<pollfd> fds;
    std::vector<TTag> tags;
    const std::shared_ptr<TClientConn> client = waitConn && waitConn->Fd >= 0 ? waitConn : nullptr;
    if (client) {
      fds.push_back({client->Fd, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0});
      tags.push_back({});
    }
    for (const auto& [handle, endpoint] : endpoints_) {
      if (AcceptResting(*endpoint)) {
        // Wake when the rest is over, to accept again.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                              endpoint->AcceptResumes - std::chrono::steady_clock::now())
                              .count();
        if (timeoutMs < 0 || left < timeoutMs)
          timeoutMs = static_cast<int>(std::max<long long>(left, 0));
        continue;
      }
      fds.push_back({endpoint->ListenFd, POLLIN, 0});
      tags.push_back({endpoint, nullptr});
    }
    for (const auto& conn : serverConns_) {
      fds.push_back({conn->Fd, POLLIN, 0});
      tags.push_back({nullptr, conn});
    }
    if (wakeFd >= 0) {
      fds.push_back({wakeFd, POLLIN, 0});
      tags.push_back({nullptr, nullptr, true});
    }
    if (fds.empty()) {
      if (timeoutMs > 0) SleepMilliseconds(timeoutMs);
      return false;
    }
    if (poll(fds.data(), fds.size(), timeoutMs) <= 0) return false;
    bool woke = false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      const TTag& tag = tags[i];
      if (tag.Wake) {
        woke = true;
      } else if (tag.Server) {
        if (tag.Server->Fd >= 0) ReadServer(tag.Server);
      } else if (tag.Endpoint) {
        if (endpoints_.count(tag.Endpoint->Handle)) AcceptAll(*tag.Endpoint);
      } else if (client && client->Fd >= 0 && (fds[i].revents & ~POLLOUT)) {
        ReadReplies(client);
      }
    }
    return woke;
  }

  void RemoveFilesAtExit() {
    if (getpid() != ownerPid_) return;  // a forked child that did not exec
    for (const auto& [handle, endpoint] : endpoints_) RemoveEndpointFiles(MessageFolder(), handle);
  }

  std::map<HWND, std::shared_ptr<TEndpoint>> endpoints_;
  std::vector<std::shared_ptr<TServerConn>> serverConns_;
  std::map<HWND, std::shared_ptr<TClientConn>> clientConns_;
  std::deque<TQueued> queue_;
  std::size_t queuedPosts_ = 0;  // posts of other processes in queue_
  std::uint64_t nextSeq_ = 1;
  int depth_ = 0;
  pid_t ownerPid_ = 0;
  QObject* context_ = nullptr;
  bool drainScheduled_ = false;
  bool inSend_ = false;
  bool preRoutineAdded_ = false;
  std::function<void(std::exception_ptr)> exceptionHook_ = DefaultExceptionHook;
};

}  // namespace

HWND RegisterWindowEndpoint(const std::string& className, const std::string& title,
                            TWindowMessageHandler handler) {
  return TTransport::Instance().Register(className, title, std::move(handler));
}

void UnregisterWindowEndpoint(HWND window) { TTransport::Instance().Unregister(window); }

bool SetWindowEndpointTitle(HWND window, const std::string& title) {
  return TTransport::Instance().SetTitle(window, title);
}

HWND FindWindow(const std::string& className, const std::optional<std::string>& title) {
  return TTransport::Instance().Find(className, title);
}

std::int64_t SendMessage(HWND window, unsigned msg, std::int64_t wParam, std::int64_t lParam) {
  return TTransport::Instance().Send(window, msg, wParam, lParam);
}

bool PostMessage(HWND window, unsigned msg, std::int64_t wParam, std::int64_t lParam) {
  return TTransport::Instance().Post(window, msg, wParam, lParam);
}

void SetWindowMessageExceptionHook(std::function<void(std::exception_ptr)> hook) {
  TTransport::Instance().SetExceptionHook(std::move(hook));
}

bool InSendMessage() { return TTransport::Instance().InSend(); }

void WaitForSentMessages(int timeoutMs, int wakeFd) {
  TTransport::Instance().WaitForSent(timeoutMs, wakeFd);
}
