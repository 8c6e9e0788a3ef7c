/*
 * Gives the message-transport tests a private folder for sockets and a trace file, a Qt core
 * application, and helpers. These include an event loop that runs until a condition holds, a
 * watchdog that ends a hung test program, and a qxmsg partner process driven through its standard
 * input and output. There are also raw socket helpers, a frame builder, and a window endpoint that
 * records what it receives. The environment's SetUp runs before any test, so every helper reading
 * root sees the folder made there.
 */
#include "IpcTestSupport.h"

#include <linux/sockios.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcessEnvironment>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/os/WindowFrames.h"
#include "platform/os/WindowRegistry.h"
#include "platform/os/WindowSockets.h"

namespace {

// create_directory returns false for a name already taken, so another random number is tried until
// a new folder is made.
std::string MakeTestRoot() {
  std::random_device rd;
  for (;;) {
    const auto path =
        std::filesystem::temp_directory_path() / ("qx-ipc-test-" + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(path, ec)) return path.string();
  }
}

// Set up before any test touches the transport, and kept for the whole run.
struct TIpcEnvironment : testing::Environment {
  void SetUp() override {
    root = MakeTestRoot();
    // The variables are set before any test touches the transport, which reads them.
    setenv("QX_IPC_DIR", (root + "/ipc").c_str(), 1);
    setenv("QX_IPC_TRACE", (root + "/trace").c_str(), 1);
    static int argc = 1;
    static char name[] = "test_ipc";
    static char* argv[] = {name, nullptr};
    app = new QCoreApplication(argc, argv);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::string root;
  QCoreApplication* app = nullptr;
};

// Registered during static initialisation; gtest takes ownership and calls SetUp before the first
// test.
TIpcEnvironment* const g_environment =
    static_cast<TIpcEnvironment*>(testing::AddGlobalTestEnvironment(new TIpcEnvironment));

}  // namespace

std::string TestMessageFolder() { return g_environment->root + "/ipc"; }
std::string TestTracePath() { return g_environment->root + "/trace"; }

std::vector<std::string> TraceLines(std::size_t fromLine) {
  std::ifstream in(TestTracePath());
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t n = 0; std::getline(in, line); ++n)
    if (n >= fromLine) lines.push_back(line);
  return lines;
}

// The condition is checked before each 10 ms slice of event loop, so signals and socket
// notifications are delivered while waiting; a condition already true returns true even with a
// zero timeout.
bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

TWatchdog::TWatchdog(int seconds) {
  // The name is taken now, since the thread may still run after the current test changes.
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()
                               ? testing::UnitTest::GetInstance()->current_test_info()->name()
                               : "?";
  thread_ = std::thread([this, seconds, test] {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups; false means the time ran out with stopped_
    // still unset, and _Exit then ends the program without running destructors.
    if (!stop_.wait_for(lock, std::chrono::seconds(seconds), [this] { return stopped_; })) {
      std::fprintf(stderr, "watchdog: test %s hangs; ending the test program\n", test.c_str());
      std::_Exit(1);
    }
  });
}

TWatchdog::~TWatchdog() {
  {
    // stopped_ is set under the lock before notifying, so the thread cannot miss it between its
    // check and its wait.
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

TPartner::TPartner(const QStringList& args, const QStringList& extraEnv,
                   const std::function<void()>& inChild) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Each entry is NAME=value, split at the first '='.
  for (const QString& entry : extraEnv) {
    const auto eq = entry.indexOf('=');
    env.insert(entry.left(eq), entry.mid(eq + 1));
  }
  process_.setProcessEnvironment(env);
  // The child's stderr goes straight to ours; only stdout is read as lines.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  if (inChild) process_.setChildProcessModifier(inChild);
  process_.start(QStringLiteral(QXMSG_PATH), args);
  if (!process_.waitForStarted(kWaitMs)) ADD_FAILURE() << "qxmsg did not start";
}

TPartner::~TPartner() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(kWaitMs);
  }
}

// Only complete lines are taken, with CR and LF trimmed; a partial line stays in the process
// buffer. Lines accumulate, so indexes stay the same across calls.
const std::vector<std::string>& TPartner::Lines() {
  while (process_.canReadLine()) {
    std::string line = process_.readLine().toStdString();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    lines_.push_back(line);
  }
  return lines_;
}

