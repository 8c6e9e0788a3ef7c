/*
 * Finds the file a whole-file write should land on by walking a chain of symbolic links with lstat
 * and readlink, following a link only while its owner matches ExpectedOwnerUid. The expected owner
 * is cached in g_expectedUid: SetExpectedOwnerUid fixes it, otherwise the first lookup reads the
 * environment, and a negative value means the effective user.
 */
#include "platform/os/WriteTarget.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

// Empty until set or first read, so the environment is consulted at most once.
std::optional<long long> g_expectedUid;

long long UidFromEnvironment() {
  const char* text = std::getenv("QX_EXPECTED_OWNER_UID");
  if (!text || !*text) return -1;
  char* end = nullptr;
  errno = 0;
  const long long uid = std::strtoll(text, &end, 10);
  // Trailing text, overflow or a negative number all read as -1, which means the effective user.
  return errno == 0 && *end == '\0' && uid >= 0 ? uid : -1;
}

}  // namespace

void SetExpectedOwnerUid(long long uid) { g_expectedUid = uid; }

uid_t ExpectedOwnerUid() {
  if (!g_expectedUid) g_expectedUid = UidFromEnvironment();
  return *g_expectedUid < 0 ? geteuid() : static_cast<uid_t>(*g_expectedUid);
}

bool OwnedByUser(const struct stat& st) { return st.st_uid == ExpectedOwnerUid(); }

int ResolveWriteTarget(const std::string& native, TWriteTarget& target) {
  const auto replaceName = [&] {
    target.Path = native;
    target.ReplacesLink = true;
    return 0;
  };
  std::string path = native;
  for (int hops = 0;; ++hops) {
    struct stat st;
    // A name that cannot be looked at ends the walk, and it becomes the target as it stands.
    if (lstat(path.c_str(), &st) != 0) break;
    if (!S_ISLNK(st.st_mode)) {
      // A plain file reached through links must be the user's too; a name given directly is never
      // judged by its owner.
      if (hops > 0 && !OwnedByUser(st)) return replaceName();
      break;
    }
    if (!OwnedByUser(st)) return replaceName();
    // Links at hops 0 to 39 are followed, so a forty-first link in a row gives ELOOP.
    if (hops == 40) return ELOOP;
    std::string to(PATH_MAX, '\0');
    const ssize_t n = readlink(path.c_str(), to.data(), to.size());
    if (n < 0) return errno;
    to.resize(static_cast<std::size_t>(n));
    if (to.empty()) return ENOENT;
    if (to.front() != '/') {
      const auto slash = path.rfind('/');
      // A relative target counts from the link's folder: link "d/a" pointing at "b" continues at
      // "d/b".
      if (slash != std::string::npos) to = path.substr(0, slash + 1) + to;
    }
    path = std::move(to);
  }
  target.Path = std::move(path);
  target.ReplacesLink = false;
  return 0;
}
