#pragma once
// The per-user folder that holds the window endpoints (sockets and their
// published class and title) and the single-instance locks:
//   $QX_IPC_DIR                 when set (tests point it at a fresh folder so
//                               that parallel runs never see each other),
//   else $XDG_RUNTIME_DIR/qxpro when XDG_RUNTIME_DIR is set,
//   else /tmp/qxpro-<uid>.
// The folder is created with mode 0700 when missing (its parent must exist)
// and used only when it is a real folder (not a symbolic link) owned by this
// user with no access for group or others. Otherwise nothing is published
// and nothing is found: every send and post is a no-op.
#include <sys/types.h>

#include <string>

// The checked folder, native, without a trailing '/'; empty when it was
// refused (the reason is written to stderr once). Resolved on first use.
const std::string& MessageFolder();

// The check itself: true when `path` is a folder (not a symbolic link)
// owned by `ownerUid` with mode 0700 exactly in its permission bits.
// Otherwise false with the reason in `reason`.
bool CheckMessageFolder(const std::string& path, uid_t ownerUid, std::string* reason);

// Creates the folder (mode 0700) when it does not exist, then checks it.
bool PrepareMessageFolder(const std::string& path, uid_t ownerUid, std::string* reason);
