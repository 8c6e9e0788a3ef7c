// The real process start behind Process.h: fork and exec, with nothing of
// ours handed on (sockets, locks and files are all close-on-exec in the
// child) and exec failures reported back through a pipe.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/os/Process.h"
#include "platform/os/SentMessagePump.h"
#include "platform/os/Terminal.h"

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace {

// How long one turn of the wait handles sent messages before it looks at the
// process again.
// The wait looks at the child between slices of handling sent messages:
// short at first, so a tool that ends at once costs next to nothing, then
// growing to a slice that keeps a long tool's wait idle.
constexpr int kFirstPumpSliceMs = 1;
constexpr int kPumpSliceMs = 50;
// With a process descriptor the wait wakes at the end itself; this only
// bounds a sleep that a lost wake-up could make endless.
constexpr int kPidFdWakeMs = 1000;

struct TExecPlan {
  std::string Executable;
  std::vector<std::string> Arguments;
  std::string WorkingFolder;
  bool NullStdio = false;
  bool Detached = false;
};

// Everything the child needs, made before the fork: after it only
// async-signal-safe calls are allowed.
struct TPreparedExec {
  explicit TPreparedExec(const TExecPlan& plan) : Plan(plan) {
    for (const std::string& a : Plan.Arguments) Argv.push_back(const_cast<char*>(a.c_str()));
    if (Argv.empty()) Argv.push_back(const_cast<char*>(Plan.Executable.c_str()));
    Argv.push_back(nullptr);
    struct rlimit rl;
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
      MaxFd = static_cast<int>(rl.rlim_cur < 65536 ? rl.rlim_cur : 65536);
  }
  const TExecPlan& Plan;
  std::vector<char*> Argv;
  int MaxFd = 65536;
};

void MarkEverythingCloseOnExec(int maxFd) {
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  for (int fd = 3; fd < maxFd; ++fd) {
    const int flags = fcntl(fd, F_GETFD);
    if (flags >= 0) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

[[noreturn]] void FailChild(int errorFd) {
  const int error = errno;
  [[maybe_unused]] const ssize_t n = write(errorFd, &error, sizeof error);
  _exit(127);
}

[[noreturn]] void ExecChild(const TPreparedExec& exec, int errorFd) {
  // Signals we block or ignore are not the tool's business.
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
  for (int sig = 1; sig < 32; ++sig) {
    struct sigaction current;
    if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
      signal(sig, SIG_DFL);
  }
  if (exec.Plan.NullStdio) {
    const int null = open("/dev/null", O_RDWR);
    if (null < 0) FailChild(errorFd);
    for (int fd = 0; fd <= 2; ++fd)
      if (dup2(null, fd) < 0) FailChild(errorFd);
    if (null > 2) close(null);
  }
  if (!exec.Plan.WorkingFolder.empty() && chdir(exec.Plan.WorkingFolder.c_str()) != 0)
    FailChild(errorFd);
  MarkEverythingCloseOnExec(exec.MaxFd);
  execv(exec.Plan.Executable.c_str(), exec.Argv.data());
  FailChild(errorFd);
}

// A close-on-exec pipe whose ends stay clear of the standard handles.
bool MakeErrorPipe(int fds[2]) {
  int raw[2];
  if (pipe2(raw, O_CLOEXEC) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    fds[i] = raw[i];
    if (raw[i] <= 2) {
      fds[i] = fcntl(raw[i], F_DUPFD_CLOEXEC, 3);
      close(raw[i]);
    }
  }
  if (fds[0] < 0 || fds[1] < 0) {
    if (fds[0] >= 0) close(fds[0]);
    if (fds[1] >= 0) close(fds[1]);
    return false;
  }
  return true;
}

// True when the exec went through: the pipe closes without a word.
bool ExecSucceeded(int readFd) {
  int error = 0;
  ssize_t n;
  do {
    n = read(readFd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(readFd);
  return n == 0;
}

void ReapBlocking(pid_t pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

void WaitHandlingSentMessages(pid_t pid) {
  // A process descriptor turns readable the moment the process ends, so the
  // wait sleeps on it beside the message sockets; kernels without one get
  // growing slices of polling.
  const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int slice = kFirstPumpSliceMs;
  for (;;) {
    const pid_t r = waitpid(pid, nullptr, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) break;  // ended, or no longer ours
    if (pidFd >= 0) {
      PumpSentMessages(kPidFdWakeMs, pidFd);
    } else {
      PumpSentMessages(slice);
      slice = slice * 2 < kPumpSliceMs ? slice * 2 : kPumpSliceMs;
    }
  }
  if (pidFd >= 0) close(pidFd);
}

// Starts the plan; for a waited start, waits too. False when it never ran.
bool Spawn(const TExecPlan& plan, bool wait) {
  const TPreparedExec exec(plan);
  int pipeFds[2];
  if (!MakeErrorPipe(pipeFds)) return false;

  const pid_t pid = fork();
  if (pid < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (pid == 0) {
    close(pipeFds[0]);
    if (plan.Detached) {
      // A grandchild of its own session: init reaps it, our session's
      // hang-up does not reach it.
      setsid();
      const pid_t grandchild = fork();
      if (grandchild < 0) FailChild(pipeFds[1]);
      if (grandchild > 0) _exit(0);
    }
    ExecChild(exec, pipeFds[1]);
  }

  close(pipeFds[1]);
  const bool started = ExecSucceeded(pipeFds[0]);
  if (plan.Detached || !started) {
    ReapBlocking(pid);
    return started;
  }
  if (wait) WaitHandlingSentMessages(pid);
  return true;
}

}  // namespace

bool StartNativeProcess(const TProcessStart& start) {
  TExecPlan plan;
  plan.Executable = start.Executable;
  plan.Arguments = start.Arguments;
  plan.WorkingFolder = start.WorkingFolder;
  plan.Detached = !start.Wait;
  plan.NullStdio = start.ShowMode == SW_HIDE;

  if (start.Wait && start.ShowMode == SW_MINIMIZE) {
    const std::vector<std::string> terminal = TerminalCommandFor(start);
    if (!terminal.empty()) {
      TExecPlan inTerminal = plan;
      inTerminal.Executable = terminal.front();
      inTerminal.Arguments = terminal;
      inTerminal.NullStdio = true;  // the tool writes into the terminal's own
      if (Spawn(inTerminal, true)) return true;
    }
    plan.NullStdio = true;  // no window to show it in: hidden
  }
  return Spawn(plan, start.Wait);
}
