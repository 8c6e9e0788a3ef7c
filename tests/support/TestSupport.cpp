/*
 * Sets up per-test doubles: a scripted environment that clears program state and installs scripted
 * dialogs and a message recorder, and a temporary folder with helpers that write and read its
 * entries.
 */
#include "support/TestSupport.h"

#include <fstream>
#include <random>

#include "common/qx_Dialogs.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/Cp1251.h"
#include "support/ChildProcess.h"
#include "support/ProgramState.h"

TScriptedEnvironment::TScriptedEnvironment() {
  // A box the script did not expect fails the test. Its caption and text are converted from CP1251
  // for gtest's output.
  Dialogs.OnUnexpected = [](const TShownBox& box) {
    ADD_FAILURE() << "unexpected box [" << Cp1251ToUtf8(box.Caption) << "] "
                  << Cp1251ToUtf8(box.Text);
  };
  // State left by earlier tests is cleared before the doubles are installed.
  ResetProgramState();
  SetDialogService(&Dialogs);
  SetMessageTarget(&Messages);
}

TScriptedEnvironment::~TScriptedEnvironment() {
  // Scripted answers that were never asked for also fail the test.
  if (Dialogs.AnswersLeft() != 0)
    ADD_FAILURE() << Dialogs.AnswersLeft() << " scripted answers were not used";
  SetDialogService(nullptr);
  SetMessageTarget(nullptr);
  // Cleared again after the doubles are removed, so the next test starts fresh.
  ResetProgramState();
}

TTempDir::TTempDir() {
  std::random_device rd;
  const auto base = std::filesystem::temp_directory_path();
  // Draws random names until create_directory makes a new folder; it returns false for a name that
  // already exists.
  for (;;) {
    path_ = base / ("qx-test-" + std::to_string(rd()));
    std::error_code ec;
    if (std::filesystem::create_directory(path_, ec)) break;
  }
}

TTempDir::~TTempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TTempDir::Native(const std::string& relative) const {
  // An empty relative gives the folder with a trailing slash, e.g. /tmp/qx-test-123/, for callers
  // that join names as text.
  return relative.empty() ? path_.string() + "/" : (path_ / relative).string();
}

void TTempDir::Write(const std::string& relative, const std::string& bytes) const {
  const auto p = path_ / relative;
  // Missing parent folders are made first, so Write("a/b/c", ...) works on a fresh folder.
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TTempDir::Read(const std::string& relative) const {
  return ReadWholeFile(path_ / relative);
}
