/*
 * Tests the rules for the message folder and the wording of its refusals. CheckMessageFolder
 * accepts only a real folder owned by the given uid, with mode exactly 0700, in which every lock
 * entry is a regular file. PrepareMessageFolder creates such a folder but refuses, and does not
 * change, anything that is already there. A TFolderRefusal carries the fault, the folder and,
 * where relevant, the errno, the mode or the offending entry. MessageFolderRefusalText turns a
 * refusal into a message in code page 1251.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/os/MessageFolder.h"
#include "platform/os/MessageFolderRefusal.h"
#include "platform/text/Cp1251.h"
#include "support/TestSupport.h"

namespace {

// 07777 keeps the permission and special bits and drops the file type bits; lstat reports on a
// link itself, not on what it points to.
mode_t ModeOf(const std::string& path) {
  struct stat st;
  lstat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// mkdir's mode is reduced by the umask, so chmod sets exactly 0700 afterwards; callers then loosen
// or change it as a case needs.
std::string PrivateFolder(const TTempDir& temp, const std::string& name) {
  const std::string path = temp.Native(name);
  mkdir(path.c_str(), 0700);
  chmod(path.c_str(), 0700);
  return path;
}

}  // namespace

TEST(MessageFolder, AcceptsOnlyAPrivateFolderOfItsOwner) {
  TTempDir temp;
  const std::string good = PrivateFolder(temp, "good");
  const std::string open = PrivateFolder(temp, "open");
  chmod(open.c_str(), 0755);
  const std::string groupOnly = PrivateFolder(temp, "group");
  chmod(groupOnly.c_str(), 0710);
  const std::string noExec = PrivateFolder(temp, "noexec");
  chmod(noExec.c_str(), 0600);
  const std::string link = temp.Native("link");
  ASSERT_EQ(symlink(good.c_str(), link.c_str()), 0);
  const std::string file = temp.Native("file");
  temp.Write("file", "x");
  chmod(file.c_str(), 0700);

  // mode is the value the refusal must report, and it is 0 for every fault other than WrongMode.
  struct Case {
    std::string path;
    uid_t owner;
    std::optional<TFolderFault> fault;
    unsigned mode;
  } cases[] = {
      {good, getuid(), std::nullopt, 0},
      {good, getuid() + 1, TFolderFault::ForeignOwner, 0},
      {open, getuid(), TFolderFault::WrongMode, 0755},
      {groupOnly, getuid(), TFolderFault::WrongMode, 0710},
      {noExec, getuid(), TFolderFault::WrongMode, 0600},
      {link, getuid(), TFolderFault::SymbolicLink, 0},
      {file, getuid(), TFolderFault::NotAFolder, 0},
      {temp.Native("missing"), getuid(), TFolderFault::Unusable, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto refusal = CheckMessageFolder(c.path, c.owner);
    // ASSERT stops the test on a mismatch, so the later dereferences of refusal and c.fault only
    // run when both hold a value.
    ASSERT_EQ(refusal.has_value(), c.fault.has_value());
    if (!refusal) continue;
    EXPECT_EQ(refusal->Fault, *c.fault);
    EXPECT_EQ(refusal->Folder, c.path);
    EXPECT_EQ(refusal->Mode, c.mode);
  }
  // For a missing folder, the errno of the failed lookup is kept in the refusal.
  EXPECT_EQ(CheckMessageFolder(temp.Native("missing"), getuid())->Error, ENOENT);
}

// A pipe in the place of a lock file hangs whoever opens it to lock it: the
// folder that holds one is refused as a whole.
TEST(MessageFolder, EveryLockFileInItMustBeARegularFile) {
  TTempDir temp;
  // The cases show which entries count as lock files: a name ending in ".lock" with something
  // before it, "handles", and an instance lock name. A pipe, a folder, or a link (even one to a
  // regular file) under such a name is refused, while a pipe named "5.sock" or just ".lock" is let
  // through.
  struct Case {
    const char* name;
    const char* kind;
    bool refused;
  } cases[] = {
      {"5.lock", "pipe", true},
      {"handles", "pipe", true},
      {"instance-TQXIDWIN-QXIDWIN", "pipe", true},
      {"12.lock", "folder", true},
      {"7.lock", "link", true},
      {"5.lock", "file", false},
      {"handles", "file", false},
      {"5.sock", "pipe", false},  // not a lock file: only ever connected to
      {".lock", "pipe", false},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " as a " + c.kind);
    // Each case gets a fresh folder f0, f1, … so that entries of earlier cases cannot affect it.
    const std::string folder = PrivateFolder(temp, "f" + std::to_string(n++));
    const std::string entry = folder + "/" + c.name;
    const std::string kind = c.kind;
    if (kind == "pipe") {
      ASSERT_EQ(mkfifo(entry.c_str(), 0600), 0);
    }
    if (kind == "folder") {
      ASSERT_EQ(mkdir(entry.c_str(), 0700), 0);
    }
    if (kind == "file") std::ofstream(entry).put('1');
    if (kind == "link") {
      // The link's target is a regular file, but the entry itself is still refused, because the
      // check looks at the entry and does not follow it.
      std::ofstream(folder + "/target").put('1');
      ASSERT_EQ(symlink((folder + "/target").c_str(), entry.c_str()), 0);
    }
    const auto refusal = CheckMessageFolder(folder, getuid());
    ASSERT_EQ(refusal.has_value(), c.refused);
    if (refusal) {
      EXPECT_EQ(refusal->Fault, TFolderFault::LockNotRegular);
      // Entry holds the entry's bare name, not its full path.
      EXPECT_EQ(refusal->Entry, c.name);
    }
  }
}

TEST(MessageFolder, PrepareCreatesAPrivateFolderWhateverTheUmask) {
  TTempDir temp;
  // With umask 0277, mkdir(path, 0700) would produce 0400, so getting 0700 shows that Prepare sets
  // the mode itself.
  const mode_t old = umask(0277);  // would take the owner's write and search bits
  const auto refusal = PrepareMessageFolder(temp.Native("made"), getuid());
  // The old umask is restored before any expectation, so a failure cannot leave it changed for
  // later tests.
  umask(old);
  // gtest builds the streamed message only when the expectation fails, that is, only when refusal
  // holds a value.
  EXPECT_FALSE(refusal) << DescribeFolderRefusal(*refusal);
  EXPECT_EQ(ModeOf(temp.Native("made")), 0700u);
}

TEST(MessageFolder, PrepareNeverLoosensOrFollowsWhatIsThere) {
  TTempDir temp;
  const std::string open = PrivateFolder(temp, "open");
  chmod(open.c_str(), 0777);
  const std::string target = PrivateFolder(temp, "target");
  const std::string link = temp.Native("link");
  symlink(target.c_str(), link.c_str());

  EXPECT_EQ(PrepareMessageFolder(open, getuid())->Fault, TFolderFault::WrongMode);
  EXPECT_EQ(ModeOf(open), 0777u);  // refused, not repaired
  // Prepare does not follow the link to the valid target folder; it refuses the link.
  EXPECT_EQ(PrepareMessageFolder(link, getuid())->Fault, TFolderFault::SymbolicLink);
  // Only the last level is created: a missing parent leaves the folder Unusable, with ENOENT.
  const auto noParent = PrepareMessageFolder(temp.Native("no/parent"), getuid());
  ASSERT_TRUE(noParent);
  EXPECT_EQ(noParent->Fault, TFolderFault::Unusable);
  EXPECT_EQ(noParent->Error, ENOENT);
}

TEST(MessageFolder, RefusesAFolderOfAnotherRealUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  TTempDir temp;
  const std::string dir = temp.Native("foreign");
  mkdir(dir.c_str(), 0700);
  // Only root can give the folder to a uid that differs from ours.
  ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
  const auto refusal = CheckMessageFolder(dir, getuid());
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Fault, TFolderFault::ForeignOwner);
}

// The user is told which folder, what is wrong and what to do.
TEST(MessageFolderRefusal, NamesTheFolderTheFaultAndTheRemedy) {
  // Every field is filled, so each fault's text can use only the fields it needs.
  auto refusal = [](TFolderFault fault) {
    TFolderRefusal r;
    r.Folder = "/tmp/qxpro-1000";
    r.Fault = fault;
    r.Error = ENOENT;
    r.Mode = 0755;
    r.Entry = "5.lock";
    return r;
  };
  // ForeignOwner and WrongMode share this remedy.
  const std::string ownAndPrivate = "сделайте себя её владельцем и установите права доступа 0700";
  struct Case {
    TFolderFault fault;
    std::string why, remedy;
  } cases[] = {
      {TFolderFault::Unusable, "невозможно создать или прочитать (No such file or directory)",
       "Создайте её сами с правами доступа 0700."},
      {TFolderFault::SymbolicLink, "это символическая ссылка", "Удалите эту ссылку."},
      {TFolderFault::NotAFolder, "это не папка", "Удалите этот файл или переименуйте его."},
      {TFolderFault::ForeignOwner, "она принадлежит другому пользователю", ownAndPrivate},
      {TFolderFault::WrongMode, "права доступа к ней 0755 вместо 0700", ownAndPrivate},
      {TFolderFault::LockNotRegular, "файл блокировки \"5.lock\" в ней не является обычным файлом",
       "Удалите этот файл."},
  };
  for (const auto& c : cases) {
    // The text comes out in CP1251 and is converted to UTF-8 to compare against the literals.
    const std::string text = Cp1251ToUtf8(MessageFolderRefusalText(refusal(c.fault)));
    SCOPED_TRACE(text);
    // rfind with position 0 checks that the text starts with this prefix.
    EXPECT_EQ(text.rfind("Папка сообщений \"/tmp/qxpro-1000\" отклонена: ", 0), 0u);
    EXPECT_NE(text.find(c.why), std::string::npos);
    EXPECT_NE(text.find(c.remedy), std::string::npos);
  }
}

TEST(MessageFolderRefusal, AFolderNameTheCodePageCannotHoldIsShownByItsBytes) {
  TFolderRefusal refusal;
  refusal.Folder = "/run/user/папка-\xE4\xB8\xAD";  // Cyrillic, then a CJK character
  refusal.Fault = TFolderFault::SymbolicLink;
  const std::string text = Cp1251ToUtf8(MessageFolderRefusalText(refusal));
  // Cyrillic fits the code page and is kept, but the three bytes of the CJK character do not and
  // show as %E4%B8%AD.
  EXPECT_NE(text.find("\"/run/user/папка-%E4%B8%AD\""), std::string::npos) << text;
}
