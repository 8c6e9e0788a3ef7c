// The names of the atomic writes' temporary files: what the writer makes is
// what the clean-up of ended writers' files knows as its own, and nothing else is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/os/TempFileNames.h"
#include "platform/os/WriteTarget.h"
#include "support/EndedProcess.h"
#include "support/TestSupport.h"

namespace {

// Each name made for a target must read back as written by this process, whether the target holds
// a space, a colon, a single letter or 300 letters. It must also stay within 200 characters, so a
// long target's name is shortened rather than copied whole.
TEST(TempFileNames, TheWriterOfATemporaryNameIsItsProcess) {
  const std::string targets[] = {"kvrt shell.ini", "qx_messages.log", "a:b.qxp", "x",
                                 std::string(300, 'n')};
  for (const std::string& target : targets) {
    const std::string temp = TempFileNameFor(target);
    EXPECT_EQ(TempFileWriter(temp), static_cast<long>(getpid())) << temp;
    EXPECT_LE(temp.size(), 160u + 40u);
  }
  // Two calls for the same target must give two different names.
  EXPECT_NE(TempFileNameFor("a"), TempFileNameFor("a"));
}

// Only one exact shape has a writer: a leading dot, a non-empty target name, a dot, three
// dash-separated decimal numbers and a lowercase .tmp. The first number is the writer. Anything
// else gives 0, including a first number too large to hold.
TEST(TempFileNames, OtherNamesHaveNoWriter) {
  const struct {
    const char* Name;
    long Writer;
  } cases[] = {
      {".kvrt shell.ini.4321-17-0.tmp", 4321},
      {".a.b.c.77-0-12.tmp", 77},
      {"kvrt shell.ini.4321-17-0.tmp", 0},  // no leading dot
      {".kvrt shell.ini.4321-17.tmp", 0},   // two numbers
      {".kvrt shell.ini.4321-17-0-1.tmp", 0},
      {".kvrt shell.ini.-17-0.tmp", 0},
      {".kvrt shell.ini.43x1-17-0.tmp", 0},
      {"..4321-17-0.tmp", 0},  // no target's name
      {".4321-17-0.tmp", 0},
      {".kvrt shell.ini.4321-17-0.TMP", 0},
      {".kvrt shell.ini.4321-17-0.tmp.bak", 0},
      {".kvrt shell.ini.12345678901-1-0.tmp", 0},
      {"qx_presets.tmp", 0},
      {".tmp", 0},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TempFileWriter(c.Name), c.Writer) << c.Name;
}

TEST(TempFileNames, OnlyTheRegularFilesOfEndedWritersOfOursAreRemoved) {
  namespace fs = std::filesystem;
  TTempDir dir;
  // The pid of a process that has ended stands for a writer whose files are stale; "0" means none
  // was found, and the test cannot go on.
  const std::string ended = EndedProcessId();
  ASSERT_NE(ended, "0");
  // The parent process is still running, so files naming it must stay.
  const std::string alive = std::to_string(getppid());
  const std::string self = std::to_string(getpid());
  const struct {
    std::string Name;
    bool Removed;
  } cases[] = {
      {".de_x.qxp." + ended + "-2738-0.tmp", true},
      {".kvrt shell.ini." + ended + "-5-12.tmp", true},
      {".de_x.qxp." + alive + "-2738-0.tmp", false},
      {".de_x.qxp." + self + "-2738-0.tmp", false},  // a write of this process under way
      {"de_x.qxp." + ended + "-2738-0.tmp", false},
      {".de_x.qxp." + ended + "-2738.tmp", false},
      {".de_x.qxp." + ended + "-2738-0.tmp~", false},
      {"." + ended + "-2738-0.tmp", false},
      {"notes.tmp", false},
  };
  // Every case is a regular file with the same content, so only the name decides whether it goes.
  for (const auto& c : cases) dir.Write(c.Name, "part");
  // A directory, a symlink and a FIFO carry an ended writer's name too, and all must survive
  // because only regular files are removed.
  const std::string folderName = ".dir." + ended + "-1-0.tmp";
  const std::string linkName = ".link." + ended + "-1-0.tmp";
  const std::string pipeName = ".pipe." + ended + "-1-0.tmp";
  fs::create_directory(dir.Path() / folderName);
  dir.Write("target", "kept");
  fs::create_symlink(dir.Path() / "target", dir.Path() / linkName);
  ASSERT_EQ(mkfifo((dir.Path() / pipeName).c_str(), 0600), 0);

  // Counted as another user's, not even an ended writer's file is touched.
  SetExpectedOwnerUid(static_cast<long long>(geteuid()) + 1);
  // While another user is expected as owner, no file counts as ours, so nothing is removed and the
  // count is 0.
  EXPECT_EQ(RemoveStaleTempFilesNative(dir.Native()), 0);
  SetExpectedOwnerUid(-1);
  for (const auto& c : cases) EXPECT_TRUE(fs::exists(dir.Path() / c.Name)) << c.Name;

  // With -1 set again, exactly the two regular files of the ended writer go, and the returned
  // count says so.
  EXPECT_EQ(RemoveStaleTempFilesNative(dir.Native()), 2);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(dir.Path() / c.Name), !c.Removed) << c.Name;
  EXPECT_TRUE(fs::is_directory(dir.Path() / folderName));
  EXPECT_TRUE(fs::is_symlink(dir.Path() / linkName));
  // The link's target keeps its content, so removal does not follow the symlink.
  EXPECT_EQ(dir.Read("target"), "kept");
  EXPECT_TRUE(fs::is_fifo(dir.Path() / pipeName));
}

}  // namespace
