#include "platform/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "platform/os/Paths.h"
#include "platform/os/SysError.h"
#include "platform/os/TempFileNames.h"
#include "platform/os/WriteTarget.h"
#include "platform/text/Exception.h"

namespace {

[[noreturn]] void RaiseOpenError(const std::string& fileName, int err) {
  throw EFOpenError("Cannot open file \"" + fileName + "\". " + SysErrorMessage(err));
}

[[noreturn]] void RaiseCreateError(const std::string& fileName, int err) {
  throw EFCreateError("Cannot create file \"" + fileName + "\". " + SysErrorMessage(err));
}

struct TReadResult {
  int OpenError = 0;  // errno of a failed open
  int ReadError = 0;  // errno of a failed read
};

TReadResult ReadAllNative(const std::string& native, std::string& bytes) {
  TReadResult r;
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    r.OpenError = errno;
    return r;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    r.OpenError = errno;
  } else if (S_ISDIR(st.st_mode)) {
    r.OpenError = EISDIR;
  } else {
    std::string data;
    if (S_ISREG(st.st_mode) && st.st_size > 0) data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.ReadError = errno;
        break;
      }
      if (n == 0) break;
      data.append(buffer, static_cast<std::size_t>(n));
    }
    if (r.ReadError == 0) bytes = std::move(data);
  }
  close(fd);
  return r;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Moves the finished temporary file into place; with noReplace an existing
// target is never overwritten, not even by one that appears meanwhile.
int MoveIntoPlace(const std::string& temp, const std::string& target, bool noReplace) {
  if (!noReplace) return rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that flag: a hard link fails on an existing name too.
  if (link(temp.c_str(), target.c_str()) != 0) return errno;
  unlink(temp.c_str());
  return 0;
}

// A rename would replace whatever stands at the name; only a regular file
// that a plain write could change may be replaced. A file without any write
// bit is read-only for everyone, the superuser included.
int CheckReplaceable(const std::string& target, const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return EPERM;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  return 0;
}

// Writes bytes to native through a temporary file in the same folder.
// mode, when given, is the new file's mode; otherwise an existing file keeps
// its own. Returns 0 or the errno of the first failure; the temporary file
// is gone either way and the old file untouched on failure.
// fill writes the new contents to the temporary file's descriptor; 0 or the
// errno.
using TFill = std::function<int(int fd)>;

