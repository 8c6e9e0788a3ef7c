#include "platform/os/TerminationSignals.h"

#include <csignal>
#include <initializer_list>

#include "platform/os/WaitedProcessGroup.h"

namespace {

volatile std::sig_atomic_t g_terminationRequested = 0;

void OnTermination(int) {
  g_terminationRequested = 1;
  EndWaitedProcessGroup();
}

}  // namespace

void InstallTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = OnTermination;
  sigemptyset(&action.sa_mask);
  // A wait in poll() must see the signal, not sleep on through it.
  action.sa_flags = 0;
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

bool TerminationRequested() { return g_terminationRequested != 0; }
