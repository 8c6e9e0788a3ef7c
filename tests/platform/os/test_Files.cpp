/*
 * Tests the file layer that reads, writes, copies, deletes and compares files named by
 * Windows-style paths. Each test runs against a fresh TProgramFolderScope whose c/ folder is
 * linked as drive C:. Fixtures are written with direct filesystem calls, then the functions under
 * test are called with drive paths, and the bytes, modes, links and folder listings left on disk
 * are checked. Failures are checked by the exact Message() of the thrown EFOpenError or
 * EFCreateError, which joins the path as given with the system's error text. PlantedLinksTest adds
 * a folder anyone may write and sets the expected owner uid, so that links count as another
 * user's.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

#include "ProgramFolderScope.h"
#include "platform/os/Files.h"
#include "platform/os/WriteTarget.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "support/EndedProcess.h"

namespace fs = std::filesystem;

namespace {

// Drive C: is the folder c/ of the temporary folder.
class FilesTest : public ::testing::Test {
 protected:
  // c/sub is made before the link, so the tests have a subfolder to write into besides the drive
  // root.
  void SetUp() override {
    Env.MakeDir("c/sub");
    Env.Link("c:", Env.Temp.Native("c"));
  }
  // These helpers reach the same files as drive C: but through the temporary folder, so each check
  // looks at the disk without going through the code under test.
  std::string Native(const std::string& relative) const { return Env.Temp.Native("c/" + relative); }
  std::string Read(const std::string& relative) const { return Env.Temp.Read("c/" + relative); }
  void Write(const std::string& relative, const std::string& bytes) const {
    Env.Temp.Write("c/" + relative, bytes);
  }
  // Everything in a folder, so a stray temporary file shows.
  std::vector<std::string> Entries(const std::string& relative = {}) const {
    // Names are sorted so a comparison with a fixed vector does not depend on directory order. Any
    // leftover temporary file adds a name and fails the comparison.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Env.Temp.Path() / "c" / relative))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static fs::perms Mode(const std::string& native) {
    // Masking drops the file-type bits and keeps the permission, setuid, setgid and sticky bits,
    // so a result compares directly with a value such as fs::perms(0754).
    return fs::status(native).permissions() & fs::perms::mask;
  }

  // Constructed before SetUp and destroyed after the test, so the program folder and the current
  // folder are put back even when a test fails.
  TProgramFolderScope Env;
};

// 300 rounds of all 256 byte values gives 76,800 bytes, with NUL, CR, LF and 0xFF among them, so
// any byte translation or truncation changes the result.
std::string AllBytes() {
  std::string all;
  for (int round = 0; round < 300; ++round)
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  return all;
}

// Takes its argument by value and returns a sorted copy, so expectations can be written in any
// order and still match Entries().
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Only an exception of type E is caught; any other type leaves the lambda and fails the test. A
// call that throws nothing gives "(nothing raised)", which matches no expected message.
template <class E, class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.Message();
  }
  return "(nothing raised)";
}

TEST_F(FilesTest, ReadsEveryByteAsItStands) {
  Write("data.bin", AllBytes());
  Write("empty.txt", "");
  Write("Карта.map", "\r\n\x80\xFF");
  EXPECT_EQ(ReadFileBytes("C:\\data.bin"), AllBytes());
  // The upper-case name reaches data.bin only because names are looked up without regard to case.
  EXPECT_EQ(ReadFileBytes("c:\\DATA.BIN"), AllBytes());
  EXPECT_EQ(ReadFileBytes("C:\\empty.txt"), "");
  // The _cp literal gives the CP1251 form of the name that the functions take, while the file on
  // disk carries the UTF-8 name written above.
  EXPECT_EQ(ReadFileBytes("C:\\КАРТА.MAP"_cp), "\r\n\x80\xFF");
}

TEST_F(FilesTest, ReadFailuresNameTheFileAndTheReason) {
  EXPECT_EQ(MessageOf<EFOpenError>([] { ReadFileBytes("C:\\nope.txt"); }),
            "Cannot open file \"C:\\nope.txt\". No such file or directory");
  EXPECT_EQ(MessageOf<EFOpenError>([] { ReadFileBytes("C:\\sub"); }),
            "Cannot open file \"C:\\sub\". Is a directory");
  // The message keeps the path in the CP1251 form it was given, so the expectation is also a _cp
  // literal.
  EXPECT_EQ(MessageOf<EFOpenError>([] { ReadFileBytes("C:\\нет\\карта.map"_cp); }),
            "Cannot open file \"C:\\нет\\карта.map\". No such file or directory"_cp);
}

TEST_F(FilesTest, AtomicWriteCreatesAndReplacesWhole) {
  WriteFileAtomic("C:\\sub\\new.txt", AllBytes());
  EXPECT_EQ(Read("sub/new.txt"), AllBytes());
  // A shorter write after a 76,800-byte one must leave exactly "short", with no tail of the old
  // content.
  WriteFileAtomic("C:\\SUB\\NEW.TXT", "short");
  EXPECT_EQ(Read("sub/new.txt"), "short");
  WriteFileAtomic("C:\\sub\\new.txt", "");
  EXPECT_EQ(Read("sub/new.txt"), "");
  WriteFileAtomic("C:\\Новый.cfg"_cp, "x");
  EXPECT_EQ(Read("Новый.cfg"), "x");
  // Only the target file remains in sub, so no temporary file outlived the writes.
  EXPECT_EQ(Entries("sub"), std::vector<std::string>{"new.txt"});
}

TEST_F(FilesTest, AtomicWriteKeepsTheModeAndTheLink) {
  Write("tool.sh", "old");
  // The new file takes the place of the old one, so the old mode 0754 must be carried over to it.
  fs::permissions(Native("tool.sh"), fs::perms(0754));
  WriteFileAtomic("C:\\tool.sh", "new");
  EXPECT_EQ(Read("tool.sh"), "new");
  EXPECT_EQ(Mode(Native("tool.sh")), fs::perms(0754));

  // umask has no read-only form: it is set once to learn the current mask and then set back.
  const mode_t mask = umask(022);
  umask(mask);
  WriteFileAtomic("C:\\fresh.txt", "x");
  // A file made fresh gets 0666 less the umask; with a mask of 022 that is 0644.
  EXPECT_EQ(Mode(Native("fresh.txt")), fs::perms(0666 & ~mask));

  Write("sub/target.txt", "old");
  fs::create_symlink(Native("sub/target.txt"), Native("link.txt"));
  // Writing through a link changes the file the link names, and the link itself stays a link.
  WriteFileAtomic("C:\\link.txt", "through the link");
  EXPECT_TRUE(fs::is_symlink(Native("link.txt")));
  EXPECT_EQ(Read("sub/target.txt"), "through the link");
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  Write("sub/keep.txt", "old");
  struct Case {
    std::string name, reason;
  } cases[] = {
      {"C:\\sub", "Is a directory"},
      {"C:\\sub\\", "Is a directory"},
      {"C:\\missing\\file.txt", "No such file or directory"},
      {"C:\\sub\\keep.txt\\x", "Not a directory"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomic(c.name, "new"); }),
              "Cannot create file \"" + c.name + "\". " + c.reason);
  }
  EXPECT_EQ(Read("sub/keep.txt"), "old");
  EXPECT_EQ(Entries("sub"), std::vector<std::string>{"keep.txt"});
  // Nothing new is left in sub or in the drive root, so each failed attempt also removed its
  // temporary file.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"sub"}));
}

TEST_F(FilesTest, LinksAreFollowedToTheFileTheyNameAndKept) {
  Write("sub/real.txt", "old");
  // Relative link targets are read from the link's own folder, c/, and chain.lnk goes through two
  // links before it reaches real.txt.
  fs::create_symlink("sub/real.txt", Native("relative.lnk"));
  fs::create_symlink("relative.lnk", Native("chain.lnk"));
  fs::create_symlink("sub/later.txt", Native("dangling.lnk"));

  WriteFileAtomic("C:\\chain.lnk", "through two links");
  EXPECT_EQ(Read("sub/real.txt"), "through two links");
  // A link to a name not there yet makes the file it names.
  WriteFileAtomic("C:\\dangling.lnk", "made");
  EXPECT_EQ(Read("sub/later.txt"), "made");

  for (const char* link : {"relative.lnk", "chain.lnk", "dangling.lnk"})
    EXPECT_TRUE(fs::is_symlink(Native(link))) << link;
  // later.txt exists only because the dangling link was followed to its target, and no temporary
  // file stayed beside the two files.
  EXPECT_EQ(Entries("sub"), (std::vector<std::string>{"later.txt", "real.txt"}));
}

// A rename would put a new regular file in place of whatever the name is;
// only a regular file a plain write could change may be replaced.
TEST_F(FilesTest, WhatIsNoWritableRegularFileIsNeverReplaced) {
  ASSERT_EQ(mkfifo(Native("sub/pipe").c_str(), 0666), 0);
  // Making a device node needs privilege, so the device cases run only when mknod succeeds here.
  const bool haveDevice = mknod(Native("sub/null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  Write("sub/locked.txt", "read only");
  fs::permissions(Native("sub/locked.txt"), fs::perms(0444));
  fs::create_symlink("sub/pipe", Native("pipe.lnk"));
  fs::create_symlink("pipe.lnk", Native("pipe2.lnk"));
  fs::create_symlink("sub/null", Native("device.lnk"));
  fs::create_symlink("sub", Native("folder.lnk"));
  fs::create_symlink("sub/locked.txt", Native("locked.lnk"));
  // A link that names itself cannot be resolved and gives "Too many levels of symbolic links".
  fs::create_symlink("loop.lnk", Native("loop.lnk"));

  struct Case {
    std::string name, reason;
  } cases[] = {
      {"C:\\sub\\pipe", "Operation not permitted"},
      {"C:\\pipe.lnk", "Operation not permitted"},
      {"C:\\pipe2.lnk", "Operation not permitted"},
      {"C:\\folder.lnk", "Is a directory"},
      {"C:\\sub\\locked.txt", "Permission denied"},
      {"C:\\locked.lnk", "Permission denied"},
      {"C:\\loop.lnk", "Too many levels of symbolic links"},
  };
  // Every case must fail with its own reason, whether the name is reached directly or through one
  // or two links.
  for (const auto& c : cases)
    EXPECT_EQ(MessageOf<EFCreateError>([&] { WriteFileAtomic(c.name, "new"); }),
              "Cannot create file \"" + c.name + "\". " + c.reason);
  if (haveDevice) {
    EXPECT_EQ(MessageOf<EFCreateError>([] { WriteFileAtomic("C:\\device.lnk", "new"); }),
              "Cannot create file \"C:\\device.lnk\". Operation not permitted");
  } else {
    std::cerr << "no device node made (not the superuser): device case not run\n";
  }

  // Copies meet the same rule.
  Write("source.txt", "copied");
  // With overwrite allowed the copy would replace the target, and it is still refused for a pipe
  // or a read-only file.
  EXPECT_FALSE(CopyFile("C:\\source.txt", "C:\\pipe.lnk", false));
  EXPECT_FALSE(CopyFile("C:\\source.txt", "C:\\locked.lnk", false));

  // After the refusals, each odd node still has its type and each link is still a link.
  EXPECT_TRUE(fs::is_fifo(Native("sub/pipe")));
  if (haveDevice) {
    EXPECT_TRUE(fs::is_character_file(Native("sub/null")));
  }
  EXPECT_EQ(Read("sub/locked.txt"), "read only");
  EXPECT_EQ(Mode(Native("sub/locked.txt")), fs::perms(0444));
  for (const char* link :
       {"pipe.lnk", "pipe2.lnk", "device.lnk", "folder.lnk", "locked.lnk", "loop.lnk"})
    EXPECT_TRUE(fs::is_symlink(Native(link))) << link;
  std::vector<std::string> inSub{"locked.txt", "pipe"};
  // "null" goes at index 1 to keep the list sorted: "locked.txt" < "null" < "pipe".
  if (haveDevice) inSub.insert(inSub.begin() + 1, "null");
  EXPECT_EQ(Entries("sub"), inSub);
}

// A write that fails half-way (the file size limit holds for root too).
TEST_F(FilesTest, AWriteFailingMidwayLeavesTheOldFile) {
  Write("keep.cfg", "old settings");
  rlimit saved{};
  // The soft file-size limit is lowered to 4096 bytes and SIGXFSZ is ignored. A write past the
  // limit then fails with EFBIG instead of ending the process.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

  const std::string message =
      MessageOf<EFCreateError>([] { WriteFileAtomic("C:\\keep.cfg", std::string(100000, 'x')); });

  // The limit and the handler are put back before any expectation runs. A failed check then cannot
  // leave the rest of the run under the small limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(message, "Cannot create file \"C:\\keep.cfg\". File too large");
  EXPECT_EQ(Read("keep.cfg"), "old settings");
  // The old file keeps its content and the folder holds no temporary file.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"keep.cfg", "sub"}));
}

TEST_F(FilesTest, ExistenceTellsFilesFromFolders) {
  Write("sub/Файл.txt", "x");
  struct Case {
    std::string name;
    bool file, directory;
  } cases[] = {
      {"C:\\sub\\Файл.txt"_cp, true, false},
      {"C:\\SUB\\файл.TXT"_cp, true, false},
      {"C:\\sub", false, true},
      {"C:\\Sub\\", false, true},
      {"C:\\", false, true},
      {"C:\\sub\\none.txt", false, false},
      {"Q:\\sub", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    // Failure output is turned back into UTF-8 so the Cyrillic names print readably.
    EXPECT_EQ(FileExists(c.name), c.file) << Cp1251ToUtf8(c.name);
    EXPECT_EQ(DirectoryExists(c.name), c.directory) << Cp1251ToUtf8(c.name);
  }
}

TEST_F(FilesTest, ForceDirectoriesCreatesTheMissingPartsOnly) {
  Write("sub/file.txt", "x");
  EXPECT_TRUE(ForceDirectories("C:\\SUB\\a\\b\\c\\"));
  EXPECT_TRUE(fs::is_directory(Native("sub/a/b/c")));
  EXPECT_FALSE(fs::exists(Native("SUB")));
  EXPECT_TRUE(ForceDirectories("C:\\sub\\a"));
  // A regular file in the way of a folder makes the call fail, and so does an empty path.
  EXPECT_FALSE(ForceDirectories("C:\\sub\\file.txt\\x"));
  EXPECT_FALSE(ForceDirectories(""));
}

TEST_F(FilesTest, DeleteFileRemovesFilesOnly) {
  Write("sub/old.txt", "x");
  EXPECT_TRUE(DeleteFile("C:\\Sub\\OLD.txt"));
  EXPECT_FALSE(fs::exists(Native("sub/old.txt")));
  // A second delete of the same name finds nothing and returns false. A folder is refused and left
  // in place.
  EXPECT_FALSE(DeleteFile("C:\\sub\\old.txt"));
  EXPECT_FALSE(DeleteFile("C:\\sub"));
  EXPECT_TRUE(fs::is_directory(Native("sub")));
}

TEST_F(FilesTest, CopyFileCopiesBytesAndMode) {
  Write("tool", AllBytes());
  fs::permissions(Native("tool"), fs::perms(0755));
  ASSERT_TRUE(CopyFile("C:\\TOOL", "C:\\sub\\tool", true));
  EXPECT_EQ(Read("sub/tool"), AllBytes());
  EXPECT_EQ(Mode(Native("sub/tool")), fs::perms(0755));

  Write("other", "other");
  EXPECT_FALSE(CopyFile("C:\\other", "C:\\sub\\tool", true));
  EXPECT_EQ(Read("sub/tool"), AllBytes());
  EXPECT_TRUE(CopyFile("C:\\other", "C:\\sub\\tool", false));
  EXPECT_EQ(Read("sub/tool"), "other");

  EXPECT_FALSE(CopyFile("C:\\none", "C:\\sub\\none", false));
  EXPECT_FALSE(CopyFile("C:\\other", "C:\\missing\\other", false));
  EXPECT_FALSE(CopyFile("C:\\other", "C:\\sub", false));
  EXPECT_EQ(Entries("sub"), std::vector<std::string>{"tool"});
}

// A writer killed in the middle of a write leaves its temporary file; the
// next write into that folder, by any of the writers, clears it, and only it.
TEST_F(FilesTest, AWriteClearsItsFolderOfTheTemporaryFilesOfEndedWriters) {
  // The id must not be "0", so stale names a process that existed and has ended.
  const std::string ended = EndedProcessId();
  ASSERT_NE(ended, "0");
  // Temporary names are a dot, the target name, a dot, a process id and a fixed suffix. stale
  // carries the ended id, live carries the running parent's id, and lookAlike lacks the leading
  // dot.
  const std::string stale = ".de_x.qxp." + ended + "-91-0.tmp";
  const std::string live = ".de_x.qxp." + std::to_string(getppid()) + "-91-0.tmp";
  const std::string lookAlike = "de_x.qxp." + ended + "-91-0.tmp";
  Write("source.bsp", "map");
  const struct {
    const char* Writer;
    std::function<void(const std::string&)> Write;
  } writers[] = {
      {"atomic", [](const std::string& name) { WriteFileAtomic(name, "x"); }},
      {"transient", [](const std::string& name) { WriteTransientFileAtomic(name, "x"); }},
      {"copy",
       [](const std::string& name) { ASSERT_TRUE(CopyFile("C:\\source.bsp", name, false)); }},
  };
  for (const auto& w : writers) {
    SCOPED_TRACE(w.Writer);
    // Each writer starts from freshly made sub/ and other/ folders, each seeded with the same
    // three files.
    fs::remove_all(Native("sub"));
    fs::remove_all(Native("other"));
    for (const char* folder : {"sub/", "other/"}) {
      Env.MakeDir(std::string("c/") + folder);
      for (const std::string& name : {stale, live, lookAlike}) Write(folder + name, "part");
    }
    w.Write("C:\\sub\\de_x.qxp");
    // Only stale is gone from sub; live belongs to a running process and lookAlike does not have
    // the temporary form.
    EXPECT_EQ(Entries("sub"), Sorted({live, lookAlike, "de_x.qxp"}));
    // Another folder waits for a write of its own.
    EXPECT_EQ(Entries("other"), Sorted({live, stale, lookAlike}));
  }
}

// A report's tail starts at a line start, whichever line end the file uses,
// and never between the CR and the LF of one line end.
TEST_F(FilesTest, ATailBeginsAtALineStart) {
  struct Case {
    std::string content;
    std::size_t max;
    std::string tail;
    std::uint64_t skipped;
  } cases[] = {
      {"one\r\ntwo\r\nthree\r\n", 17, "one\r\ntwo\r\nthree\r\n", 0},
      {"one\r\ntwo\r\nthree\r\n", 100, "one\r\ntwo\r\nthree\r\n", 0},
      {"one\r\ntwo\r\nthree\r\n", 16, "two\r\nthree\r\n", 5},
      {"one\r\ntwo\r\nthree\r\n", 12, "two\r\nthree\r\n", 5},
      {"one\r\ntwo\r\nthree\r\n", 11, "three\r\n", 10},
      {"one\r\ntwo\r\nthree\r\n", 7, "three\r\n", 10},
      // The last line alone is longer than the tail: its end as it stands.
      {"one\r\ntwo\r\nthree\r\n", 6, "hree\r\n", 11},
      {"ab\r\ncd", 3, "cd", 4},
      {"ab\rcd", 2, "cd", 3},
      {"ab\ncd\n", 4, "cd\n", 3},
      {"abcdef", 4, "cdef", 2},
      {"", 4, "", 0},
  };
  for (const auto& c : cases) {
    Write("report.log", c.content);
    // skipped starts at 99, so each case shows that the call sets it, even when it sets it to 0.
    std::uint64_t skipped = 99;
    EXPECT_EQ(ReadFileTail("C:\\REPORT.LOG", c.max, skipped), c.tail)
        << c.content << " / " << c.max;
    EXPECT_EQ(skipped, c.skipped) << c.content << " / " << c.max;
  }
  ASSERT_EQ(mkfifo(Native("sub/pipe").c_str(), 0666), 0);
  std::uint64_t skipped = 0;
  // A pipe is refused at open with "Invalid argument" instead of being read.
  EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadFileTail("C:\\sub\\pipe", 10, skipped); }),
            "Cannot open file \"C:\\sub\\pipe\". Invalid argument");
  EXPECT_EQ(MessageOf<EFOpenError>([&] { ReadFileTail("C:\\none.log", 10, skipped); }),
            "Cannot open file \"C:\\none.log\". No such file or directory");
}

// A folder others may write (mode 1777), where another user can plant a
// link under the name a run or a save is about to write.
class PlantedLinksTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Env.MakeDir("c/shared");
    // Mode 01777 lets anyone create names in shared/, and the sticky bit stops them from removing
    // other users' names.
    fs::permissions(Native("shared"), fs::perms(01777));
    Env.MakeDir("c/private");
    Write("private/secret.txt", "the user's own");
    fs::permissions(Native("private/secret.txt"), fs::perms(0600));
    Write("private/theirs.txt", "another user's");
    // The superuser hands the planted things to "nobody"; anyone else
    // takes every file for another user's.
    if (geteuid() != 0) SetExpectedOwnerUid(static_cast<long long>(geteuid()) + 1);
    // lchown changes the owner of the named entry itself; for a link, that is the link and not its
    // target.
    MakeForeign(Native("private/theirs.txt"));
  }
  // The owner override set in SetUp is undone here, before the next test.
  void TearDown() override { SetExpectedOwnerUid(-1); }
  static void MakeForeign(const std::string& native) {
    if (geteuid() == 0) {
      ASSERT_EQ(lchown(native.c_str(), 65534, 65534), 0) << native;
    }
  }
  void Plant(const std::string& link, const std::string& target) {
    // Returning early lets a case plant again after only its own link was removed. For
    // own_to_planted, "planted" is still there, and create_symlink would throw on the existing
    // name.
    if (fs::is_symlink(Native(link))) return;
    fs::create_symlink(target, Native(link));
    MakeForeign(Native(link));
  }
  // The user's own link (the superuser's own, or one counted as another's
  // when the test cannot hand anything over).
  void OwnLink(const std::string& link, const std::string& target) {
    // No MakeForeign here, so as the superuser this link is owned by the user; as anyone else the
    // uid override counts it as another's.
    fs::create_symlink(target, Native(link));
  }
  void ExpectOutsideUntouched() {
    EXPECT_EQ(Read("private/secret.txt"), "the user's own");
    EXPECT_EQ(Mode(Native("private/secret.txt")), fs::perms(0600));
    EXPECT_EQ(Read("private/theirs.txt"), "another user's");
    // The listing also shows that no made.txt appeared through the dangling link.
    EXPECT_EQ(Entries("private"), (std::vector<std::string>{"secret.txt", "theirs.txt"}));
  }
};

// Each way a name can lead elsewhere without the user having made it so:
// the write and the copy put a new file of their own in place of the name.
TEST_F(PlantedLinksTest, AnotherUsersLinkIsReplacedAndWhatItNamesKept) {
  Write("source.bsp", "new map");
  // Mode 0640 differs from both the umask mode and secret's 0600, so the mode after the copy shows
  // it came from the source.
  fs::permissions(Native("source.bsp"), fs::perms(0640));
  const std::string secret = Native("private/secret.txt");
  struct Case {
    std::string name;
    std::function<void()> plant;
  } cases[] = {
      {"to_file", [&] { Plant("shared/to_file", secret); }},
      {"dangling", [&] { Plant("shared/dangling", Native("private/made.txt")); }},
      {"relative", [&] { Plant("shared/relative", "../private/secret.txt"); }},
      {"own_to_planted",
       [&] {
         Plant("shared/planted", secret);
         OwnLink("shared/own_to_planted", "planted");
       }},
      {"own_to_theirs", [&] { OwnLink("shared/own_to_theirs", Native("private/theirs.txt")); }},
  };
  const mode_t mask = umask(022);
  umask(mask);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    const std::string name = "C:\\shared\\" + c.name;
    const std::string native = Native("shared/" + c.name);

    // A copy that must not overwrite meets a name that stands there.
    EXPECT_FALSE(CopyFile("C:\\source.bsp", name, true));
    EXPECT_TRUE(fs::is_symlink(native));
    EXPECT_FALSE(SameFile(name, "C:\\private\\secret.txt"));

    // With overwriting allowed, the link is replaced by a regular file with the source's bytes and
    // mode, and nothing in private/ changes.
    EXPECT_TRUE(CopyFile("C:\\source.bsp", name, false));
    ASSERT_FALSE(fs::is_symlink(native));
    EXPECT_EQ(Read("shared/" + c.name), "new map");
    EXPECT_EQ(Mode(native), fs::perms(0640));
    ExpectOutsideUntouched();

    fs::remove(native);
    c.plant();
    WriteFileAtomic(name, "settings");
    ASSERT_FALSE(fs::is_symlink(native));
    EXPECT_EQ(Read("shared/" + c.name), "settings");
    // The atomic write makes a new file with the umask mode, not the 0600 of the file the link
    // named.
    EXPECT_EQ(Mode(native), fs::perms(0666 & ~mask));
    fs::remove(native);
    c.plant();
    WriteTransientFileAtomic(name, "plan");
    ASSERT_FALSE(fs::is_symlink(native));
    EXPECT_EQ(Read("shared/" + c.name), "plan");
    ExpectOutsideUntouched();
  }
  // No temporary file stays behind, and the planted link under another
  // name is still there, for its owner to remove.
  EXPECT_EQ(Entries("shared"),
            (std::vector<std::string>{"dangling", "own_to_planted", "own_to_theirs", "planted",
                                      "relative", "to_file"}));
}

// Removing a name removes the link, never what it points at; a planted link
// is not the file it names.
TEST_F(PlantedLinksTest, DeletingAndComparingStopAtAnotherUsersLink) {
  Plant("shared/planted", Native("private/secret.txt"));
  // The planted link is not counted as the file it names, and deleting it removes only the link.
  EXPECT_FALSE(SameFile("C:\\shared\\planted", "C:\\private\\secret.txt"));
  EXPECT_TRUE(DeleteFile("C:\\shared\\planted"));
  EXPECT_FALSE(fs::is_symlink(Native("shared/planted")));
  ExpectOutsideUntouched();
}

// The user's own link: followed for a comparison, removed itself.
TEST_F(FilesTest, DeletingAndComparingTheUsersOwnLink) {
  Write("sub/real.txt", "kept");
  fs::create_symlink("sub/real.txt", Native("own.lnk"));
  // The user's own link is followed for the comparison, and deleting it removes the link, not
  // real.txt.
  EXPECT_TRUE(SameFile("C:\\own.lnk", "C:\\SUB\\real.txt"));
  EXPECT_TRUE(DeleteFile("C:\\own.lnk"));
  EXPECT_FALSE(fs::is_symlink(Native("own.lnk")));
  EXPECT_EQ(Read("sub/real.txt"), "kept");
}

}  // namespace
