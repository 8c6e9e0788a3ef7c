// The real process start behind Process.h: fork and exec, with nothing of
// ours handed on (sockets, locks and files are all close-on-exec in the
// child) and exec failures reported back through a pipe. A waited tool and
// everything it starts end with it, and with us.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/os/Process.h"
#include "platform/os/SentMessagePump.h"
#include "platform/os/TerminationSignals.h"
#include "platform/os/Terminal.h"
#include "platform/os/WaitedProcessGroup.h"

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

// The wait status of the process once it has ended.
int WaitHandlingSentMessages(pid_t pid) {
  // A process descriptor turns readable the moment the process ends, so the
  // wait sleeps on it beside the message sockets; kernels without one get
  // growing slices of polling.
  const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int slice = kFirstPumpSliceMs;
  int status = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      status = 0;  // no longer ours
      break;
    }
    if (pidFd >= 0) {
      PumpSentMessages(kPidFdWakeMs, pidFd);
    } else {
      PumpSentMessages(slice);
      slice = slice * 2 < kPumpSliceMs ? slice * 2 : kPumpSliceMs;
    }
  }
  if (pidFd >= 0) close(pidFd);
  return status;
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

// A waited tool runs under a guard: a child of ours that starts the tool as
// the leader of a process group of its own, waits for it and, once it has
// ended or we have gone (however we went: the parent-death signal), kills
// what is left of that group. The guard tells us the tool's start and its
// wait status on a pipe, in these reports.
struct TGuardReport {
  int Kind = 0;
  int Value = 0;
};
constexpr int kReportExecFailed = 1;  // Value: errno
constexpr int kReportStarted = 2;     // Value: the tool's pid and group
constexpr int kReportEnded = 3;       // Value: the tool's wait status

void Report(int fd, int kind, int value) {
  const TGuardReport report{kind, value};
  ssize_t n;
  do {
    n = write(fd, &report, sizeof report);
  } while (n < 0 && errno == EINTR);
}

bool ReadReport(int fd, TGuardReport& report) {
  ssize_t n;
  do {
    n = read(fd, &report, sizeof report);
  } while (n < 0 && errno == EINTR);
  return n == static_cast<ssize_t>(sizeof report);
}

// Only async-signal-safe calls from here on: the guard is a fork of a
// program with threads.
[[noreturn]] void RunGuard(const TPreparedExec& exec, int reportFd, pid_t parent) {
  sigset_t watched;
  sigemptyset(&watched);
  for (const int sig : {SIGCHLD, SIGTERM, SIGINT, SIGHUP}) sigaddset(&watched, sig);
  sigset_t blocked = watched;
  sigaddset(&blocked, SIGPIPE);  // a report to a parent that has gone
  sigprocmask(SIG_SETMASK, &blocked, nullptr);
  signal(SIGCHLD, SIG_DFL);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(0);  // gone before we could hear it

  int execFds[2];
  if (!MakeErrorPipe(execFds)) {
    Report(reportFd, kReportExecFailed, errno);
    _exit(127);
  }
  const pid_t self = getpid();
  // The guard only waits: the tool needs no copy of its memory before the
  // exec, which saves a second copy of a large program's page tables.
  const pid_t tool = vfork();
  if (tool < 0) {
    Report(reportFd, kReportExecFailed, errno);
    _exit(127);
  }
  if (tool == 0) {
    close(execFds[0]);
    close(reportFd);
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != self) _exit(127);  // the guard has gone already
    ExecChild(exec, execFds[1]);
  }
  setpgid(tool, tool);  // either side may come first
  close(execFds[1]);
  int error = 0;
  ssize_t n;
  do {
    n = read(execFds[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  close(execFds[0]);
  if (n != 0) {
    while (waitpid(tool, nullptr, 0) < 0 && errno == EINTR) {
    }
    Report(reportFd, kReportExecFailed, error);
    _exit(127);
  }
  Report(reportFd, kReportStarted, tool);

  for (;;) {
    siginfo_t info;
    const int sig = sigwaitinfo(&watched, &info);
    if (sig < 0) continue;
    if (sig != SIGCHLD) {
      kill(-tool, SIGKILL);
      continue;
    }
    // Looked at without reaping: while the tool is a zombie its group's
    // number cannot be given to anyone else.
    siginfo_t ended{};
    if (waitid(P_PID, static_cast<id_t>(tool), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != tool)
      continue;
    kill(-tool, SIGKILL);  // whatever the tool left behind
    int status = 0;
    while (waitpid(tool, &status, 0) < 0 && errno == EINTR) {
    }
    Report(reportFd, kReportEnded, status);
    _exit(0);
  }
}

TProcessEnd SpawnAndWait(const TExecPlan& plan) {
  const TPreparedExec exec(plan);
  int reportFds[2];
  if (!MakeErrorPipe(reportFds)) return TProcessEnd(false);
  const pid_t parent = getpid();
  const pid_t guard = fork();
  if (guard < 0) {
    close(reportFds[0]);
    close(reportFds[1]);
    return TProcessEnd(false);
  }
  if (guard == 0) {
    close(reportFds[0]);
    RunGuard(exec, reportFds[1], parent);
  }
  close(reportFds[1]);

  TGuardReport report;
  if (!ReadReport(reportFds[0], report) || report.Kind != kReportStarted) {
    close(reportFds[0]);
    ReapBlocking(guard);
    return TProcessEnd(false);
  }
  SetWaitedProcessGroup(report.Value);
  // A close asked for just before the group was known.
  if (TerminationRequested()) EndWaitedProcessGroup();
  const int guardStatus = WaitHandlingSentMessages(guard);
  SetWaitedProcessGroup(0);

  TProcessEnd end(true);
  int status = guardStatus;
  if (ReadReport(reportFds[0], report) && report.Kind == kReportEnded) status = report.Value;
  close(reportFds[0]);
  // A guard killed before its report: the tool died with it.
  if (WIFEXITED(status)) end.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.Signal = WTERMSIG(status);
  return end;
}

}  // namespace

TProcessEnd StartNativeProcess(const TProcessStart& start) {
  TExecPlan plan;
  plan.Executable = start.Executable;
  plan.Arguments = start.Arguments;
  plan.WorkingFolder = start.WorkingFolder;
  plan.NullStdio = start.ShowMode == SW_HIDE;
  if (!start.Wait) return TProcessEnd(SpawnDetached(plan));

  if (start.ShowMode == SW_MINIMIZE) {
    const std::vector<std::string> terminal = TerminalCommandFor(start);
    if (!terminal.empty()) {
      TExecPlan inTerminal = plan;
      inTerminal.Executable = terminal.front();
      inTerminal.Arguments = terminal;
      inTerminal.NullStdio = true;  // the tool writes into the terminal's own
      // The terminal's status stands for the tool's.
      if (const TProcessEnd end = SpawnAndWait(inTerminal); end.Started) return end;
    }
    plan.NullStdio = true;  // no window to show it in: hidden
  }
  return SpawnAndWait(plan);
}
