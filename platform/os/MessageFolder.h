#pragma once
// The per-user folder that holds the window endpoints (sockets and their
// published class and title) and the single-instance locks:
//   $QX_IPC_DIR                 when set (tests point it at a fresh folder so
//                               that parallel runs never see each other),
//   else $XDG_RUNTIME_DIR/qxpro when XDG_RUNTIME_DIR is set,
//   else /tmp/qxpro-<uid>.
// The folder is created with mode 0700 when missing (its parent must exist)
// and used only when it is a real folder (not a symbolic link) owned by this
// user with no access for group or others, and every lock file in it is a
// regular file (a pipe would hang whoever opens it). Otherwise nothing is
// published and nothing is found: every send and post is a no-op, and the
// programs tell the user why (MessageFolderRefusal.h).
#include <sys/types.h>

#include <optional>
#include <string>

enum class TFolderFault {
  Unusable,  // cannot be created or read; Error holds the errno
  SymbolicLink,
  NotAFolder,
  ForeignOwner,
  WrongMode,       // Mode holds its permission bits
  LockNotRegular,  // Entry names the lock file
};

struct TFolderRefusal {
  std::string Folder;  // native
  TFolderFault Fault = TFolderFault::Unusable;
  int Error = 0;
  unsigned Mode = 0;
  std::string Entry;
};

// The checked folder, native, without a trailing '/'; empty when it was
// refused (the reason is written to stderr once). Resolved on first use.
const std::string& MessageFolder();
// Why MessageFolder() is empty; nothing when the folder is in use.
const std::optional<TFolderRefusal>& MessageFolderRefusal();

// The check itself: nothing when `path` is a folder (not a symbolic link)
// owned by `ownerUid` with mode 0700 exactly in its permission bits, whose
// lock files are all regular files; otherwise why not.
std::optional<TFolderRefusal> CheckMessageFolder(const std::string& path, uid_t ownerUid);

// Creates the folder (mode 0700) when it does not exist, then checks it.
std::optional<TFolderRefusal> PrepareMessageFolder(const std::string& path, uid_t ownerUid);

// The files of the folder that are opened to be locked: "handles",
// "<handle>.lock" (WindowRegistry.h) and "instance-..." (InstanceLock.h).
bool IsMessageLockFileName(const std::string& name);

// One line in English, for the standard error stream.
std::string DescribeFolderRefusal(const TFolderRefusal& refusal);
