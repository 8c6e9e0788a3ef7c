// The agent's window tests: a private message folder (so no real shell or
// agent of this user is seen), then the application, then the tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string folder = (std::filesystem::temp_directory_path() / "qx-agent-test-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 2;
  setenv("QX_IPC_DIR", (folder + "/ipc").c_str(), 1);
  unsetenv("QX_IPC_TRACE");
  int rc = 0;
  {
    QApplication app(argc, argv);
    Application->Initialize(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    rc = RUN_ALL_TESTS();
    Application->ResetForTests();
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return rc;
}
