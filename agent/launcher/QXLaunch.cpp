// QXLaunch: runs one compile tool inside a terminal window for the agent
// and tells the agent how the tool ended (platform/os/LaunchChannel.h). The
// terminal's own exit status says nothing of the tool's, so the agent
// waits for this report instead.
//
//   QXLaunch CHANNEL TOKEN PROGRAM [ARGUMENTS...]
//
// The tool runs only once the agent has said go, in a process group of its
// own that has the terminal's foreground (Ctrl+C and the hang-up of a
// closed window reach it), and dies with us. When the agent's end of the
// channel closes first, the agent has gone: the tool is killed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/os/LaunchChannel.h"

namespace {

volatile sig_atomic_t g_tool = 0;

const int kForwarded[] = {SIGHUP, SIGINT, SIGTERM, SIGQUIT};

// The terminal's signals are the tool's: a closed window hangs the tool up.
void Forward(int sig) {
  const pid_t tool = g_tool;
  if (tool > 0) kill(-tool, sig);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t n = send(fd, at, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t size) {
  auto* at = static_cast<unsigned char*>(data);
  while (size > 0) {
    const ssize_t n = recv(fd, at, size, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int Connect(const char* path) {
  sockaddr_un address{};
  if (std::strlen(path) >= sizeof address.sun_path) return -1;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path);
  int done;
  do {
    done = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  } while (done != 0 && errno == EINTR);
  // Only an agent of our own user may tell us what to run.
  ucred peer{};
  socklen_t length = sizeof peer;
  if (done != 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
      peer.uid != getuid()) {
    close(fd);
    return -1;
  }
  return fd;
}

bool ToolEnded(pid_t tool) {
  for (;;) {
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(tool), &info, WEXITED | WNOHANG | WNOWAIT) == 0)
      return info.si_pid == tool;
    if (errno != EINTR) return true;
  }
}

int Reap(pid_t tool) {
  int status = 0;
  while (waitpid(tool, &status, 0) < 0)
    if (errno != EINTR) return 0;
  return status;
}

[[noreturn]] void RunTool(char** argv, int errorFd, pid_t parent, const sigset_t& mask) {
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (const int sig : kForwarded) sigaction(sig, &byDefault, nullptr);
  setpgid(0, 0);
  if (isatty(STDIN_FILENO)) {
    // Taking the foreground from the background would stop us.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
  }
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  execv(argv[0], argv);
  const int error = errno;
  [[maybe_unused]] const ssize_t n = write(errorFd, &error, sizeof error);
  _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned char token[kLaunchTokenBytes];
  if (argc < 4 || !ParseLaunchToken(argv[2], token)) {
    std::fputs("QXLaunch CHANNEL TOKEN PROGRAM [ARGUMENTS...]: started by the agent only\n",
               stderr);
    return 127;
  }
  const int channel = Connect(argv[1]);
  if (channel < 0) return 127;
  TLaunchHello hello;
  hello.Pid = getpid();
  std::memcpy(hello.Token, token, sizeof token);
  TLaunchGo go;
  go.Magic = 0;
  if (!WriteAll(channel, &hello, sizeof hello) || !ReadAll(channel, &go, sizeof go) ||
      go.Magic != kLaunchMagic)
    return 127;

  sigset_t forwarded, saved;
  sigemptyset(&forwarded);
  for (const int sig : kForwarded) sigaddset(&forwarded, sig);
  sigprocmask(SIG_BLOCK, &forwarded, &saved);
  struct sigaction forward {};
  forward.sa_handler = Forward;
  sigemptyset(&forward.sa_mask);
  forward.sa_flags = 0;  // a poll must wake for it
  for (const int sig : kForwarded) sigaction(sig, &forward, nullptr);

  int errorPipe[2];
  if (pipe2(errorPipe, O_CLOEXEC) != 0) return 127;
  const pid_t parent = getpid();
  const pid_t tool = fork();
  if (tool == 0) {
    close(errorPipe[0]);
    RunTool(argv + 3, errorPipe[1], parent, saved);
  }
  close(errorPipe[1]);
  TLaunchEnd end;
  if (tool < 0) {
    end.Kind = LaunchNotStarted;
    end.Value = errno;
    WriteAll(channel, &end, sizeof end);
    return 127;
  }
  setpgid(tool, tool);  // either side may come first
  g_tool = tool;
  sigprocmask(SIG_SETMASK, &saved, nullptr);

  int error = 0;
  ssize_t n;
  do {
    n = read(errorPipe[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(errorPipe[0]);
  if (n > 0) {
    Reap(tool);
    end.Kind = LaunchNotStarted;
    end.Value = error;
    WriteAll(channel, &end, sizeof end);
    return 127;
  }

  const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, tool, 0));
  while (!ToolEnded(tool)) {
    pollfd fds[2] = {{channel, POLLIN, 0}, {pidFd, POLLIN, 0}};
    const int ready = poll(fds, pidFd >= 0 ? 2 : 1, pidFd >= 0 ? -1 : 100);
    if (ready > 0 && fds[0].revents != 0) {
      // The agent has gone (or given up on us): the tool goes too.
      kill(-tool, SIGKILL);
      Reap(tool);
      return 1;
    }
  }
  kill(-tool, SIGKILL);  // whatever the tool left behind
  const int status = Reap(tool);
  if (WIFSIGNALED(status)) {
    end.Kind = LaunchSignaled;
    end.Value = WTERMSIG(status);
  } else {
    end.Kind = LaunchExited;
    end.Value = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  }
  WriteAll(channel, &end, sizeof end);
  return end.Kind == LaunchExited ? end.Value : 128 + end.Value;
}
