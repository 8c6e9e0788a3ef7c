#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "IpcTestSupport.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/WindowRegistry.h"

namespace {

std::atomic<int> g_signals{0};
void CountSignal(int) { ++g_signals; }

// The kernel's state letter of one of our threads ('S': asleep in a call).
char ThreadState(long tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? '?' : stat[close + 2];
}

// A handler installed without SA_RESTART (as the shell's SIGTERM one is)
// interrupts the wait for the counter's lock; the handle must still come.
TEST(WindowRegistry, AHandleIsGivenOutThoughASignalInterruptsItsWait) {
  TWatchdog watchdog;
  const std::string folder = MessageFolder();  // made on first use
  ASSERT_EQ(folder, TestMessageFolder());
  struct sigaction action {}, previous{};
  action.sa_handler = CountSignal;
  sigemptyset(&action.sa_mask);
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

  const int holder = open((folder + "/handles").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);

  std::atomic<long> tid{0};
  std::atomic<std::uint64_t> handle{0};
  std::atomic<bool> done{false};
  std::thread allocator([&] {
    tid = syscall(SYS_gettid);
    handle = AllocateWindowHandle(folder);
    done = true;
  });
  const pthread_t thread = allocator.native_handle();
  while (tid == 0 || ThreadState(tid) != 'S') usleep(1000);
  // Interrupt it while it waits, until the signal has surely arrived.
  while (g_signals == 0 && !done) {
    pthread_kill(thread, SIGUSR1);
    usleep(1000);
  }
  flock(holder, LOCK_UN);
  close(holder);
  allocator.join();
  sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_GT(g_signals.load(), 0);
  EXPECT_NE(handle.load(), 0u);
}

}  // namespace
