#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/os/MessageFolder.h"
#include "support/TestSupport.h"

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st;
  lstat(path.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

TEST(MessageFolder, AcceptsOnlyAPrivateFolderOfItsOwner) {
  TTempDir temp;
  const std::string good = temp.Native("good");
  ASSERT_EQ(mkdir(good.c_str(), 0700), 0);
  chmod(good.c_str(), 0700);
  const std::string open = temp.Native("open");
  mkdir(open.c_str(), 0700);
  chmod(open.c_str(), 0755);
  const std::string groupOnly = temp.Native("group");
  mkdir(groupOnly.c_str(), 0700);
  chmod(groupOnly.c_str(), 0710);
  const std::string noExec = temp.Native("noexec");
  mkdir(noExec.c_str(), 0700);
  chmod(noExec.c_str(), 0600);
  const std::string link = temp.Native("link");
  ASSERT_EQ(symlink(good.c_str(), link.c_str()), 0);
  const std::string file = temp.Native("file");
  temp.Write("file", "x");
  chmod(file.c_str(), 0700);

  struct Case {
    std::string path;
    uid_t owner;
    bool accepted;
    const char* reason;
  } cases[] = {
      {good, getuid(), true, ""},
      {good, getuid() + 1, false, "belongs to another user"},
      {open, getuid(), false, "mode is not 0700"},
      {groupOnly, getuid(), false, "mode is not 0700"},
      {noExec, getuid(), false, "mode is not 0700"},
      {link, getuid(), false, "is a symbolic link"},
      {file, getuid(), false, "is not a folder"},
      {temp.Native("missing"), getuid(), false, "No such file"},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(CheckMessageFolder(c.path, c.owner, &reason), c.accepted) << c.path;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
  }
}

TEST(MessageFolder, PrepareCreatesAPrivateFolderWhateverTheUmask) {
  TTempDir temp;
  const mode_t old = umask(0277);  // would take the owner's write and search bits
  std::string reason;
  const bool made = PrepareMessageFolder(temp.Native("made"), getuid(), &reason);
  umask(old);
  EXPECT_TRUE(made) << reason;
  EXPECT_EQ(ModeOf(temp.Native("made")), 0700u);
}

TEST(MessageFolder, PrepareNeverLoosensOrFollowsWhatIsThere) {
  TTempDir temp;
  const std::string open = temp.Native("open");
  mkdir(open.c_str(), 0700);
  chmod(open.c_str(), 0777);
  const std::string target = temp.Native("target");
  mkdir(target.c_str(), 0700);
  const std::string link = temp.Native("link");
  symlink(target.c_str(), link.c_str());

  std::string reason;
  EXPECT_FALSE(PrepareMessageFolder(open, getuid(), &reason));
  EXPECT_EQ(ModeOf(open), 0777u);  // refused, not repaired
  EXPECT_FALSE(PrepareMessageFolder(link, getuid(), &reason));
  EXPECT_FALSE(PrepareMessageFolder(temp.Native("no/parent"), getuid(), &reason));
}

TEST(MessageFolder, RefusesAFolderOfAnotherRealUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  TTempDir temp;
  const std::string dir = temp.Native("foreign");
  mkdir(dir.c_str(), 0700);
  ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
  std::string reason;
  EXPECT_FALSE(CheckMessageFolder(dir, getuid(), &reason));
  EXPECT_NE(reason.find("belongs to another user"), std::string::npos) << reason;
}
