#pragma once
// A waited process of ours, started as the leader of a process group of its
// own with the parent-death signal; the group dies with us through the
// watcher (NativeProcess.cpp). The plain wait and the terminal run share it.
#include <sys/types.h>

#include <string>
#include <vector>

struct TExecPlan {
  std::string Executable;
  std::vector<std::string> Arguments;
  std::string WorkingFolder;
  bool NullStdio = false;
};

class TWaitedSpawn {
 public:
  explicit TWaitedSpawn(const TExecPlan& plan);
  // A group still running is killed and reaped.
  ~TWaitedSpawn();
  TWaitedSpawn(const TWaitedSpawn&) = delete;
  TWaitedSpawn& operator=(const TWaitedSpawn&) = delete;

  bool Started() const { return pid_ > 0; }
  int Error() const { return error_; }  // why it never ran
  // Readable once the process has ended; -1 on kernels without one.
  int PidFd() const { return pidFd_; }
  // True once the process has ended (it is not reaped by this).
  bool Ended() const;
  // Waits for the end (handling sent messages), kills what the process
  // left behind (unless told not to) and reaps it: its wait status.
  int Wait(bool endLeftovers = true);
  // Kills the whole group; Wait() then reaps it.
  void Kill() const;
  bool Reaped() const { return reaped_; }

 private:
  pid_t pid_ = 0;
  int error_ = 0;
  int pidFd_ = -1;
  int watcherFd_ = -1;
  bool ownWatcher_ = false;
  pid_t ownWatcherPid_ = 0;
  bool reaped_ = false;
  int status_ = 0;
};
