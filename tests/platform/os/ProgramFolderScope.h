#pragma once
// A fresh program folder with its dosdevices/ for one test: the program
// folder and the current folder are put back afterwards.
#include <filesystem>
#include <string>

#include "platform/os/Paths.h"
#include "support/TestSupport.h"

class TProgramFolderScope {
 public:
  TProgramFolderScope() : savedCwd_(std::filesystem::current_path()) {
    std::filesystem::create_directories(Temp.Path() / "prog" / "dosdevices");
    SetProgramFolderNative(Temp.Native("prog"));
  }
  ~TProgramFolderScope() {
    SetProgramFolderNative("");
    std::error_code ec;
    std::filesystem::current_path(savedCwd_, ec);
  }
  TProgramFolderScope(const TProgramFolderScope&) = delete;
  TProgramFolderScope& operator=(const TProgramFolderScope&) = delete;

  // dosdevices/<name> -> target (absolute, or relative to dosdevices/).
  void Link(const std::string& name, const std::string& target) const {
    std::filesystem::create_symlink(target, Temp.Path() / "prog" / "dosdevices" / name);
  }
  void MakeDir(const std::string& relative) const {
    std::filesystem::create_directories(Temp.Path() / relative);
  }

  TTempDir Temp;

 private:
  std::filesystem::path savedCwd_;
};
