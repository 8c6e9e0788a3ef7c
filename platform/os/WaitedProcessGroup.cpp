#include "platform/os/WaitedProcessGroup.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<pid_t> g_group{0};
static_assert(std::atomic<pid_t>::is_always_lock_free);

// A program that ends by exit() or a return from main takes its tool along.
void EndAtExit() { EndWaitedProcessGroup(); }

}  // namespace

void SetWaitedProcessGroup(pid_t group) {
  static const bool registered = std::atexit(EndAtExit) == 0;
  (void)registered;
  g_group.store(group);
}

void EndWaitedProcessGroup() {
  const pid_t group = g_group.load();
  if (group > 0) kill(-group, SIGKILL);
}