int WriteAtomicNative(std::string target, const TFill& fill, std::optional<mode_t> mode,
                      bool noReplace, bool durable = true) {
  if (target.empty()) return ENOENT;
  if (target.back() == '/') return EISDIR;

  // Writing through the user's own link updates the file it names and keeps
  // the link; anyone else's link is replaced by the new file.
  TWriteTarget resolved;
  if (const int err = ResolveWriteTarget(target, resolved); err != 0) return err;
  target = std::move(resolved.Path);
  struct stat st;
  if (lstat(target.c_str(), &st) == 0) {
    if (noReplace) return EEXIST;
    if (!resolved.ReplacesLink) {
      if (const int err = CheckReplaceable(target, st); err != 0) return err;
      if (!mode) mode = st.st_mode & 07777;
    }
  } else if (errno != ENOENT) {
    return errno;
  }

  const auto slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  // Short enough to stay a valid name next to a long one.
  const std::string base = target.substr(slash == std::string::npos ? 0 : slash + 1).substr(0, 160);

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = folder + TempFileNameFor(base);
    // A fresh name only, never one that stands there (another user's link);
    // private until it has the mode it is to keep.
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
              mode ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  int err = 0;
  if (mode && fchmod(fd, *mode) != 0) err = errno;
  if (err == 0) err = fill(fd);
  if (err == 0 && durable && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  if (err == 0) err = MoveIntoPlace(temp, target, noReplace);
  if (err != 0) {
    unlink(temp.c_str());
    return err;
  }
  // A write here cut short before (a kill in the middle of a Save) left its
  // temporary file; nothing but a write into this folder would ever clear it.
  RemoveStaleTempFilesNative(folder);

  if (!durable) return 0;
  // Make the rename itself durable; a failure here loses nothing already written.
  const int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return 0;
}

bool StatNative(const std::string& name, struct stat& st) {
  const std::string native = ToNativePath(name);
  return !native.empty() && stat(native.c_str(), &st) == 0;
}

// Opens fileName for reading and refuses what is not a regular file. O_NONBLOCK keeps
// a FIFO from blocking the open before it can be refused.
int OpenRegularFile(const std::string& fileName, struct stat& st) {
  const int fd = open(ToNativePath(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) RaiseOpenError(fileName, errno);
  int openError = 0;
  if (fstat(fd, &st) != 0)
    openError = errno;
  else if (S_ISDIR(st.st_mode))
    openError = EISDIR;
  else if (!S_ISREG(st.st_mode))
    openError = EINVAL;
  if (openError != 0) {
    close(fd);
    RaiseOpenError(fileName, openError);
  }
  return fd;
}

}  // namespace

std::string ReadFileBytes(const std::string& fileName) {
  std::string bytes;
  const TReadResult r = ReadAllNative(ToNativePath(fileName), bytes);
  if (r.OpenError != 0) RaiseOpenError(fileName, r.OpenError);
  if (r.ReadError != 0)
    throw EInOutError("Cannot read file \"" + fileName + "\". " + SysErrorMessage(r.ReadError));
  return bytes;
}

std::string ReadRegularFileBytes(const std::string& fileName, std::size_t maxBytes) {
  struct stat st;
  const int fd = OpenRegularFile(fileName, st);
  std::string bytes;
  int readError = static_cast<std::uint64_t>(st.st_size) > maxBytes ? EFBIG : 0;
  char buffer[65536];
  while (readError == 0) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readError = errno;
    if (n <= 0) break;
    // One that grows while we read is not taken either.
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
      readError = EFBIG;
    else
      bytes.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (readError != 0)
    throw EInOutError("Cannot read file \"" + fileName + "\". " + SysErrorMessage(readError));
  return bytes;
}

std::string ReadFileTail(const std::string& fileName, std::size_t maxBytes,
                         std::uint64_t& skipped) {
  skipped = 0;
  struct stat st;
  const int fd = OpenRegularFile(fileName, st);
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  // One byte more than is shown tells whether the tail begins a line.
  const bool cut = size > maxBytes;
  const std::uint64_t from = cut ? size - maxBytes - 1 : 0;
  std::string bytes(static_cast<std::size_t>(size - from), '\0');
  std::size_t got = 0;
  int readError = 0;
  while (got < bytes.size()) {
    const ssize_t n =
        pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(from + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readError = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  if (readError != 0)
    throw EInOutError("Cannot read file \"" + fileName + "\". " + SysErrorMessage(readError));
  bytes.resize(got);  // a file cut short meanwhile
  if (!cut) return bytes;
  std::size_t start = bytes.find_first_of("\r\n");
  if (start != std::string::npos)
    start += start + 1 < bytes.size() && bytes[start] == '\r' && bytes[start + 1] == '\n' ? 2 : 1;
  // Nothing but the end of one long line: its end as it stands.
  if (start == std::string::npos || start >= bytes.size())
    start = std::min<std::size_t>(1, bytes.size());
  skipped = from + start;
  return bytes.substr(start);
}

void WriteFileAtomic(const std::string& fileName, std::string_view bytes) {
  const int err = WriteAtomicNative(
      ToNativePath(fileName), [&](int fd) { return WriteAll(fd, bytes); }, std::nullopt, false);
  if (err != 0) RaiseCreateError(fileName, err);
}

void WriteTransientFileAtomic(const std::string& fileName, std::string_view bytes) {
  const int err = WriteAtomicNative(
      ToNativePath(fileName), [&](int fd) { return WriteAll(fd, bytes); }, std::nullopt, false,
      false);
  if (err != 0) RaiseCreateError(fileName, err);
}

bool FileExists(const std::string& fileName) {
  struct stat st;
  return StatNative(fileName, st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& dirName) {
  struct stat st;
  return StatNative(dirName, st) && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& dirName) {
  const std::string native = ToNativePath(dirName);
  if (native.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(native, ec);
  return DirectoryExists(dirName);
}

bool DeleteFile(const std::string& fileName) {
  const std::string native = ToNativePath(fileName);
  return !native.empty() && unlink(native.c_str()) == 0;
}

// A piece at a time: a tool's log may be far larger than is worth holding.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
  const int source = open(ToNativePath(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return false;
  struct stat st;
  if (fstat(source, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(source);
    return false;
  }
  const auto fill = [source](int fd) {
    char buffer[65536];
    for (;;) {
      const ssize_t n = read(source, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      if (const int err = WriteAll(fd, std::string_view(buffer, static_cast<std::size_t>(n)));
          err != 0)
        return err;
    }
  };
  const int err = WriteAtomicNative(ToNativePath(to), fill, st.st_mode & 07777, failIfExists);
  close(source);
  return err == 0;
}

namespace {

// The file a name reaches by the writers' rule: another user's link reaches
// nothing of ours.
bool StatOwnTarget(const std::string& name, struct stat& st) {
  TWriteTarget target;
  if (ResolveWriteTarget(ToNativePath(name), target) != 0 || target.ReplacesLink) return false;
  return ::stat(target.Path.c_str(), &st) == 0;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  if (!StatOwnTarget(a, sa) || !StatOwnTarget(b, sb)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
