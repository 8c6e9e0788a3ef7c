#pragma once
// Support of the message-transport tests: a fresh message folder and trace
// file for the whole test program (set before the transport's first use), a
// partner process played by qxmsg, a recording window of our own, bounded
// event-loop waits and a watchdog that fails a test that would hang.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/WindowMessages.h"

// Generous bound of every wait in these tests.
inline constexpr int kWaitMs = 20000;

// The folder and trace file every test of this program shares.
std::string TestMessageFolder();
std::string TestTracePath();
// Lines of the trace file from `fromLine` on.
std::vector<std::string> TraceLines(std::size_t fromLine = 0);

// Runs the Qt event loop (posts and sends are handled) until `done` or the
// bound; returns done().
bool RunEventLoopUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);

// Ends the test program with a message when a test runs far too long, so a
// hang shows up as a failure.
class TWatchdog {
 public:
  explicit TWatchdog(int seconds = 90);
  ~TWatchdog();

 private:
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopped_ = false;
  std::thread thread_;
};

// qxmsg running as a child with the test's folder and trace; inChild runs
// in the child just before qxmsg starts (to lower a limit, say).
class TPartner {
 public:
  explicit TPartner(const QStringList& args, const QStringList& extraEnv = {},
                    const std::function<void()>& inChild = {});
  ~TPartner();
  TPartner(const TPartner&) = delete;
  TPartner& operator=(const TPartner&) = delete;

  // Waits (running the event loop) for "ready HANDLE"; 0 when it never came.
  HWND WaitReady();
  // Waits until the output holds `count` lines.
  bool WaitLines(std::size_t count);
  bool WaitFinished();
  // Output lines so far (reads what has arrived).
  const std::vector<std::string>& Lines();
  // The lines after "ready ...".
  std::vector<std::string> Messages();
  void Write(const std::string& text);
  void CloseInput();
  void Kill();
  qint64 Pid() const { return process_.processId(); }
  int ExitCode() const { return process_.exitCode(); }
  QProcess& Process() { return process_; }

 private:
  QProcess process_;
  std::vector<std::string> lines_;
};

// A peer played by hand over a raw connection to a window of another
// process, bypassing this process's transport.
// -1 when no connection could be made within the bound.
int ConnectRaw(HWND window);
// True once the other end has closed the connection.
bool ClosedByPeer(int fd);
// Blocks until all is written; false when the connection broke.
bool WriteAllRaw(int fd, const std::string& bytes);
// Until the receiver has read everything written, or closed the connection;
// false when neither happened within the bound.
bool WaitConsumed(int fd);
// `count` posts of WM_USER `code` to `target`, with the values first,
// first + 1, ...
std::string PostFrames(HWND target, std::int64_t code, std::int64_t first, int count);

// A window of the test process that records what it handles.
struct TReceived {
  bool Sent = false;
  std::int64_t Code = 0;
  std::int64_t Value = 0;
  bool operator==(const TReceived&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TReceived& r);
inline TReceived Sent(std::int64_t code, std::int64_t value) { return {true, code, value}; }
inline TReceived Posted(std::int64_t code, std::int64_t value) { return {false, code, value}; }

class TRecordingWindow {
 public:
  explicit TRecordingWindow(const std::string& className, const std::string& title = {});
  ~TRecordingWindow();
  TRecordingWindow(const TRecordingWindow&) = delete;
  TRecordingWindow& operator=(const TRecordingWindow&) = delete;

  HWND Handle() const { return handle_; }
  // Runs after the message is recorded; its result answers a send.
  std::map<std::int64_t, std::function<std::int64_t(std::int64_t value)>> OnCode;
  std::vector<TReceived> Received;

 private:
  HWND handle_ = 0;
};
