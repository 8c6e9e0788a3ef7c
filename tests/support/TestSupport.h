#pragma once
// Doubles shared by the tests: scripted boxes that fail the test when a box
// nobody expected is shown, recorded message-window lines, temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/qx_MessageTarget.h"
#include "platform/vcl/ScriptedDialogs.h"

// Installs a scripted dialog service and a message recorder for one test and
// takes them away again.
class TScriptedEnvironment {
 public:
  TScriptedEnvironment();
  ~TScriptedEnvironment();
  TScriptedEnvironment(const TScriptedEnvironment&) = delete;
  TScriptedEnvironment& operator=(const TScriptedEnvironment&) = delete;

  TScriptedDialogs Dialogs;
  TMessageRecorder Messages;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Native path of an entry, as UTF-8 text.
  std::string Native(const std::string& relative = {}) const;
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};
