/*
 * Translates between CP1251 Windows-style paths and native UTF-8 paths. MapToNative turns '\' into
 * '/' and resolves a drive prefix, to "/" for Z: or to the target of a link in the program
 * folder's dosdevices/ for other letters. It then walks the components, scanning a folder without
 * regard to case when a name is not found as written, and stops scanning once a component is
 * missing. ToWindowsPath picks the drive whose root is the longest whole-component prefix, else
 * "Z:". The program folder is shared state under a mutex: a set override wins over the
 * executable's folder, which is read once.
 */
#include "platform/os/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/AnsiCase.h"
#include "platform/text/Cp1251.h"
#include "platform/text/Exception.h"

namespace {

// Both ProgramFolderNative and SetProgramFolderNative lock this, so the override may change while
// other threads read it.
std::mutex programFolderMutex;
std::string programFolderOverride;  // empty: the executable's folder

// When /proc/self/exe cannot be read, "./" makes the program folder relative to the current one.
// The trailing '/' lets callers append "dosdevices/" directly.
std::string ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return "./";
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; }

// lstat does not follow links, so a dangling drive link in dosdevices/ still counts as present.
bool EntryExists(const std::string& native) {
  struct stat st;
  return lstat(native.c_str(), &st) == 0;
}

// An empty dir stands for the current folder, so the name stays relative. A dir of "/" gives
// "/etc", not "//etc".
std::string JoinNative(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

// Empty pieces are dropped: "//a///b/" gives {"a", "b"}. The loop ends after the piece that
// reaches the end, since start then passes size().
std::vector<std::string> SplitComponents(std::string_view path, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(separator, start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The entry of dir whose CP1251 name equals nameCp without regard to case.
// Of several, the bytewise smallest, so the choice never depends on the
// order the file system lists them in.
std::optional<std::string> FindEntryNoCase(const std::string& dir, std::string_view nameCp) {
  // An unreadable folder gives nullopt, and MapToNative then keeps the remaining components as
  // written.
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> best;
  std::string cp;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    // Each CP1251 character is one byte and each UTF-8 character at least one, so a name with
    // fewer bytes cannot match.
    if (name.size() < nameCp.size() || name == "." || name == "..") continue;
    // Entries whose names CP1251 cannot hold are skipped.
    if (!TryUtf8ToCp1251(name, cp) || !AnsiSameText(cp, nameCp)) continue;
    if (!best || name < *best) best = std::string(name);
  }
  closedir(d);
  return best;
}

// What a drive letter other than Z: stands for: the target of its link in
// dosdevices/ (a folder there is taken as it is). Without a link the path
// simply does not exist.
std::string DriveRoot(char letter) {
  const std::string devices = ProgramFolderNative() + "dosdevices/";
  const char lower = LowerAscii(letter);
  // This is only valid because drive letters are ASCII letters: 'c' - 0x20 gives 'C'.
  const char upper = static_cast<char>(lower - 0x20);
  // The lowercase link is tried first, so it wins when both "c:" and "C:" exist.
  for (const char c : {lower, upper}) {
    const std::string link = devices + c + ':';
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(link, ec);
    // symlink_status does not follow the link, so a dangling link is still taken and its target
    // returned.
    if (ec || !std::filesystem::exists(status)) continue;
    std::filesystem::path target = link;
    if (std::filesystem::is_symlink(status)) {
      target = std::filesystem::read_symlink(link, ec);
      if (ec) continue;
      // A relative target is taken from dosdevices/. For example, "../drive_c" becomes
      // ".../dosdevices/../drive_c", which lexically_normal reduces to ".../drive_c".
      if (target.is_relative()) target = std::filesystem::path(devices) / target;
    }
    // Trailing separators are stripped, except from "/", so JoinNative adds exactly one separator.
    std::string root = target.lexically_normal().string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
  }
  // This folder does not exist, so every lookup below it fails and the components are kept as
  // written.
  return devices + lower + ':';
}

// Expects a lowercase letter and checks both spellings of the link.
bool DriveLinkExists(char lower) {
  const std::string devices = ProgramFolderNative() + "dosdevices/";
  return EntryExists(devices + lower + ':') ||
         EntryExists(devices + static_cast<char>(lower - 0x20) + ':');
}

std::string MapToNative(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');

  std::string base;  // native folder the components are looked up in; "" = current
  std::string_view rest = p;
  if (p.size() >= 2 && p[1] == ':' && IsAsciiLetter(p[0])) {
    // Z: is always "/", even if dosdevices/ has a "z:" link.
    base = LowerAscii(p[0]) == 'z' ? "/" : DriveRoot(p[0]);
    rest.remove_prefix(2);
    if (rest.empty()) return base;
  } else if (!p.empty() && p[0] == '/') {
    // Not = "/": g++ 12 with the sanitizers takes that inlined copy for an
    // overlapping one (-Wrestrict).
    base.assign(1, '/');
  }

  std::string native = base;
  bool looking = true;  // false once a component is missing: nothing below it exists
  for (const std::string& partCp : SplitComponents(rest, '/')) {
    std::string candidate = JoinNative(native, Cp1251ToUtf8(partCp));
    // Once looking is false, later components get no scan. "C:\New\File.txt" with New missing
    // keeps ".../New/File.txt".
    if (looking && !EntryExists(candidate)) {
      if (const auto found = FindEntryNoCase(native, partCp))
        candidate = JoinNative(native, *found);
      else
        looking = false;
    }
    native = std::move(candidate);
  }
  // "C:\" leaves no components but a non-empty rest, so the drive root gets its '/' back. Z:'s "/"
  // already ends in one.
  if (!rest.empty() && rest.back() == '/' && (native.empty() || native.back() != '/'))
    native += '/';
  return native;
}

// A path must be longer than ".exe", and the extension is compared without regard to case.
bool EndsWithExe(const std::string& path) {
  return path.size() > 4 && AnsiSameText(std::string_view(path).substr(path.size() - 4), ".exe");
}

// Whole components are compared, so "/home/ab" is not under a root "/home/a".
bool StartsWithComponents(const std::vector<std::string>& path,
                          const std::vector<std::string>& prefix) {
  return prefix.size() <= path.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

}  // namespace

std::string ToNativePath(const std::string& path) { return MapToNative(path); }

std::string ToNativeExecutablePath(const std::string& path) {
  std::string native = MapToNative(path);
  // The bare name is tried only for a ".exe" path whose mapped form is missing. It is taken only
  // if stat finds a non-folder.
  if (!EndsWithExe(path) || EntryExists(native)) return native;
  std::string bare = MapToNative(path.substr(0, path.size() - 4));
  struct stat st;
  if (stat(bare.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return bare;
  return native;
}

std::string ToWindowsPath(const std::string& nativePath) {
  // A relative path gets no drive; only its separators and encoding change.
  if (nativePath.empty() || nativePath[0] != '/') {
    std::string relative = nativePath;
    std::replace(relative.begin(), relative.end(), '/', '\\');
    return Utf8ToCp1251(relative);
  }

  const auto parts = SplitComponents(nativePath, '/');
  char bestDrive = 0;
  std::size_t bestLength = 0;
  // Z: is excluded here because it is the fallback below.
  for (char letter = 'a'; letter < 'z'; ++letter) {
    if (!DriveLinkExists(letter)) continue;
    const std::string root = DriveRoot(letter);
    // The link's own target, and the real folder behind it (a dialog may
    // hand over either).
    std::vector<std::string> roots{root};
    // realpath allocates its result with malloc, hence the free. On failure only the link target
    // is tried.
    if (char* real = realpath(root.c_str(), nullptr)) {
      roots.emplace_back(real);
      std::free(real);
    }
    for (const std::string& r : roots) {
      const auto rootParts = SplitComponents(r, '/');
      // Only a strictly longer root replaces the best, so ties keep the earlier letter. With c: at
      // /u/drive and d: at /u/drive/data, "/u/drive/data/x" becomes "D:\x".
      if (rootParts.size() > bestLength && StartsWithComponents(parts, rootParts)) {
        bestDrive = letter;
        bestLength = rootParts.size();
      }
    }
  }

  std::string windows;
  if (bestDrive != 0) {
    windows = std::string(1, static_cast<char>(bestDrive - 0x20)) + ":\\";
    for (std::size_t i = bestLength; i < parts.size(); ++i) {
      if (i > bestLength) windows += '\\';
      windows += parts[i];
    }
    // A trailing '/' becomes '\' only below the root: the root alone already gives "C:\".
    if (parts.size() > bestLength && nativePath.back() == '/') windows += '\\';
  } else {
    // For example, "/tmp/a" becomes "Z:\tmp\a".
    windows = "Z:" + nativePath;
    std::replace(windows.begin(), windows.end(), '/', '\\');
  }
  return Utf8ToCp1251(windows);
}

bool IsAbsolutePath(const std::string& path) {
  // Any first character before ':' counts, not only a letter.
  return (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '/');
}

namespace {
// A colon separates only as a drive letter's, at the start: elsewhere it is
// part of a name ("map:v2.qxp" is a legal file name here).
std::size_t FolderLength(const std::string& path) {
  const std::size_t at = path.find_last_of("\\/");
  if (at != std::string::npos) return at + 1;
  // "C:x" gives 2, while "map:v2.qxp" gives 0 because its second character is not ':'.
  return path.size() >= 2 && path[1] == ':' && IsAsciiLetter(path[0]) ? 2 : 0;
}
}  // namespace

std::string ExtractFilePath(const std::string& path) { return path.substr(0, FolderLength(path)); }

std::string ExtractFileDir(const std::string& path) {
  std::size_t length = FolderLength(path);
  // One trailing separator is dropped: "C:\maps\x" gives "C:\maps", while "C:x" keeps "C:".
  if (length > 0 && (path[length - 1] == '\\' || path[length - 1] == '/')) --length;
  return path.substr(0, length);
}

std::string ExtractFileName(const std::string& path) { return path.substr(FolderLength(path)); }

std::string ProgramFolderNative() {
  std::lock_guard<std::mutex> lock(programFolderMutex);
  if (!programFolderOverride.empty()) return programFolderOverride;
  // Computed at the first call without an override and kept for the process's life.
  static const std::string executableFolder = ExecutableFolder();
  return executableFolder;
}

std::string ProgramFolder() {
  std::string folder = ToWindowsPath(ProgramFolderNative());
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

void SetProgramFolderNative(const std::string& nativeFolder) {
  std::lock_guard<std::mutex> lock(programFolderMutex);
  programFolderOverride = nativeFolder;
  if (!programFolderOverride.empty() && programFolderOverride.back() != '/')
    programFolderOverride += '/';
}

bool ProgramFolderHasSystemForm() {
  // Under a drive link only the part below the link needs one.
  try {
    // Only the exception matters; the result is discarded.
    ProgramFolder();
    return true;
  } catch (const ECodePageError&) {
    return false;
  }
}

std::string GetCurrentDir() {
  const std::string native = SaveCurrentDir().Native;
  if (native.empty()) return {};
  std::string folder = ToWindowsPath(native);
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  return folder;
}

bool SetCurrentDir(const std::string& path) {
  const std::string native = ToNativePath(path);
  // A mapped path whose components do not exist makes chdir fail, giving false.
  return !native.empty() && chdir(native.c_str()) == 0;
}

TSavedDir SaveCurrentDir() {
  // getcwd fails, giving an empty TSavedDir, when the folder is gone or its name does not fit the
  // buffer.
  std::vector<char> buffer(PATH_MAX + 1);
  if (!getcwd(buffer.data(), buffer.size())) return {};
  return {buffer.data()};
}

bool RestoreCurrentDir(const TSavedDir& saved) {
  return !saved.Native.empty() && chdir(saved.Native.c_str()) == 0;
}
