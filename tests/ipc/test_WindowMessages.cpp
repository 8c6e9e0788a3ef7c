// The transport within one process: lookups, handles, messages to the own
// windows, the trace format.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

#include "IpcTestSupport.h"
#include "platform/os/SentMessagePump.h"
#include "platform/os/WindowMessages.h"

namespace {

// Splits a trace line on whitespace, so the comparison does not depend on spacing.
std::vector<std::string> Fields(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

}  // namespace

TEST(WindowMessages, ZeroHandleDoesNothing) {
  // An unchanged line count shows that a zero handle is turned away before anything is traced.
  const auto traced = TraceLines().size();
  EXPECT_EQ(SendMessage(0, WM_USER, 1, 2), 0);
  EXPECT_FALSE(PostMessage(0, WM_USER, 1, 2));
  EXPECT_EQ(TraceLines().size(), traced);
}

TEST(WindowMessages, FindsByClassAndTitleOldestFirst) {
  TRecordingWindow first("TFindTest", "one");
  TRecordingWindow second("TFindTest", "two");
  ASSERT_NE(first.Handle(), 0u);
  ASSERT_NE(second.Handle(), 0u);
  // Without a title, the older of two windows with the same class is returned.
  EXPECT_EQ(FindWindow("TFindTest"), first.Handle());
  EXPECT_EQ(FindWindow("TFindTest", "two"), second.Handle());
  EXPECT_EQ(FindWindow("TFindTest", "three"), 0u);
  // An empty title is matched literally and is not a wildcard; class matching is case sensitive.
  EXPECT_EQ(FindWindow("TFindTest", ""), 0u);
  EXPECT_EQ(FindWindow("tfindtest"), 0u);
  EXPECT_EQ(FindWindow("TNobody"), 0u);

  ASSERT_TRUE(SetWindowEndpointTitle(second.Handle(), "wofmpwome"));
  EXPECT_EQ(FindWindow("TFindTest", "two"), 0u);
  EXPECT_EQ(FindWindow("TFindTest", "wofmpwome"), second.Handle());
  EXPECT_FALSE(SetWindowEndpointTitle(0, "x"));
}

TEST(WindowMessages, TitlesAndClassesCarryAnyBytes) {
  // The quotes, newline, CR and control byte must pass through registration and lookup unchanged.
  const std::string title = "\xCA\xC2\xD0\xD2 \"a\"\nb\r\x01";
  TRecordingWindow window("T\xC0\xFF", title);
  ASSERT_NE(window.Handle(), 0u);
  EXPECT_EQ(FindWindow("T\xC0\xFF", title), window.Handle());
  // A 2000-byte class name is refused with handle 0.
  EXPECT_EQ(RegisterWindowEndpoint(std::string(2000, 'x'), "", nullptr), 0u);
}

TEST(WindowMessages, AGoneWindowIsNotFoundAndItsHandleNeverComesBack) {
  HWND gone = 0;
  {
    TRecordingWindow window("TGoneTest");
    gone = window.Handle();
    ASSERT_EQ(FindWindow("TGoneTest"), gone);
  }
  EXPECT_EQ(FindWindow("TGoneTest"), 0u);
  EXPECT_EQ(SendMessage(gone, WM_USER, 1, 1), 0);
  EXPECT_FALSE(PostMessage(gone, WM_USER, 1, 1));
  TRecordingWindow again("TGoneTest");
  // Handles only grow, so a stale handle can never reach a newer window.
  EXPECT_GT(again.Handle(), gone);
}

TEST(WindowMessages, SendToOwnWindowIsADirectReentrantCall) {
  TRecordingWindow window("TSelfTest");
  const HWND self = window.Handle();
  window.OnCode[10] = [&](std::int64_t value) -> std::int64_t {
    // Handled at once, inside the outer call.
    return value > 0 ? SendMessage(self, WM_USER, 10, value - 1) + 1 : 100;
  };
  // Each level records its message before its handler runs and adds 1 to the answer of the level
  // below it: 0 gives 100, then 101, 102 and 103.
  EXPECT_EQ(SendMessage(self, WM_USER, 10, 3), 103);
  EXPECT_EQ(window.Received,
            (std::vector<TReceived>{Sent(10, 3), Sent(10, 2), Sent(10, 1), Sent(10, 0)}));
}

TEST(WindowMessages, PostToOwnWindowWaitsForTheEventLoopInOrder) {
  TWatchdog watchdog;
  TRecordingWindow window("TSelfPostTest");
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(PostMessage(window.Handle(), WM_USER, 20, i));
  // A send, and waiting for sent messages, leave the posts queued.
  SendMessage(window.Handle(), WM_USER, 21, 0);
  // Waiting for sent messages handles sends only, so the three posts stay queued.
  PumpSentMessages(10);
  EXPECT_EQ(window.Received, std::vector<TReceived>{Sent(21, 0)});
  // The event loop then delivers the posts in the order they were posted.
  ASSERT_TRUE(RunEventLoopUntil([&] { return window.Received.size() == 4; }));
  EXPECT_EQ(window.Received,
            (std::vector<TReceived>{Sent(21, 0), Posted(20, 1), Posted(20, 2), Posted(20, 3)}));
}

TEST(WindowMessages, PostsToAWindowThatGoesAreDropped) {
  TWatchdog watchdog;
  auto window = std::make_unique<TRecordingWindow>("TDropTest");
  TRecordingWindow witness("TDropWitness");
  PostMessage(window->Handle(), WM_USER, 1, 1);
  window.reset();
  // The witness's post was queued after the dropped one, so once the witness has it, the dropped
  // post has been passed over.
  PostMessage(witness.Handle(), WM_USER, 2, 2);
  ASSERT_TRUE(RunEventLoopUntil([&] { return !witness.Received.empty(); }));
  EXPECT_EQ(witness.Received, std::vector<TReceived>{Posted(2, 2)});
}

TEST(WindowMessages, AHandlerThatThrowsAnswersZeroAndReachesTheHook) {
  std::string caught;
  SetWindowMessageExceptionHook([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      caught = ex.what();
    }
  });
  TRecordingWindow window("TThrowTest");
  window.OnCode[1] = [](std::int64_t) -> std::int64_t { throw std::runtime_error("boom"); };
  EXPECT_EQ(SendMessage(window.Handle(), WM_USER, 1, 0), 0);
  EXPECT_EQ(caught, "boom");
  // The hook is cleared so that later tests do not call a lambda whose captures are gone.
  SetWindowMessageExceptionHook(nullptr);
}

