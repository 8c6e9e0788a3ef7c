#include "platform/os/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/os/MessageFolder.h"
#include "platform/os/RegularFile.h"

namespace {

std::string Escaped(const std::string& text) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string InstanceLockFileName(const std::string& className, const std::string& title) {
  return "instance-" + Escaped(className) + "-" + Escaped(title);
}

TInstanceLock::~TInstanceLock() { Release(); }

bool TInstanceLock::TryAcquire(const std::string& className, const std::string& title) {
  if (fd_ >= 0) return true;
  const std::string& folder = MessageFolder();
  if (folder.empty()) return false;
  const std::string name = InstanceLockFileName(className, title);
  if (name.size() > 255) return false;  // longer than a file name may be
  // The file stays when released: removing it would let a third process lock
  // a new file while a second still holds the old one.
  const int fd = OpenRegularFile(folder + "/" + name, O_RDWR | O_CREAT, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void TInstanceLock::Release() {
  if (fd_ < 0) return;
  close(fd_);
  fd_ = -1;
}
