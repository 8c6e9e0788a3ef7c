#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "ProcessTestSupport.h"
#include "platform/os/Process.h"
#include "platform/os/WindowMessages.h"
#include "support/EnvScope.h"
#include "support/FakeTool.h"
#include "support/TestSupport.h"

namespace {

// Fails the whole run instead of hanging it when a wait never ends (a send
// that the waiting program does not handle blocks both programs).
class THangGuard {
 public:
  THangGuard()
      : thread_([this] {
          for (int i = 0; i < 600 && !done_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
          if (!done_) {
            std::fprintf(stderr, "the wait for the tool never ended\n");
            std::_Exit(3);
          }
        }) {}
  ~THangGuard() {
    done_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// The partner tool is the message tool: "qxmsg send" ends only once the
// window it sends to has answered.
class ProcessWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Vars.Set("QX_IPC_DIR", MessageFolderForThisProgram());
    Qxmsg = (std::filesystem::path(FakeToolPath()).parent_path() / "qxmsg").string();
    Window = RegisterWindowEndpoint("TQXProcessWaitTest", "",
                                    [this](unsigned, std::int64_t w, std::int64_t l) {
                                      Received.emplace_back(w, l);
                                      return std::int64_t{77};
                                    });
  }
  void TearDown() override { UnregisterWindowEndpoint(Window); }

  TEnvScope Vars;
  std::string Qxmsg;
  HWND Window = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> Received;
};

TEST_F(ProcessWaitTest, TheWaitHandlesMessagesSentToTheWaitingProgram) {
  ASSERT_NE(Window, 0u);
  THangGuard guard;
  EXPECT_TRUE(RunAndWait("\"" + Qxmsg + "\" send TQXProcessWaitTest 53 2", "t", SW_HIDE));
  EXPECT_EQ(Received, (std::vector<std::pair<std::int64_t, std::int64_t>>{{53, 2}}));
}

TEST_F(ProcessWaitTest, PostedMessagesWaitUntilTheRunHasEnded) {
  ASSERT_NE(Window, 0u);
  THangGuard guard;
  EXPECT_TRUE(RunAndWait("\"" + Qxmsg + "\" post TQXProcessWaitTest 2 6", "t", SW_HIDE));
  EXPECT_TRUE(Received.empty());
  // Back in the event loop, the post is handled.
  for (int i = 0; i < 500 && Received.empty(); ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Received, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 6}}));
}

}  // namespace
