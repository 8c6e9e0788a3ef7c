#pragma once
// A process id that no process holds now: a child's, once it is reaped
// (what a writer killed earlier leaves in the names of its files).
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

inline std::string EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  if (child < 0 || waitpid(child, nullptr, 0) != child) return "0";
  return std::to_string(child);
}
