/*
 * Builds and parses the names of the atomic writes' temporary files and removes files left by
 * writers that have ended. TempFileNameFor joins the target's name with this process's id, a seed
 * and a running counter. TempFileWriter parses that shape back into the process id. The folder
 * sweep removes only the user's own regular files whose parsed writer no longer exists.
 */
#include "platform/os/TempFileNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>

#include "platform/os/Paths.h"
#include "platform/os/WriteTarget.h"

namespace {

constexpr std::size_t kKeptNameBytes = 160;
const std::string kTempEnd = ".tmp";

bool AllDigits(const std::string& s, std::size_t from, std::size_t to) {
  if (from >= to) return false;
  for (std::size_t i = from; i < to; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

}  // namespace

std::string TempFileNameFor(const std::string& targetName) {
  static std::atomic<unsigned> counter{0};
  // The seed is drawn once per process and the counter is shared by all threads, so two writes of
  // one process never share a name.
  static const unsigned seed = std::random_device{}();
  // Short enough to stay a valid name next to a long one.
  return "." + targetName.substr(0, kKeptNameBytes) + "." + std::to_string(getpid()) + "-" +
         std::to_string(seed) + "-" + std::to_string(counter.fetch_add(1)) + kTempEnd;
}

long TempFileWriter(const std::string& name) {
  // For example, take ".x.map.1234-5-0.tmp". end is 15, at ".tmp". dot is 6, the last dot before
  // that, so a target name may hold dots or dashes. The dashes are at 11 and 13, and the runs
  // "1234", "5" and "0" are all digits, so the result is 1234.
  if (name.size() <= 1 + kTempEnd.size() || name[0] != '.' ||
      name.compare(name.size() - kTempEnd.size(), kTempEnd.size(), kTempEnd) != 0)
    return 0;
  const std::size_t end = name.size() - kTempEnd.size();
  const std::size_t dot = name.rfind('.', end - 1);
  // A target's name before the suffix, and the suffix "<pid>-<seed>-<n>".
  if (dot == std::string::npos || dot < 2) return 0;
  const std::size_t first = name.find('-', dot + 1);
  const std::size_t second = first == std::string::npos ? first : name.find('-', first + 1);
  if (second == std::string::npos || second >= end) return 0;
  if (!AllDigits(name, dot + 1, first) || !AllDigits(name, first + 1, second) ||
      !AllDigits(name, second + 1, end))
    return 0;
  // At most 9 digits are accepted, so stol never overflows a long.
  if (first - dot - 1 > 9) return 0;
  return std::stol(name.substr(dot + 1, first - dot - 1));
}

int RemoveStaleTempFilesNative(std::string nativeFolder) {
  if (nativeFolder.empty()) nativeFolder = ".";
  DIR* dir = opendir(nativeFolder.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const long writer = TempFileWriter(name);
    // A name that is not ours, or a file of this process's own writes, is skipped.
    if (writer <= 0 || writer == static_cast<long>(getpid())) continue;
    // Alive, or someone else's to know: left alone.
    if (kill(static_cast<pid_t>(writer), 0) == 0 || errno != ESRCH) continue;
    // Looked at and removed by the open folder, so a folder renamed or
    // replaced meanwhile cannot bring the name elsewhere.
    struct stat st;
    if (fstatat(dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        !OwnedByUser(st))
      continue;
    if (unlinkat(dirfd(dir), name.c_str(), 0) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

int RemoveStaleTempFiles(const std::string& folder) {
  // A folder with no native form removes nothing.
  const std::string native = ToNativePath(folder);
  return native.empty() ? 0 : RemoveStaleTempFilesNative(native);
}
