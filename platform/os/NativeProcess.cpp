// The real process start behind Process.h: fork and exec, with nothing of
// ours handed on (sockets, locks and files are all close-on-exec in the
// child) and exec failures reported back through a pipe. A waited tool and
// everything it starts end with it, and with us.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Process.h"
#include "platform/os/SentMessagePump.h"
#include "platform/os/TerminalRun.h"
#include "platform/os/TerminationSignals.h"
#include "platform/os/WaitedProcessGroup.h"
#include "platform/os/WaitedSpawn.h"

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace {

// The wait looks at the child between slices of handling sent messages:
// short at first, so a tool that ends at once costs next to nothing, then
// growing to a slice that keeps a long tool's wait idle.
constexpr int kFirstPumpSliceMs = 1;
constexpr int kPumpSliceMs = 50;
// With a process descriptor the wait wakes at the end itself; this only
// bounds a sleep that a lost wake-up could make endless.
constexpr int kPidFdWakeMs = 1000;

// The descriptors a child closes or marks: as many as we may hold, within
// reason when there is no limit.
int DescriptorLimit() {
  struct rlimit rl;
  if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY)
    return static_cast<int>(rl.rlim_cur < 65536 ? rl.rlim_cur : 65536);
  return 65536;
}

// Everything the child needs, made before the fork: after it only
// async-signal-safe calls are allowed.
struct TPreparedExec {
  explicit TPreparedExec(const TExecPlan& plan) : Plan(plan) {
    for (const std::string& a : Plan.Arguments) Argv.push_back(const_cast<char*>(a.c_str()));
    if (Argv.empty()) Argv.push_back(const_cast<char*>(Plan.Executable.c_str()));
    Argv.push_back(nullptr);
  }
  const TExecPlan& Plan;
  std::vector<char*> Argv;
  int MaxFd = DescriptorLimit();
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
  // Signals we catch, block or ignore are not the tool's business; our
  // handlers go first, as a vforked child runs on our memory.
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction current;
    if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler != SIG_DFL) {
      struct sigaction byDefault {};
      byDefault.sa_handler = SIG_DFL;
      sigaction(sig, &byDefault, nullptr);
    }
  }
  sigset_t none;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, nullptr);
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

// 0 when the exec went through (the pipe closes without a word), else the
// child's error number.
int ExecError(int readFd) {
  int error = 0;
  ssize_t n;
  do {
    n = read(readFd, &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(readFd);
  if (n == 0) return 0;
  return n == static_cast<ssize_t>(sizeof error) && error != 0 ? error : EIO;
}

bool ExecSucceeded(int readFd) { return ExecError(readFd) == 0; }

void ReapBlocking(pid_t pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Starts a detached program, or one whose start is all that is waited for.
// False when it never ran.
bool SpawnDetached(const TExecPlan& plan) {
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
    // A grandchild of its own session: init reaps it, our session's
    // hang-up does not reach it.
    setsid();
    const pid_t grandchild = fork();
    if (grandchild < 0) FailChild(pipeFds[1]);
    if (grandchild > 0) _exit(0);
    ExecChild(exec, pipeFds[1]);
  }
  close(pipeFds[1]);
  const bool started = ExecSucceeded(pipeFds[0]);
  ReapBlocking(pid);
  return started;
}

// A waited tool is started straight from us (vfork: no copy of our memory)
// as the leader of a process group of its own, with the parent-death
// signal. What it leaves behind is killed when it ends. The group dies with
// us however we go through a watcher: a child of ours that the tool's child
// tells its group before the exec, and that kills the group once its socket
// from us closes (we have gone) while a tool runs. Forking a program of our
// size is the costly part, so one watcher serves every start of a
// TWaitedStarts scope (a compile run); a start outside one has its own.
struct TWatcher {
  pid_t Pid = 0;
  int Fd = -1;  // ours: the group of the tool that runs, 0 once it has ended
};
TWatcher g_watcher;
int g_waitedScopes = 0;

void TellWatcher(int fd, pid_t group) {
  ssize_t n;
  do {
    n = send(fd, &group, sizeof group, MSG_NOSIGNAL);
  } while (n < 0 && errno == EINTR);
}

// Only async-signal-safe calls: the watcher is a fork of a program with
// threads.
[[noreturn]] void RunWatcher(int fd, int maxFd) {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, nullptr);  // it ends on the socket's end alone
  // Our sockets and our instance lock are not the watcher's to keep.
  if (fd != 3 && dup2(fd, 3) < 0) _exit(127);
  if (close_range(4, ~0U, 0) != 0)
    for (int other = 4; other < maxFd; ++other) close(other);
  // Nor is the tools' folder, which a run has entered.
  [[maybe_unused]] const int moved = chdir("/");
  pid_t group = 0;
  for (;;) {
    pid_t next = 0;
    const ssize_t n = read(3, &next, sizeof next);
    if (n == static_cast<ssize_t>(sizeof next)) {
      group = next;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (group > 0) kill(-group, SIGKILL);
    _exit(0);
  }
}

bool StartWatcher(TWatcher& watcher) {
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return false;
  const int maxFd = DescriptorLimit();
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    RunWatcher(fds[1], maxFd);
  }
  close(fds[1]);
  watcher.Pid = pid;
  watcher.Fd = fds[0];
  return true;
}

void EndWatcher(TWatcher& watcher) {
  if (watcher.Fd < 0) return;
  close(watcher.Fd);
  ReapBlocking(watcher.Pid);
  watcher = TWatcher{};
}

// The scope's watcher, started again when it is not there or has gone.
bool ScopeWatcher() {
  if (g_watcher.Fd >= 0 && waitpid(g_watcher.Pid, nullptr, WNOHANG) == 0) return true;
  if (g_watcher.Fd >= 0) {
    close(g_watcher.Fd);
    g_watcher = TWatcher{};
  }
  return StartWatcher(g_watcher);
}

// Between the vfork and the exec: only async-signal-safe calls, on our
// memory and the stack of our waiting thread.
[[noreturn]] void ExecWaitedTool(const TPreparedExec& exec, int errorFd, int watcherFd,
                                 pid_t parent) {
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(127);  // we have gone already
  TellWatcher(watcherFd, getpid());
  ExecChild(exec, errorFd);
}

// Apart from its caller, so that nothing of the caller's frame lives across
// the vfork; the child never returns from here.
__attribute__((noinline)) pid_t VforkTool(const TPreparedExec& exec, int errorFds[2], int watcherFd,
                                          pid_t parent) {
  const pid_t tool = vfork();
  if (tool == 0) {
    close(errorFds[0]);
    ExecWaitedTool(exec, errorFds[1], watcherFd, parent);
  }
  return tool;
}

TProcessEnd SpawnAndWait(const TExecPlan& plan) {
  TWaitedSpawn tool(plan);
  if (!tool.Started()) return TProcessEnd::NotStarted(tool.Error());
  // A close asked for just before the group was known.
  if (TerminationRequested()) tool.Kill();
  const int status = tool.Wait();
  TProcessEnd end(true);
  if (WIFEXITED(status)) end.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.Signal = WTERMSIG(status);
  return end;
}

}  // namespace

