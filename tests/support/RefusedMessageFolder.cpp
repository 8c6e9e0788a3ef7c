/*
 * Turns a private message folder into one of the refused cases and names each case in gtest's
 * parameter output.
 */
#include "support/RefusedMessageFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace fs = std::filesystem;

const TRefusedFolderCase kRefusedFolderCases[4] = {
    {"Open", "права доступа к ней 0755 вместо 0700",
     "сделайте себя её владельцем и установите права доступа 0700"},
    {"Link", "это символическая ссылка", "Удалите эту ссылку."},
    {"PipeLock", "файл блокировки \"5.lock\" в ней не является обычным файлом",
     "Удалите этот файл."},
    {"Foreign", "она принадлежит другому пользователю",
     "сделайте себя её владельцем и установите права доступа 0700", true},
};

// gtest prints a parameter through PrintTo, so a case shows by its Name.
void PrintTo(const TRefusedFolderCase& c, std::ostream* out) { *out << c.Name; }

bool MakeRefusedFolder(const fs::path& folder, const TRefusedFolderCase& c) {
  // The ownership case needs root, because chown to another user does.
  if (c.NeedsRoot && geteuid() != 0) return false;
  std::error_code ec;
  fs::create_directory(folder, ec);
  // Each case starts from mode 0700, so it differs from a private folder only by its own change. A
  // create_directory error is ignored because the folder may already exist.
  chmod(folder.c_str(), 0700);
  const std::string name = c.Name;
  if (name == "Open") return chmod(folder.c_str(), 0755) == 0;
  if (name == "PipeLock") return mkfifo((folder / "5.lock").c_str(), 0600) == 0;
  if (name == "Foreign") return chown(folder.c_str(), 65534, 65534) == 0;
  if (name == "Link") {
    // The real folder moves aside and the link takes its name, e.g. /t/ipc becomes a link to
    // /t/ipc-target.
    const fs::path target = folder.string() + "-target";
    fs::rename(folder, target, ec);
    return !ec && symlink(target.c_str(), folder.c_str()) == 0;
  }
  // A Name matching no case makes nothing and reports false.
  return false;
}
