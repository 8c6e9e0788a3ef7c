#pragma once
// The single-instance test of a program: an exclusive lock (flock) on a file
// in the per-user message folder (MessageFolder.h), named by the class and
// title of the window the program would otherwise look for. The kernel
// grants it to one process only, so of two copies started at the same
// moment exactly one wins; it is released when the holder ends, however it
// ends.
#include <string>

class TInstanceLock {
 public:
  TInstanceLock() = default;
  ~TInstanceLock();
  TInstanceLock(const TInstanceLock&) = delete;
  TInstanceLock& operator=(const TInstanceLock&) = delete;

  // True when this process now holds the lock (also when it already did);
  // false when another process holds it, the folder cannot be used or the
  // lock file is not a regular file.
  bool TryAcquire(const std::string& className, const std::string& title);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

// The lock file's name: "instance-" + class + "-" + title, with every byte
// outside [A-Za-z0-9_] written as %XX, so any class or title is safe.
std::string InstanceLockFileName(const std::string& className, const std::string& title);
