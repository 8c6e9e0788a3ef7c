#pragma once
// Helpers of the process tests: waiting for a file that a started program
// writes, copies of the substitute tool.
#include <sys/stat.h>

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/EnvScope.h"
#include "support/TestSupport.h"

// A program started without waiting writes its file some time later. The
// limit only keeps a broken start from hanging the test run.
inline bool WaitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 1500; ++i) {
    if (std::filesystem::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// A copy of the substitute tool under another name, executable.
inline void InstallTool(const std::string& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(to, std::filesystem::perms::owner_all);
}

// The transport settles on its folder once per program, and wants the
// application object to stay.
inline std::string MessageFolderForThisProgram() {
  static TTempDir temp;
  static const std::string folder = [] {
    const std::string f = temp.Native("ipc");
    ::mkdir(f.c_str(), 0700);
    return f;
  }();
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
  }
  return folder;
}
