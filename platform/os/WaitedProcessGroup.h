#pragma once
// The process group of the tool being waited for (NativeProcess.cpp runs
// each waited tool as the leader of a group of its own, so its children
// end with it).
#include <sys/types.h>

// 0 while no waited tool runs.
void SetWaitedProcessGroup(pid_t group);
// Kills the whole group at once; safe inside a signal handler.
void EndWaitedProcessGroup();
