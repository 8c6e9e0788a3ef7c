/*
 * Tests the instance lock that one process takes for a window class and title, with qxmsg partners
 * as the other processes. Partners started with "lock CLASS TITLE" try the lock only after reading
 * "go" on their input, then print "won" or "lost", and a losing partner exits with code 1. The
 * tests cover the lock file name, one holder refusing another until it releases, a race of several
 * partners with exactly one winner, and a pipe in the lock file's place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "IpcTestSupport.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/MessageFolder.h"

TEST(InstanceLock, FileNameEscapesEverythingButPlainCharacters) {
  struct Case {
    const char* className;
    const char* title;
    const char* name;
  } cases[] = {
      {"TQXIDWIN", "QXIDWIN", "instance-TQXIDWIN-QXIDWIN"},
      {"TQXAgentWin", "KVRT SHELL Agent", "instance-TQXAgentWin-KVRT%20SHELL%20Agent"},
      {"a/b", "..", "instance-a%2Fb-%2E%2E"},
      {"a-b", "c", "instance-a%2Db-c"},  // '-' escaped: "a-b"+"c" differs from "a"+"b-c"
      {"\xC0", "", "instance-%C0-"},
  };
  // Plain characters stay as they are and anything else becomes %XX. '-' is escaped so the
  // separator between class and title cannot be confused, '.' so that ".." cannot name a parent
  // folder, and a high byte such as \xC0 becomes %C0.
  for (const auto& c : cases) EXPECT_EQ(InstanceLockFileName(c.className, c.title), c.name);
}

TEST(InstanceLock, HeldInOneProcessRefusesAnotherUntilReleased) {
  TWatchdog watchdog;
  TInstanceLock lock;
  ASSERT_TRUE(lock.TryAcquire("TLockTest", "held"));
  // The holder asking again gets true instead of being treated as a rival.
  EXPECT_TRUE(lock.TryAcquire("TLockTest", "held"));  // already ours

  {
    // The partner waits for "go", so it tries only after our lock is surely held.
    TPartner other({"lock", "TLockTest", "held"});
    other.Write("go\n");
    ASSERT_TRUE(other.WaitFinished());
    EXPECT_EQ(other.Lines(), std::vector<std::string>{"lost"});
    EXPECT_EQ(other.ExitCode(), 1);
  }
  {
    // The title is part of the lock's name, so a different title is a different lock and is won
    // while ours is held.
    TPartner differentTitle({"lock", "TLockTest", "other"});
    differentTitle.Write("go\n");
    ASSERT_TRUE(differentTitle.WaitLines(1));
    EXPECT_EQ(differentTitle.Lines()[0], "won");
  }
  lock.Release();
  TPartner after({"lock", "TLockTest", "held"});
  after.Write("go\n");
  ASSERT_TRUE(after.WaitLines(1));
  EXPECT_EQ(after.Lines()[0], "won");
  // The partner that won after our release still holds the lock, so now we are the ones refused.
  EXPECT_FALSE(lock.TryAcquire("TLockTest", "held"));
}

TEST(InstanceLock, OfCopiesReleasedAtOnceExactlyOneWins) {
  TWatchdog watchdog;
  constexpr int kCopies = 4;
  for (int round = 0; round < 5; ++round) {
    std::vector<std::unique_ptr<TPartner>> copies;
    for (int i = 0; i < kCopies; ++i)
      copies.push_back(std::make_unique<TPartner>(QStringList{"lock", "TRace", "QXIDWIN"}));
    // Every copy gets "go" before any result is awaited, so their attempts race with each other.
    for (auto& copy : copies) copy->Process().write("go\n");
    for (auto& copy : copies) copy->Process().waitForBytesWritten(kWaitMs);
    int won = 0, lost = 0;
    TPartner* winner = nullptr;
    for (auto& copy : copies) {
      ASSERT_TRUE(copy->WaitLines(1)) << "round " << round;
      if (copy->Lines()[0] == "won") {
        ++won;
        winner = copy.get();
      } else if (copy->Lines()[0] == "lost") {
        ++lost;
      }
    }
    EXPECT_EQ(won, 1) << "round " << round;
    EXPECT_EQ(lost, kCopies - 1) << "round " << round;
    // The lock goes with its holder, however it ends.
    if (winner) winner->Kill();
  }
  // Each round's copies are destroyed at the end of the round and its winner is killed, so a fresh
  // partner winning here shows that no round left the lock taken.
  TPartner last({"lock", "TRace", "QXIDWIN"});
  last.Write("go\n");
  ASSERT_TRUE(last.WaitLines(1));
  EXPECT_EQ(last.Lines()[0], "won");
}

TEST(InstanceLock, ALockFileThatIsNotARegularFileIsRefusedWithoutWaiting) {
  TWatchdog watchdog;
  ASSERT_EQ(MessageFolder(), TestMessageFolder());  // checked before the pipe is there
  const std::string path = TestMessageFolder() + "/" + InstanceLockFileName("TFifoLock", "x");
  // A FIFO at the lock path would block whoever opens it to lock it; the watchdog turns such a
  // block into a failure.
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  TInstanceLock lock;
  EXPECT_FALSE(lock.TryAcquire("TFifoLock", "x"));
  EXPECT_FALSE(lock.Held());
  unlink(path.c_str());  // partners started later would refuse the folder
  // After the pipe is gone the same object acquires the lock, so a refusal leaves it usable.
  EXPECT_TRUE(lock.TryAcquire("TFifoLock", "x"));
}
