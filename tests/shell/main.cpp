// The shell's window tests need the application, and a message folder of
// their own before any window registers itself.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <string>

#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  char folder[] = "/tmp/qx-shell-ipc-XXXXXX";
  if (mkdtemp(folder)) setenv("QX_IPC_DIR", folder, 1);
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  const std::string command = std::string("rm -rf '") + folder + "'";
  if (std::system(command.c_str()) != 0) return result;
  return result;
}
