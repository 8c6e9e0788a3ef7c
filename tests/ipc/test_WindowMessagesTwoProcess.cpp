// The transport between two real processes: this test program and qxmsg
// playing the partner.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "IpcTestSupport.h"
#include "platform/os/PeerCredentials.h"
#include "platform/os/SentMessagePump.h"
#include "platform/os/WindowMessages.h"

namespace {

// "out send 1 10 1" of this process's trace lines from `from` on.
std::vector<std::string> OwnTrace(std::size_t from) {
  const std::string pid = std::to_string(getpid());
  std::vector<std::string> out;
  for (const auto& line : TraceLines(from)) {
    std::istringstream in(line);
    std::string program, linePid, direction, kind, code, value, depth;
    in >> program >> linePid >> direction >> kind >> code >> value >> depth;
    if (linePid == pid)
      out.push_back(direction + " " + kind + " " + code + " " + value + " " + depth);
  }
  return out;
}

}  // namespace

TEST(WindowMessagesTwoProcess, FindSendAndPostReachThePartner) {
  TWatchdog watchdog;
  TPartner partner({"listen", "TPartnerA", "KVRT SHELL Agent", "--on", "51", "reply", "-5"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(FindWindow("TPartnerA"), window);
  EXPECT_EQ(FindWindow("TPartnerA", "KVRT SHELL Agent"), window);
  EXPECT_EQ(FindWindow("TPartnerA", "wofmpwome"), 0u);

  EXPECT_EQ(SendMessage(window, WM_USER, 51, -1), -5);
  EXPECT_TRUE(PostMessage(window, WM_USER, 101, 0));
  EXPECT_EQ(SendMessage(window, WM_USER, 7, 2147483647), 0);
  ASSERT_TRUE(partner.WaitLines(4));
  EXPECT_EQ(partner.Messages(),
            (std::vector<std::string>{"send 51 -1", "post 101 0", "send 7 2147483647"}));
}

TEST(WindowMessagesTwoProcess, SendReturnsOnlyOnceTheHandlerHasReturned) {
  TWatchdog watchdog;
  // The handler's last act is to change its title, after a pause.
  TPartner partner({"listen", "TBlockTest", "busy", "--on", "5", "reply", "77", "--on", "5",
                    "sleep", "300", "--on", "5", "title", "done"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(SendMessage(window, WM_USER, 5, 0), 77);
  EXPECT_EQ(FindWindow("TBlockTest", "done"), window);
}

TEST(WindowMessagesTwoProcess, SendsAnsweredBySendsBackNestToAnyDepth) {
  TWatchdog watchdog;
  TRecordingWindow own("TNestOwn");
  // Depth 1: we send 1; 2: the partner sends 2 back; 3: we send 3 inside
  // that; 4: the partner sends 4 back inside our 3.
  TPartner partner({"listen", "TNestPartner", "--on", "1",     "send", "TNestOwn", "2",
                    "20",     "--on",         "1",    "reply", "11",   "--on",     "3",
                    "send",   "TNestOwn",     "4",    "40",    "--on", "3",        "reply",
                    "33"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  std::int64_t answerOf3 = 0;
  own.OnCode[2] = [&](std::int64_t) -> std::int64_t {
    answerOf3 = SendMessage(window, WM_USER, 3, 30);
    return 22;
  };
  own.OnCode[4] = [](std::int64_t) -> std::int64_t { return 44; };
  const auto from = TraceLines().size();

  EXPECT_EQ(SendMessage(window, WM_USER, 1, 10), 11);
  EXPECT_EQ(answerOf3, 33);
  EXPECT_EQ(own.Received, (std::vector<TReceived>{Sent(2, 20), Sent(4, 40)}));
  ASSERT_TRUE(partner.WaitLines(5));
  EXPECT_EQ(partner.Messages(),
            (std::vector<std::string>{"send 1 10", "send 3 30", "answer 4 44", "answer 2 22"}));
  EXPECT_EQ(OwnTrace(from), (std::vector<std::string>{"out send 1 10 1", "in send 2 20 2",
                                                      "out send 3 30 3", "in send 4 40 4"}));
}

TEST(WindowMessagesTwoProcess, PostsMadeWhileWeWaitInASendComeAfterItInOrder) {
  TWatchdog watchdog;
  TRecordingWindow own("TPostWaitOwn");
  TPartner partner({"listen", "TPostWaitPartner",
                    "--on",   "5",
                    "post",   "TPostWaitOwn",
                    "6",      "1",
                    "--on",   "5",
                    "post",   "TPostWaitOwn",
                    "6",      "2",
                    "--on",   "5",
                    "send",   "TPostWaitOwn",
                    "7",      "0",
                    "--on",   "5",
                    "post",   "TPostWaitOwn",
                    "6",      "3"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);

  SendMessage(window, WM_USER, 5, 0);
  // Only the sent 7 overtook the posts; they wait for the event loop.
  EXPECT_EQ(own.Received, std::vector<TReceived>{Sent(7, 0)});
  PumpSentMessages(50);
  EXPECT_EQ(own.Received, std::vector<TReceived>{Sent(7, 0)});
  ASSERT_TRUE(RunEventLoopUntil([&] { return own.Received.size() == 4; }));
  EXPECT_EQ(own.Received,
            (std::vector<TReceived>{Sent(7, 0), Posted(6, 1), Posted(6, 2), Posted(6, 3)}));
}

TEST(WindowMessagesTwoProcess, EventLoopHandlesSendsAndPostsInTheirOrder) {
  TWatchdog watchdog;
  TRecordingWindow own("TLoopOwn");
  TPartner partner(
      {"listen", "TLoopPartner", "--on", "8", "post", "TLoopOwn", "9",    "1",        "--on", "8",
       "send",   "TLoopOwn",     "9",    "2", "--on", "8",        "post", "TLoopOwn", "9",    "3"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(PostMessage(window, WM_USER, 8, 0));
  ASSERT_TRUE(RunEventLoopUntil([&] { return own.Received.size() == 3; }));
  EXPECT_EQ(own.Received, (std::vector<TReceived>{Posted(9, 1), Sent(9, 2), Posted(9, 3)}));
}

TEST(WindowMessagesTwoProcess, ModalLoopInsideAHandlerHandlesSendsAndPosts) {
  TWatchdog watchdog;
  TRecordingWindow own("TModalOwn");
  TPartner partner({"listen", "TModalPartner", "--on", "8", "post", "TModalOwn", "9", "1", "--on",
                    "8", "send", "TModalOwn", "9", "2"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  std::vector<TReceived> seenInsideModal;
  own.OnCode[100] = [&](std::int64_t) -> std::int64_t {
    // As a message box would: a loop of its own until the partner's two
    // messages have come.
    PostMessage(window, WM_USER, 8, 0);
    QEventLoop modal;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (own.Received.size() >= 3) modal.quit();
    });
    poll.start(5);
    QTimer::singleShot(kWaitMs, &modal, &QEventLoop::quit);
    modal.exec();
    seenInsideModal = own.Received;
    return 0;
  };
  PostMessage(own.Handle(), WM_USER, 100, 0);
  ASSERT_TRUE(RunEventLoopUntil([&] { return !seenInsideModal.empty(); }));
  EXPECT_EQ(seenInsideModal, (std::vector<TReceived>{Posted(100, 0), Posted(9, 1), Sent(9, 2)}));
}

TEST(WindowMessagesTwoProcess, SendToAGoneWindowReturnsAtOnce) {
  TWatchdog watchdog;
  struct Case {
    const char* how;
    bool killProcess;
  } cases[] = {{"process killed", true}, {"window closed, process alive", false}};
  for (const auto& c : cases) {
    TPartner partner({"listen", "TGonePartner", "--on", "1", "close"});
    const HWND window = partner.WaitReady();
    ASSERT_NE(window, 0u) << c.how;
    if (c.killProcess) {
      partner.Kill();
    } else {
      ASSERT_TRUE(PostMessage(window, WM_USER, 1, 0));
      ASSERT_TRUE(RunEventLoopUntil([&] { return FindWindow("TGonePartner") == 0; })) << c.how;
    }
    EXPECT_EQ(SendMessage(window, WM_USER, 2, 0), 0) << c.how;
    EXPECT_FALSE(PostMessage(window, WM_USER, 3, 0)) << c.how;
    EXPECT_EQ(FindWindow("TGonePartner"), 0u) << c.how;
    if (!c.killProcess) {
      ASSERT_TRUE(partner.WaitLines(2)) << c.how;
    }
    const std::vector<std::string> expected =
        c.killProcess ? std::vector<std::string>{} : std::vector<std::string>{"post 1 0"};
    EXPECT_EQ(partner.Messages(), expected) << c.how;
  }
}

TEST(WindowMessagesTwoProcess, WaitingForSentMessagesHandlesSendsOnlyAsAToolRunWould) {
  TWatchdog watchdog;
  TRecordingWindow own("TPumpOwn");
  TPartner partner({"listen", "TPumpPartner", "--on", "8", "post", "TPumpOwn", "9", "1", "--on",
                    "8", "send", "TPumpOwn", "9", "2"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  ASSERT_TRUE(PostMessage(window, WM_USER, 8, 0));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (own.Received.empty() && std::chrono::steady_clock::now() < deadline) PumpSentMessages(50);
  EXPECT_EQ(own.Received, std::vector<TReceived>{Sent(9, 2)});
  ASSERT_TRUE(partner.WaitLines(3));
  EXPECT_EQ(partner.Messages(), (std::vector<std::string>{"post 8 0", "answer 9 0"}));
  ASSERT_TRUE(RunEventLoopUntil([&] { return own.Received.size() == 2; }));
  EXPECT_EQ(own.Received.back(), Posted(9, 1));
}

TEST(WindowMessagesTwoProcess, AWindowThatClosesInsideASendStillAnswersIt) {
  TWatchdog watchdog;
  TPartner partner(
      {"listen", "TClosingPartner", "--on", "105", "close", "--on", "105", "reply", "5"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(SendMessage(window, WM_USER, 105, 0), 5);
  EXPECT_EQ(FindWindow("TClosingPartner"), 0u);
  EXPECT_EQ(SendMessage(window, WM_USER, 104, 0), 0);
  EXPECT_FALSE(PostMessage(window, WM_USER, 104, 0));
  ASSERT_TRUE(partner.WaitLines(2));
  EXPECT_EQ(partner.Messages(), std::vector<std::string>{"send 105 0"});
}

TEST(WindowMessagesTwoProcess, SendReturnsWhenTheReceiverDiesWhileHandlingIt) {
  TWatchdog watchdog;
  TPartner partner({"listen", "TDiePartner", "--on", "1", "sleep", "600000"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  const pid_t pid = static_cast<pid_t>(partner.Pid());
  std::thread killer([pid] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGKILL);
  });
  EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 0);
  killer.join();
  ASSERT_TRUE(partner.WaitFinished());  // its files are all closed now
  EXPECT_EQ(FindWindow("TDiePartner"), 0u);
}

TEST(WindowMessagesTwoProcess, WindowsOfAnotherUserAreRefusedBothWays) {
  TWatchdog watchdog;
  TRecordingWindow own("TForeignOwn");
  TPartner listener({"listen", "TForeignPartner"});
  const HWND partnerWindow = listener.WaitReady();
  ASSERT_NE(partnerWindow, 0u);

  // Every real peer now looks like another user's.
  SetExpectedPeerUid(static_cast<long long>(getuid()) + 1);
  EXPECT_EQ(SendMessage(partnerWindow, WM_USER, 1, 1), 0);
  EXPECT_FALSE(PostMessage(partnerWindow, WM_USER, 2, 2));
  TPartner sender({"send", "TForeignOwn", "3", "3"});
  ASSERT_TRUE(RunEventLoopUntil([&] { return sender.Process().state() == QProcess::NotRunning; }));
  PumpSentMessages(50);
  RunEventLoopUntil([] { return false; }, 100);
  SetExpectedPeerUid(-1);

  EXPECT_TRUE(own.Received.empty());
  EXPECT_EQ(sender.Lines(), std::vector<std::string>{"0"});  // its send came back unanswered
  EXPECT_TRUE(listener.Messages().empty());
  // Our own user again: both ways work.
  EXPECT_TRUE(PostMessage(partnerWindow, WM_USER, 4, 4));
  ASSERT_TRUE(listener.WaitLines(2));
  EXPECT_EQ(listener.Messages(), std::vector<std::string>{"post 4 4"});
}

TEST(WindowMessagesTwoProcess, ARefusedMessageFolderPublishesAndFindsNothing) {
  TWatchdog watchdog;
  const std::string base = TestMessageFolder() + "-refused";
  mkdir(base.c_str(), 0700);
  const std::string open = base + "/open";
  mkdir(open.c_str(), 0700);
  chmod(open.c_str(), 0755);
  const std::string target = base + "/target";
  mkdir(target.c_str(), 0700);
  const std::string link = base + "/link";
  symlink(target.c_str(), link.c_str());
  // A pipe in the place of a lock file would hang the first lookup.
  const std::string piped = base + "/piped";
  mkdir(piped.c_str(), 0700);
  chmod(piped.c_str(), 0700);
  mkfifo((piped + "/5.lock").c_str(), 0600);
  for (const std::string& folder : {open, link, piped}) {
    const QStringList env{QString::fromStdString("QX_IPC_DIR=" + folder)};
    TPartner listener({"listen", "TRefused"}, env);
    ASSERT_TRUE(listener.WaitFinished()) << folder;
    EXPECT_EQ(listener.ExitCode(), 1) << folder;
    TPartner finder({"find", "TRefused"}, env);
    ASSERT_TRUE(finder.WaitFinished()) << folder;
    EXPECT_EQ(finder.ExitCode(), 1) << folder;
  }
  // Nothing was written into the refused folders.
  EXPECT_TRUE(std::filesystem::is_empty(open));
  EXPECT_TRUE(std::filesystem::is_empty(target));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(piped), {}), 1);
}

// A pipe that turns up as a lock file while the programs run: lookups pass
// it by and still find the live windows.
TEST(WindowMessagesTwoProcess, APipeThatAppearsAsALockFileHangsNoLookup) {
  TWatchdog watchdog;
  TPartner partner({"listen", "TPipePartner", "--on", "1", "send", "TPipeOwn", "2", "0"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  TRecordingWindow own("TPipeOwn");
  const std::string pipe = TestMessageFolder() + "/" + std::to_string(window + 1000) + ".lock";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(FindWindow("TPipePartner"), window);
  // The partner looks our window up inside its handler.
  EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 0);
  EXPECT_EQ(own.Received, std::vector<TReceived>{Sent(2, 0)});
  unlink(pipe.c_str());
}

namespace {

// Runs `qxmsg send CLASS CODE VALUE` until it prints `answer` (a peer turned
// away prints 0); false when it never did within the bound.
bool SendsUntilAnswered(const std::string& className, std::int64_t code, std::int64_t answer) {
  return RunEventLoopUntil([&] {
    TPartner sender({"send", QString::fromStdString(className), QString::number(code), "0"});
    return sender.WaitFinished() &&
           sender.Lines() == std::vector<std::string>{std::to_string(answer)};
  });
}

std::size_t CountClosed(const std::vector<int>& fds) {
  return static_cast<std::size_t>(std::count_if(fds.begin(), fds.end(), ClosedByPeer));
}

}  // namespace

// Connections beyond the cap are closed at once; the ones a receiver keeps,
// ours among them, go on working, and once the crowd has gone new peers get
// in again.
TEST(WindowMessagesTwoProcess, ConnectionsBeyondTheCapAreClosedAtOnce) {
  TWatchdog watchdog;
  TPartner partner({"listen", "TCapPartner", "--on", "1", "reply", "11"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  ASSERT_EQ(SendMessage(window, WM_USER, 1, 0), 11);  // our own connection, kept

  const std::size_t flood = 2 * kMaxPeerConnections;
  std::vector<int> fds;
  for (std::size_t i = 0; i < flood; ++i) {
    fds.push_back(ConnectRaw(window));
    ASSERT_GE(fds.back(), 0) << i;
  }
  const std::size_t beyond = flood - (kMaxPeerConnections - 1);
  ASSERT_TRUE(RunEventLoopUntil([&] { return CountClosed(fds) >= beyond; })) << CountClosed(fds);
  EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 11);
  EXPECT_EQ(CountClosed(fds), beyond);
  // A newcomer while the receiver is full: turned away, its send unanswered.
  TPartner newcomer({"send", "TCapPartner", "1", "0"});
  ASSERT_TRUE(newcomer.WaitFinished());
  EXPECT_EQ(newcomer.Lines(), std::vector<std::string>{"0"});

  for (int fd : fds) close(fd);
  EXPECT_TRUE(SendsUntilAnswered("TCapPartner", 1, 11));
}

// A receiver without a descriptor left ends the connections it cannot take
// instead of leaving them waiting (a listening socket left readable would
// wake its event loop without pause), and stays reachable.
TEST(WindowMessagesTwoProcess, AReceiverOutOfDescriptorsTurnsNewConnectionsAway) {
  TWatchdog watchdog;
  constexpr rlim_t kDescriptors = 32;
  TPartner partner({"listen", "TFdPartner", "--on", "1", "reply", "11"}, {}, [] {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = kDescriptors;
    setrlimit(RLIMIT_NOFILE, &limit);
  });
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);
  ASSERT_EQ(SendMessage(window, WM_USER, 1, 0), 11);

  const std::size_t flood = 3 * kDescriptors;
  std::vector<int> fds;
  for (std::size_t i = 0; i < flood; ++i) {
    fds.push_back(ConnectRaw(window));
    ASSERT_GE(fds.back(), 0) << i;
  }
  ASSERT_TRUE(RunEventLoopUntil([&] { return CountClosed(fds) >= flood - kDescriptors; }))
      << CountClosed(fds);
  EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 11);

  for (int fd : fds) close(fd);
  EXPECT_TRUE(SendsUntilAnswered("TFdPartner", 1, 11));
}

// Posts of many connections that pile up while the receiver waits in a send
// share one cap: the connection whose post goes past it is cut off, the
// posts taken before stay, each connection's in its order.
TEST(WindowMessagesTwoProcess, PostsOfAllConnectionsShareOneCapWhileTheReceiverWaits) {
  TWatchdog watchdog(180);
  TRecordingWindow own("TQueueOwn");
  TPartner partner({"listen", "TQueuePartner", "--on", "1", "send", "TQueueOwn", "2", "0"});
  const HWND window = partner.WaitReady();
  ASSERT_NE(window, 0u);

  constexpr int kFlooders = 40;
  constexpr int kPostsEach = 1000;  // 40000 in all, each connection far below the cap
  static_assert(kFlooders * kPostsEach > 2 * static_cast<int>(kMaxQueuedPosts));
  std::vector<int> fds;
  int cutOff = 0;
  own.OnCode[2] = [&](std::int64_t) -> std::int64_t {
    // The partner waits in its send to us until every post is in its hands.
    for (int i = 0; i < kFlooders; ++i) fds.push_back(ConnectRaw(window));
    std::vector<std::thread> writers;
    std::atomic<int> broken{0};
    for (int i = 0; i < kFlooders; ++i)
      writers.emplace_back([&, i] {
        if (fds[i] < 0 || !WriteAllRaw(fds[i], PostFrames(window, 7, i * 100000, kPostsEach)) ||
            !WaitConsumed(fds[i]) || ClosedByPeer(fds[i]))
          ++broken;
      });
    for (auto& writer : writers) writer.join();
    cutOff = broken;
    return 0;
  };
  ASSERT_TRUE(PostMessage(window, WM_USER, 1, 0));
  ASSERT_TRUE(RunEventLoopUntil([&] {
    const auto& lines = partner.Lines();
    return std::find(lines.begin(), lines.end(), "answer 2 0") != lines.end();
  }));
  // Its send is over, so it reads nothing more before its queue is empty: a
  // post of ours now comes behind everything taken.
  ASSERT_TRUE(PostMessage(window, WM_USER, 9, 0));
  ASSERT_TRUE(RunEventLoopUntil([&] {
    const auto& lines = partner.Lines();
    return !lines.empty() && lines.back() == "post 9 0";
  }));
  for (int fd : fds) close(fd);

  std::vector<std::vector<std::int64_t>> perConnection(kFlooders);
  std::size_t posts = 0;
  for (const std::string& line : partner.Messages()) {
    if (line.rfind("post 7 ", 0) != 0) continue;
    const std::int64_t value = std::stoll(line.substr(7));
    perConnection[value / 100000].push_back(value % 100000);
    ++posts;
  }
  EXPECT_LE(posts, kMaxQueuedPosts);
  EXPECT_GT(posts, 0u);
  EXPECT_GT(cutOff, 0);
  for (const auto& values : perConnection)
    for (std::size_t k = 0; k < values.size(); ++k)
      ASSERT_EQ(values[k], static_cast<std::int64_t>(k));
}
