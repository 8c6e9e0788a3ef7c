#include "platform/os/MessageFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/os/SysError.h"

namespace {

std::string DefaultFolderPath() {
  if (const char* dir = std::getenv("QX_IPC_DIR"); dir && *dir) return dir;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    return std::string(runtime) + "/qxpro";
  return "/tmp/qxpro-" + std::to_string(getuid());
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

bool CheckMessageFolder(const std::string& path, uid_t ownerUid, std::string* reason) {
  auto refuse = [&](const std::string& why) {
    if (reason) *reason = "message folder \"" + path + "\": " + why;
    return false;
  };
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return refuse(SysErrorMessage(errno));
  if (S_ISLNK(st.st_mode)) return refuse("is a symbolic link");
  if (!S_ISDIR(st.st_mode)) return refuse("is not a folder");
  if (st.st_uid != ownerUid) return refuse("belongs to another user");
  if ((st.st_mode & 07777) != 0700) return refuse("mode is not 0700");
  return true;
}

bool PrepareMessageFolder(const std::string& path, uid_t ownerUid, std::string* reason) {
  if (mkdir(path.c_str(), 0700) == 0) {
    chmod(path.c_str(), 0700);  // the umask may have taken the owner's bits
  } else if (errno != EEXIST) {
    if (reason) *reason = "message folder \"" + path + "\": " + SysErrorMessage(errno);
    return false;
  }
  return CheckMessageFolder(path, ownerUid, reason);
}

const std::string& MessageFolder() {
  static const std::string folder = [] {
    const std::string path = WithoutTrailingSlash(DefaultFolderPath());
    std::string reason;
    if (PrepareMessageFolder(path, getuid(), &reason)) return path;
    std::fprintf(stderr, "%s; window messages are off\n", reason.c_str());
    return std::string();
  }();
  return folder;
}