TEST(WindowMessages, TraceWritesOneLinePerMessageWithItsDepth) {
  TWatchdog watchdog;
  TRecordingWindow window("TTraceTest");
  const HWND self = window.Handle();
  window.OnCode[53] = [&](std::int64_t) -> std::int64_t {
    // This nested send makes the second trace line have depth 2.
    SendMessage(self, WM_USER, 10, -7);
    return 0;
  };
  const auto from = TraceLines().size();
  SendMessage(self, WM_USER, 53, 5);
  PostMessage(self, WM_USER, 101, 0);
  ASSERT_TRUE(RunEventLoopUntil([&] { return window.Received.size() == 3; }));
  const auto lines = TraceLines(from);
  ASSERT_EQ(lines.size(), 3u);
  const std::string pid = std::to_string(getpid());
  const std::string h = std::to_string(self);
  // The fields are program, pid, direction, kind, code, value, depth, handle and message number;
  // 1024 is WM_USER. The post is handled from the event loop, so its depth is 1.
  EXPECT_EQ(Fields(lines[0]),
            (std::vector<std::string>{"test_ipc", pid, "self", "send", "53", "5", "1", h, "1024"}));
  EXPECT_EQ(Fields(lines[1]), (std::vector<std::string>{"test_ipc", pid, "self", "send", "10", "-7",
                                                        "2", h, "1024"}));
  EXPECT_EQ(Fields(lines[2]), (std::vector<std::string>{"test_ipc", pid, "self", "post", "101", "0",
                                                        "1", h, "1024"}));
}
