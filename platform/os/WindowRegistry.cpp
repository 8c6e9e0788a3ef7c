/*
 * Keeps a file registry of window endpoints in one folder, with files named by handle: a .lock
 * file held with flock by its owner, a .sock socket and a .win file holding the pid, class and
 * title. AllocateWindowHandle takes handles from the shared "handles" counter, LockEndpoint
 * creates the held lock and PublishWindow writes the .win file. ListLiveWindows finds handles by
 * their lock files, tests each lock, clears the files of dead endpoints and reads the .win files.
 */
#include "platform/os/WindowRegistry.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "platform/os/RegularFile.h"

namespace {

std::string EntryPath(const std::string& folder, std::uint64_t handle, const char* ext) {
  return folder + "/" + std::to_string(handle) + ext;
}

// Class and title are stored as lowercase hex, so newlines or other bytes in them cannot break the
// line format: "Ab" becomes "4162".
std::string HexEncode(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::optional<std::string> HexDecode(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    auto [p, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (ec != std::errc() || p != hex.data() + i + 2) return std::nullopt;
    out += static_cast<char>(value);
  }
  return out;
}

template <typename T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
  return value;
}

bool ReadSmallFile(const std::string& path, std::string& out) {
  const int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return false;
  out.clear();
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    // Stops once past what a valid file can hold (two hex fields of at most twice
    // kMaxWindowTextLength each, plus a short header), so an oversized file is not read whole. The
    // part it keeps then fails ReadWindowFile's checks.
    if (out.size() > 4 * kMaxWindowTextLength + 64) break;
  }
  close(fd);
  return true;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<TPublishedWindow> ReadWindowFile(const std::string& path, std::uint64_t handle) {
  std::string text;
  if (!ReadSmallFile(path, text)) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  // The file must hold exactly four newline-terminated lines with nothing after the last; a file
  // without its final newline is refused.
  if (start != text.size() || lines.size() != 4 || lines[0] != "QXWIN1") return std::nullopt;
  const auto pid = ParseNumber<pid_t>(lines[1]);
  auto className = HexDecode(lines[2]);
  auto title = HexDecode(lines[3]);
  if (!pid || !className || !title) return std::nullopt;
  if (className->size() > kMaxWindowTextLength || title->size() > kMaxWindowTextLength)
    return std::nullopt;
  return TPublishedWindow{handle, *pid, std::move(*className), std::move(*title)};
}

// Handles of every endpoint that has a lock file.
std::vector<std::uint64_t> EndpointHandles(const std::string& folder) {
  std::vector<std::uint64_t> handles;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return handles;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    constexpr std::string_view ext = ".lock";
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
      continue;
    // Handle 0 is skipped, and names such as "5.lock.new" from a LockEndpoint still in progress do
    // not end in ".lock".
    if (auto handle = ParseNumber<std::uint64_t>(name.substr(0, name.size() - ext.size()));
        handle && *handle != 0)
      handles.push_back(*handle);
  }
  closedir(dir);
  // Handles are given out in increasing order, so ascending order means ListLiveWindows lists the
  // oldest endpoint first.
  std::sort(handles.begin(), handles.end());
  return handles;
}

// True while the owner holds the lock. An endpoint found dead is removed; a
// lock file that is not a regular file names no endpoint and is left alone.
bool EndpointAlive(const std::string& folder, std::uint64_t handle) {
  const std::string lockPath = EntryPath(folder, handle, ".lock");
  const int fd = OpenRegularFile(lockPath, O_RDONLY);
  if (fd < 0) return false;
  // The non-blocking exclusive lock fails with EWOULDBLOCK only while another open descriptor
  // holds it. Getting it means the owner's lock descriptor is closed; the close below then
  // releases the lock again.
  const bool alive = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (!alive) {
    unlink(EntryPath(folder, handle, ".win").c_str());
    unlink(EntryPath(folder, handle, ".sock").c_str());
    unlink(lockPath.c_str());
  }
  close(fd);
  return alive;
}

}  // namespace