// Every line except the "ready " announcement.
std::vector<std::string> TPartner::Messages() {
  std::vector<std::string> out;
  for (const auto& line : Lines())
    if (line.rfind("ready ", 0) != 0) out.push_back(line);
  return out;
}

bool TPartner::WaitLines(std::size_t count) {
  return RunEventLoopUntil([&] { return Lines().size() >= count; });
}

HWND TPartner::WaitReady() {
  // The first line must be "ready <handle>"; the decimal number after its six-character prefix is
  // the handle, and 0 means a timeout or some other first line.
  if (!WaitLines(1) || Lines()[0].rfind("ready ", 0) != 0) return 0;
  return std::stoull(Lines()[0].substr(6));
}

bool TPartner::WaitFinished() {
  return RunEventLoopUntil([&] { return process_.state() == QProcess::NotRunning; });
}

void TPartner::Write(const std::string& text) {
  process_.write(text.data(), static_cast<qint64>(text.size()));
  process_.waitForBytesWritten(kWaitMs);
}

void TPartner::CloseInput() { process_.closeWriteChannel(); }

void TPartner::Kill() {
  process_.kill();
  process_.waitForFinished(kWaitMs);
}

// Busy is retried every millisecond until kWaitMs has passed; Gone gives up at once; both failures
// give -1.
int ConnectRaw(HWND window) {
  const std::string path = EndpointSocketPath(TestMessageFolder(), window);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  for (;;) {
    int fd = -1;
    switch (ConnectToSocket(path, fd)) {
      case TConnectResult::Connected: return fd;
      case TConnectResult::Gone: return -1;
      case TConnectResult::Busy:
        if (std::chrono::steady_clock::now() >= deadline) return -1;
        usleep(1000);
        break;
    }
  }
}

// Polls without waiting: hangup or error flags mean the peer closed, and a readable socket whose
// peek returns zero bytes has reached end of stream; pending data means it is still open.
bool ClosedByPeer(int fd) {
  pollfd p{fd, POLLIN | POLLRDHUP, 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) return true;
  char byte;
  return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// WriteSome advances done; while data remains, the loop waits up to kWaitMs for room before trying
// again, and returns false only when WriteSome fails.
bool WriteAllRaw(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (!WriteSome(fd, bytes.data(), bytes.size(), done)) return false;
    if (done == bytes.size()) break;
    pollfd p{fd, POLLOUT, 0};
    poll(&p, 1, kWaitMs);
  }
  return true;
}

// SIOCOUTQ gives the bytes still queued on our side; the data counts as consumed when the queue is
// empty or the peer has closed, and false is returned after kWaitMs.
bool WaitConsumed(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  for (;;) {
    int unread = 0;
    if (ClosedByPeer(fd) || (ioctl(fd, SIOCOUTQ, &unread) == 0 && unread == 0)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    usleep(1000);
  }
}

// Values run from first upwards: first 5 and count 3 give three Post frames with values 5, 6 and
// 7, in 3 * kFrameSize bytes.
std::string PostFrames(HWND target, std::int64_t code, std::int64_t first, int count) {
  std::string bytes;
  char frame[kFrameSize];
  for (int i = 0; i < count; ++i) {
    EncodeFrame(TFrame{TFrameKind::Post, target, 0, WM_USER, code, first + i}, frame);
    bytes.append(frame, kFrameSize);
  }
  return bytes;
}

std::ostream& operator<<(std::ostream& out, const TReceived& r) {
  return out << (r.Sent ? "send " : "post ") << r.Code << " " << r.Value;
}

TRecordingWindow::TRecordingWindow(const std::string& className, const std::string& title) {
  handle_ = RegisterWindowEndpoint(
      className, title, [this](unsigned msg, std::int64_t code, std::int64_t value) {
        // Only WM_USER is recorded, together with whether it arrived by send; a handler in OnCode
        // gives the reply for its code, and any other code gets 0.
        if (msg != WM_USER) return std::int64_t{0};
        Received.push_back({InSendMessage(), code, value});
        const auto it = OnCode.find(code);
        return it == OnCode.end() ? std::int64_t{0} : it->second(value);
      });
}

TRecordingWindow::~TRecordingWindow() { UnregisterWindowEndpoint(handle_); }
