#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "IpcTestSupport.h"
#include "platform/os/MessageFolder.h"
#include "platform/os/WindowRegistry.h"
#include "support/TestSupport.h"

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
  struct sigaction action {
  }, previous{};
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

// Files that appear in the folder after its check: whatever stands in the
// place of a lock, the counter or a window file, nobody waits on it.
TEST(WindowRegistry, APipeInThePlaceOfItsFilesHangsNoOne) {
  TWatchdog watchdog;
  TTempDir temp;
  const std::string folder = temp.Native("ipc");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  auto pipe = [&](const std::string& name) {
    ASSERT_EQ(mkfifo((folder + "/" + name).c_str(), 0600), 0) << name;
  };

  // A live endpoint whose window file is a pipe, and a pipe for a lock.
  const int held = open((folder + "/9.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  pipe("9.win");
  pipe("5.lock");
  EXPECT_TRUE(ListLiveWindows(folder).empty());
  // Neither was taken for a dead endpoint and removed.
  EXPECT_TRUE(std::filesystem::exists(folder + "/5.lock"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/9.win"));

  pipe("handles");
  EXPECT_EQ(AllocateWindowHandle(folder), 0u);
  close(held);
}

}  // namespace