std::string EndpointSocketPath(const std::string& folder, std::uint64_t handle) {
  return EntryPath(folder, handle, ".sock");
}

std::uint64_t AllocateWindowHandle(const std::string& folder) {
  if (folder.empty()) return 0;
  const std::string path = folder + "/handles";
  const int fd = OpenRegularFile(path, O_RDWR | O_CREAT, 0600);
  if (fd < 0) return 0;
  std::uint64_t handle = 0;
  int locked;
  do {
    locked = flock(fd, LOCK_EX);  // a signal (the shell's SIGTERM) must not cost the window
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    char buffer[32];
    const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
    std::uint64_t last = 0;
    if (n > 0)
      last =
          ParseNumber<std::uint64_t>(std::string(buffer, static_cast<std::size_t>(n))).value_or(0);
    // A damaged counter must not hand out a handle that is still in use.
    const auto existing = EndpointHandles(folder);
    // Example: the counter reads 3 but lock files 2, 7 and 9 exist, so the new handle is 10.
    if (!existing.empty()) last = std::max(last, existing.back());
    handle = last + 1;
    const std::string text = std::to_string(handle);
    // Truncation matters when the new text is shorter than the old one: a damaged "999x" parses as
    // 0, and with no endpoints the new handle 1 would otherwise leave "199x". A failed write
    // returns 0, which never names an endpoint.
    if (pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
        ftruncate(fd, static_cast<off_t>(text.size())) != 0)
      handle = 0;
  }
  close(fd);
  return handle;
}

int LockEndpoint(const std::string& folder, std::uint64_t handle) {
  // Locked under another name first: a finder must never see the lock file
  // unlocked and take the endpoint for dead.
  const std::string path = EntryPath(folder, handle, ".lock");
  const std::string temp = path + ".new";
  // O_EXCL lets only one caller create the temporary name. O_CLOEXEC keeps programs this process
  // executes from inheriting the descriptor and so keeping the lock held.
  const int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return -1;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || rename(temp.c_str(), path.c_str()) != 0) {
    close(fd);
    unlink(temp.c_str());
    return -1;
  }
  // The caller keeps this descriptor open for as long as the endpoint lives; once it is closed,
  // EndpointAlive takes the endpoint for dead and deletes its files.
  return fd;
}

bool PublishWindow(const std::string& folder, const TPublishedWindow& window) {
  if (window.ClassName.size() > kMaxWindowTextLength || window.Title.size() > kMaxWindowTextLength)
    return false;
  const std::string path = EntryPath(folder, window.Handle, ".win");
  const std::string temp = path + ".tmp";
  const std::string text = "QXWIN1\n" + std::to_string(window.Pid) + "\n" +
                           HexEncode(window.ClassName) + "\n" + HexEncode(window.Title) + "\n";
  unlink(temp.c_str());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text);
  close(fd);
  // Rename replaces the .win file in one step, so a reader sees either the old or the new content,
  // never a partial file.
  if (!written || rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

void RemoveEndpointFiles(const std::string& folder, std::uint64_t handle) {
  // The .win file goes first and the lock file last, as in EndpointAlive. While only the lock file
  // remains, ListLiveWindows finds no .win file and skips the handle.
  unlink(EntryPath(folder, handle, ".win").c_str());
  unlink(EntryPath(folder, handle, ".sock").c_str());
  unlink(EntryPath(folder, handle, ".lock").c_str());
}

std::vector<TPublishedWindow> ListLiveWindows(const std::string& folder) {
  std::vector<TPublishedWindow> windows;
  if (folder.empty()) return windows;
  for (std::uint64_t handle : EndpointHandles(folder)) {
    if (!EndpointAlive(folder, handle)) continue;
    // No window file yet: the endpoint is still being set up.
    if (auto window = ReadWindowFile(EntryPath(folder, handle, ".win"), handle))
      windows.push_back(std::move(*window));
  }
  return windows;
}
