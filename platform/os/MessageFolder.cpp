/*
 * Resolves the per-user message folder once per process and caches either its path or the refusal.
 * It picks a path from the environment, creates the folder when missing, then checks it.
 * CheckMessageFolder tests, in order, symbolic link, type, owner, mode and then the lock files, so
 * only the first fault found is reported. MessageFolder and MessageFolderRefusal both read the
 * same cached result, and DescribeFolderRefusal turns a refusal into one English line.
 */
#include "platform/os/MessageFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/os/SysError.h"

namespace {

std::string DefaultFolderPath() {
  // A variable that is set but empty is skipped like an unset one, so the next choice is used.
  if (const char* dir = std::getenv("QX_IPC_DIR"); dir && *dir) return dir;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/qxpro";
  return "/tmp/qxpro-" + std::to_string(getuid());
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

TFolderRefusal Refusal(const std::string& path, TFolderFault fault) {
  TFolderRefusal refusal;
  refusal.Folder = path;
  refusal.Fault = fault;
  return refusal;
}

TFolderRefusal Unusable(const std::string& path, int error) {
  TFolderRefusal refusal = Refusal(path, TFolderFault::Unusable);
  refusal.Error = error;
  return refusal;
}

// The first lock file that is not a regular file (links are not followed).
std::optional<TFolderRefusal> CheckLockFiles(const std::string& path) {
  // O_NOFOLLOW and O_DIRECTORY make the open fail if the path was swapped for a link or a file
  // after the lstat in CheckMessageFolder.
  const int dirFd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return Unusable(path, errno);
  // On success the DIR owns dirFd and closedir below closes it, so only the failure path closes it
  // by hand.
  DIR* dir = fdopendir(dirFd);
  if (!dir) {
    const int error = errno;
    close(dirFd);
    return Unusable(path, error);
  }
  std::optional<TFolderRefusal> result;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsMessageLockFileName(name)) continue;
    struct stat st;
    // Names are looked up relative to dirFd, so they resolve inside the very folder that was
    // opened.
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // just removed
    if (!S_ISREG(st.st_mode)) {
      result = Refusal(path, TFolderFault::LockNotRegular);
      result->Entry = name;
      break;
    }
  }
  closedir(dir);
  return result;
}

struct TResolvedFolder {
  std::string Path;
  std::optional<TFolderRefusal> Refusal;
};

const TResolvedFolder& Resolved() {
  // A function-local static is initialized once, so the check and the stderr line happen only on
  // the first call.
  static const TResolvedFolder resolved = [] {
    TResolvedFolder r;
    const std::string path = WithoutTrailingSlash(DefaultFolderPath());
    r.Refusal = PrepareMessageFolder(path, getuid());
    if (!r.Refusal)
      r.Path = path;
    else
      std::fprintf(stderr, "%s; window messages are off\n",
                   DescribeFolderRefusal(*r.Refusal).c_str());
    return r;
  }();
  return resolved;
}

}  // namespace

bool IsMessageLockFileName(const std::string& name) {
  return name == "handles" || name.starts_with("instance-") ||
         (name.size() > 5 && name.ends_with(".lock"));
}

std::optional<TFolderRefusal> CheckMessageFolder(const std::string& path, uid_t ownerUid) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return Unusable(path, errno);
  if (S_ISLNK(st.st_mode)) return Refusal(path, TFolderFault::SymbolicLink);
  if (!S_ISDIR(st.st_mode)) return Refusal(path, TFolderFault::NotAFolder);
  if (st.st_uid != ownerUid) return Refusal(path, TFolderFault::ForeignOwner);
  // A set-id or sticky bit also fails the check, because all twelve permission bits must equal
  // 0700.
  if ((st.st_mode & 07777) != 0700) {
    TFolderRefusal refusal = Refusal(path, TFolderFault::WrongMode);
    refusal.Mode = st.st_mode & 07777;
    return refusal;
  }
  return CheckLockFiles(path);
}

std::optional<TFolderRefusal> PrepareMessageFolder(const std::string& path, uid_t ownerUid) {
  // An existing path (EEXIST) is no error here; whatever is there is judged by the check that
  // follows.
  if (mkdir(path.c_str(), 0700) == 0) {
    chmod(path.c_str(), 0700);  // the umask may have taken the owner's bits
  } else if (errno != EEXIST) {
    return Unusable(path, errno);
  }
  return CheckMessageFolder(path, ownerUid);
}

std::string DescribeFolderRefusal(const TFolderRefusal& refusal) {
  std::string why;
  switch (refusal.Fault) {
    case TFolderFault::Unusable: why = SysErrorMessage(refusal.Error); break;
    case TFolderFault::SymbolicLink: why = "is a symbolic link"; break;
    case TFolderFault::NotAFolder: why = "is not a folder"; break;
    case TFolderFault::ForeignOwner: why = "belongs to another user"; break;
    case TFolderFault::WrongMode: {
      char mode[8];
      // The mode is at most 07777, so its four octal digits always fit the buffer.
      std::snprintf(mode, sizeof mode, "%04o", refusal.Mode);
      why = std::string("mode is ") + mode + ", not 0700";
      break;
    }
    case TFolderFault::LockNotRegular:
      why = "lock file \"" + refusal.Entry + "\" is not a regular file";
      break;
  }
  return "message folder \"" + refusal.Folder + "\": " + why;
}

const std::string& MessageFolder() { return Resolved().Path; }

const std::optional<TFolderRefusal>& MessageFolderRefusal() { return Resolved().Refusal; }
