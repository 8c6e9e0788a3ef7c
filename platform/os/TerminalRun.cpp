#include "platform/os/TerminalRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

#include "platform/os/LaunchChannel.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/Paths.h"
#include "platform/os/PeerCredentials.h"
#include "platform/os/SentMessagePump.h"
#include "platform/os/Terminal.h"
#include "platform/os/TerminationSignals.h"
#include "platform/os/WaitedSpawn.h"

namespace {

using TClock = std::chrono::steady_clock;

// A terminal that returned at once has handed its command on: its launcher
// is given this long to call.
constexpr auto kDetachedCallTime = std::chrono::seconds(30);
// The launcher says hello as soon as it is connected.
constexpr int kHelloMs = 2000;
// A terminal closes its window once its command has ended; one that keeps
// it open (a "hold" setting) is closed after this.
constexpr auto kTerminalCloseTime = std::chrono::seconds(5);
constexpr int kWakeMs = 1000;
constexpr int kPollSliceMs = 50;  // without process descriptors

std::mutex g_launcherMutex;
std::string g_launcherPath;
std::atomic<unsigned> g_channelCount{0};

std::string LauncherPath() {
  {
    std::lock_guard<std::mutex> lock(g_launcherMutex);
    if (!g_launcherPath.empty()) return g_launcherPath;
  }
  return ProgramFolderNative() + kLauncherName;
}

bool ReadFull(int fd, void* buffer, std::size_t size, int timeoutMs) {
  auto* at = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  const auto until = TClock::now() + std::chrono::milliseconds(timeoutMs);
  while (done < size) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - TClock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = recv(fd, at + done, size - done, MSG_DONTWAIT);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The listening socket in our private folder, the token the launcher must
// bring, and the one connection taken.
class TChannel {
 public:
  bool Open() {
    const std::string& folder = MessageFolder();
    if (folder.empty()) return false;
    Path = folder + "/launch-" + std::to_string(getpid()) + "-" + std::to_string(g_channelCount++);
    sockaddr_un address{};
    if (Path.size() >= sizeof address.sun_path) return false;
    unsigned char* token = Token;
    for (std::size_t got = 0; got < sizeof Token;) {
      const ssize_t n = getrandom(token + got, sizeof Token - got, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    static const char kHex[] = "0123456789abcdef";
    for (const unsigned char byte : Token) {
      TokenText += kHex[byte >> 4];
      TokenText += kHex[byte & 15];
    }
    ListenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (ListenFd < 0) return false;
    address.sun_family = AF_UNIX;
    Path.copy(address.sun_path, sizeof address.sun_path - 1);
    unlink(Path.c_str());
    if (bind(ListenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    bound_ = true;
    chmod(Path.c_str(), 0600);
    return listen(ListenFd, 4) == 0;
  }

  ~TChannel() {
    if (ConnFd >= 0) close(ConnFd);
    StopListening();
  }

  void StopListening() {
    if (ListenFd >= 0) close(ListenFd);
    ListenFd = -1;
    if (bound_) unlink(Path.c_str());
    bound_ = false;
  }

  // Takes the first caller that brings the token and tells it to go;
  // others are turned away. True once the launcher is connected.
  bool AcceptLauncher() {
    while (ListenFd >= 0) {
      const int fd = accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      TLaunchHello hello;
      const TLaunchGo go;
      if (PeerIsSameUser(fd) && ReadFull(fd, &hello, sizeof hello, kHelloMs) &&
          hello.Magic == kLaunchMagic && std::memcmp(hello.Token, Token, sizeof Token) == 0 &&
          send(fd, &go, sizeof go, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof go)) {
        ConnFd = fd;
        StopListening();
        return true;
      }
      close(fd);
    }
    return false;
  }

  // The tool's end once the launcher has told it, or has gone without a
  // word (it was killed, and the tool with it).
  std::optional<TProcessEnd> ReadEnd() {
    for (;;) {
      const ssize_t n = recv(ConnFd, received_ + got_, sizeof received_ - got_, MSG_DONTWAIT);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return std::nullopt;
      if (n <= 0) {
        TProcessEnd end(true);
        end.Signal = SIGKILL;
        return end;
      }
      got_ += static_cast<std::size_t>(n);
      if (got_ < sizeof received_) continue;
      TLaunchEnd message;
      std::memcpy(&message, received_, sizeof message);
      TProcessEnd end(true);
      if (message.Magic != kLaunchMagic) {
        end.Signal = SIGKILL;
      } else if (message.Kind == LaunchNotStarted) {
        end = TProcessEnd::NotStarted(message.Value);
      } else if (message.Kind == LaunchSignaled) {
        end.Signal = message.Value;
      } else {
        end.ExitCode = message.Value;
      }
      return end;
    }
  }

  std::string Path, TokenText;
  unsigned char Token[kLaunchTokenBytes] = {};
  int ListenFd = -1;
  int ConnFd = -1;

 private:
  bool bound_ = false;
  unsigned char received_[sizeof(TLaunchEnd)] = {};
  std::size_t got_ = 0;
};

// One descriptor that wakes the wait for any of the others.
class TWakeSet {
 public:
  TWakeSet() : fd_(epoll_create1(EPOLL_CLOEXEC)) {}
  ~TWakeSet() {
    if (fd_ >= 0) close(fd_);
  }
  void Add(int fd) {
    if (fd_ < 0 || fd < 0) return;
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    epoll_ctl(fd_, EPOLL_CTL_ADD, fd, &event);
  }
  void Remove(int fd) {
    if (fd_ >= 0 && fd >= 0) epoll_ctl(fd_, EPOLL_CTL_DEL, fd, nullptr);
  }
  int Fd() const { return fd_; }

 private:
  int fd_;
};

bool ExitedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

}  // namespace

void SetLauncherPath(const std::string& nativePath) {
  std::lock_guard<std::mutex> lock(g_launcherMutex);
  g_launcherPath = nativePath;
}

std::optional<TProcessEnd> RunInTerminal(const TProcessStart& start) {
  const std::string launcher = LauncherPath();
  if (access(launcher.c_str(), X_OK) != 0) return std::nullopt;
  TChannel channel;
  if (!channel.Open()) return std::nullopt;

  TProcessStart viaLauncher = start;
  viaLauncher.Executable = launcher;
  viaLauncher.Arguments = {launcher, channel.Path, channel.TokenText, start.Executable};
  if (start.Arguments.size() > 1)
    viaLauncher.Arguments.insert(viaLauncher.Arguments.end(), start.Arguments.begin() + 1,
                                 start.Arguments.end());
  const std::vector<std::string> command = TerminalCommandFor(viaLauncher);
  if (command.empty()) return std::nullopt;

  TExecPlan plan;
  plan.Executable = command.front();
  plan.Arguments = command;
  plan.WorkingFolder = start.WorkingFolder;
  plan.NullStdio = true;  // the tool writes into the terminal's own
  TWaitedSpawn terminal(plan);
  if (!terminal.Started()) return std::nullopt;

  TWakeSet wake;
  wake.Add(channel.ListenFd);
  wake.Add(terminal.PidFd());
  bool terminalGone = false;
  std::optional<TClock::time_point> callDeadline;
  std::optional<TProcessEnd> end;
  while (!end) {
    if (TerminationRequested()) {
      // Our close: the tool goes with the connection, the terminal with its group.
      terminal.Kill();
      end = TProcessEnd(true);
      end->Signal = SIGKILL;
      break;
    }
    if (!terminalGone && terminal.Ended()) {
      wake.Remove(terminal.PidFd());
      // What it leaves may be the terminal that runs our launcher.
      const int status = terminal.Wait(false);
      terminalGone = true;
      if (channel.ConnFd < 0) {
        // A terminal that failed never ran the launcher; one that returned
        // at once runs it detached, and it calls soon.
        if (!ExitedWell(status)) return std::nullopt;
        callDeadline = TClock::now() + kDetachedCallTime;
      }
    }
    if (channel.ConnFd < 0) {
      if (channel.AcceptLauncher()) {
        wake.Add(channel.ConnFd);
        continue;
      }
      if (callDeadline && TClock::now() >= *callDeadline) return std::nullopt;
    } else if ((end = channel.ReadEnd())) {
      break;
    }
    int timeout = terminalGone || terminal.PidFd() >= 0 ? kWakeMs : kPollSliceMs;
    if (callDeadline) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(*callDeadline - TClock::now())
              .count() +
          1;
      if (left < timeout) timeout = static_cast<int>(left > 0 ? left : 0);
    }
    PumpSentMessages(timeout, wake.Fd());
  }
  // The launcher has ended; its terminal closes its window after it.
  const auto closeBy = TClock::now() + kTerminalCloseTime;
  while (!terminalGone && !terminal.Ended() && TClock::now() < closeBy && !TerminationRequested())
    PumpSentMessages(terminal.PidFd() >= 0 ? kWakeMs : kPollSliceMs, terminal.PidFd());
  return end;  // a terminal still there is closed by its end
}