TWaitedSpawn::TWaitedSpawn(const TExecPlan& plan) {
  const TPreparedExec exec(plan);
  TWatcher own;
  const bool scoped = g_waitedScopes > 0;
  if (scoped ? !ScopeWatcher() : !StartWatcher(own)) {
    error_ = errno ? errno : EAGAIN;
    return;
  }
  watcherFd_ = scoped ? g_watcher.Fd : own.Fd;
  if (!scoped) {
    ownWatcher_ = true;
    ownWatcherPid_ = own.Pid;
  }
  int execFds[2];
  if (!MakeErrorPipe(execFds)) {
    error_ = errno ? errno : EMFILE;
    return;
  }
  const pid_t parent = getpid();
  // No handler of ours may run in the child, which shares our memory: it
  // unblocks signals only once it has set them back to their defaults.
  sigset_t all, saved;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &saved);
  const pid_t tool = VforkTool(exec, execFds, watcherFd_, parent);
  const int forkError = errno;
  if (tool > 0) {
    setpgid(tool, tool);  // either side may come first
    SetWaitedProcessGroup(tool);
  }
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  close(execFds[1]);
  if (tool < 0) {
    close(execFds[0]);
    error_ = forkError;
    return;
  }
  if (const int error = ExecError(execFds[0]); error != 0) {
    TellWatcher(watcherFd_, 0);
    SetWaitedProcessGroup(0);
    ReapBlocking(tool);
    error_ = error;
    return;
  }
  pid_ = tool;
  // A process descriptor turns readable the moment the process ends, so a
  // wait sleeps on it beside the message sockets.
  pidFd_ = static_cast<int>(syscall(SYS_pidfd_open, tool, 0));
}

TWaitedSpawn::~TWaitedSpawn() {
  if (pid_ > 0 && !reaped_) {
    Kill();
    Wait();
  }
  if (pidFd_ >= 0) close(pidFd_);
  if (ownWatcher_) {
    TWatcher own{ownWatcherPid_, watcherFd_};
    EndWatcher(own);
  }
}

bool TWaitedSpawn::Ended() const {
  if (pid_ <= 0 || reaped_) return true;
  // Looked at without reaping: while the process is a zombie its group's
  // number cannot be given to anyone else.
  for (;;) {
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      return true;  // no longer ours
    }
    return ended.si_pid == pid_;
  }
}

void TWaitedSpawn::Kill() const {
  if (pid_ > 0 && !reaped_) kill(-pid_, SIGKILL);
}

int TWaitedSpawn::Wait(bool endLeftovers) {
  if (pid_ <= 0 || reaped_) return status_;
  // Kernels without a process descriptor get growing slices of polling.
  int slice = kFirstPumpSliceMs;
  while (!Ended()) {
    if (pidFd_ >= 0) {
      PumpSentMessages(kPidFdWakeMs, pidFd_);
    } else {
      PumpSentMessages(slice);
      slice = slice * 2 < kPumpSliceMs ? slice * 2 : kPumpSliceMs;
    }
  }
  if (endLeftovers) kill(-pid_, SIGKILL);  // whatever the process left behind
  TellWatcher(watcherFd_, 0);
  SetWaitedProcessGroup(0);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      status = 0;
      break;
    }
  }
  reaped_ = true;
  status_ = status;
  return status;
}

TWaitedStarts::TWaitedStarts() { ++g_waitedScopes; }

TWaitedStarts::~TWaitedStarts() {
  if (--g_waitedScopes == 0) EndWatcher(g_watcher);
}

TProcessEnd StartNativeProcess(const TProcessStart& start) {
  TExecPlan plan;
  plan.Executable = start.Executable;
  plan.Arguments = start.Arguments;
  plan.WorkingFolder = start.WorkingFolder;
  plan.NullStdio = start.ShowMode == SW_HIDE;
  if (!start.Wait) return TProcessEnd(SpawnDetached(plan));

  if (start.ShowMode == SW_MINIMIZE) {
    if (std::optional<TProcessEnd> end = RunInTerminal(start)) return *end;
    plan.NullStdio = true;  // no window to show it in: hidden
  }
  return SpawnAndWait(plan);
}
