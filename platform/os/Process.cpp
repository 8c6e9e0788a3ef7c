/*
 * Resolves programs named by system paths or command lines to native executables and starts them.
 * A name with a folder part is mapped directly. A bare name is tried in the current folder, then
 * in each PATH folder, with the case and ".exe" rules applied wherever CP1251 can hold the folder.
 * PrepareCommandLine splits a line, resolves its first word and maps drive-path arguments. Start
 * passes the result to the starter set under a mutex, else to StartNativeProcess. Executable and
 * folder paths are made absolute so that a child's change of folder cannot break them.
 */
#include "platform/os/Process.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/os/CommandLine.h"
#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"

namespace {

std::mutex starterMutex;
TProcessStarter starterOverride;

// stat follows links, so a link to a runnable regular file counts.
bool IsExecutableFile(const std::string& native) {
  struct stat st;
  return !native.empty() && stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(native.c_str(), X_OK) == 0;
}

// exec after a chdir in the child must not see a relative path.
std::string Absolute(const std::string& native) {
  // An empty or absolute path is returned unchanged, as is any path when getcwd fails.
  if (native.empty() || native[0] == '/') return native;
  char buffer[PATH_MAX + 1];
  if (!getcwd(buffer, sizeof buffer)) return native;
  std::string folder = buffer;
  if (folder.back() != '/') folder += '/';
  return folder + native;
}

bool HasFolderPart(const std::string& name) {
  // Any separator or a colon in second place counts, as in "bin/tool" or "C:x".
  return name.find_first_of("\\/") != std::string::npos || (name.size() >= 2 && name[1] == ':');
}

// The folders of PATH, in order.
std::vector<std::string> PathFolders() {
  const char* env = std::getenv("PATH");
  // An unset PATH falls back to this list.
  const std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
  std::vector<std::string> folders;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    // Empty pieces are kept ("a::b" gives "a", "", "b"), and callers skip them.
    folders.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

std::string FindOnPath(const std::string& name) {
  for (const std::string& dir : PathFolders()) {
    if (dir.empty() || dir == ".") continue;  // the current folder came first
    std::string candidate;
    std::string dirCp;
    if (TryUtf8ToCp1251(dir, dirCp)) {
      // Looked up like any system path: case and ".exe" rules included.
      candidate = ToNativeExecutablePath(dirCp + "/" + name);
    } else {
      // A folder CP1251 cannot hold is joined as it is, so only the name is converted and no case
      // lookup is done.
      candidate = dir + "/" + Cp1251ToUtf8(name);
    }
    if (IsExecutableFile(candidate)) return Absolute(candidate);
  }
  return {};
}

std::vector<std::string> NativeArguments(const std::string& executable,
                                         const std::vector<std::string>& words, std::size_t first) {
  // The first argument is the resolved native path, not the word as written.
  std::vector<std::string> args{executable};
  for (std::size_t i = first; i < words.size(); ++i)
    args.push_back(IsDrivePathWord(words[i]) ? ToNativePath(words[i]) : Cp1251ToUtf8(words[i]));
  return args;
}

TProcessEnd Start(const TProcessStart& start) {
  TProcessStarter starter;
  {
    std::lock_guard<std::mutex> lock(starterMutex);
    // The starter is copied under the lock and called outside it, so the call does not hold the
    // non-recursive mutex.
    starter = starterOverride;
  }
  return starter ? starter(start) : StartNativeProcess(start);
}

std::string NativeFolder(const std::string& folder) {
  // An empty folder is passed on empty, without mapping.
  return folder.empty() ? std::string() : Absolute(ToNativePath(folder));
}

}  // namespace

std::string FindProgramOnPath(const std::string& nativeName) {
  for (const std::string& dir : PathFolders()) {
    // Takes a native name and only absolute PATH folders, with no mapping or case lookup.
    if (dir.empty() || dir[0] != '/') continue;
    const std::string candidate = dir + "/" + nativeName;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

std::string FindExecutable(const std::string& name) {
  if (name.empty()) return {};
  if (HasFolderPart(name)) {
    const std::string native = ToNativeExecutablePath(name);
    return IsExecutableFile(native) ? Absolute(native) : std::string();
  }
  // The current folder is tried before PATH.
  const std::string here = ToNativeExecutablePath(name);
  if (IsExecutableFile(here)) return Absolute(here);
  return FindOnPath(name);
}

int FindExecutableError(const std::string& name) {
  // Something there that cannot be run: it says more than "not found".
  const auto present = [](const std::string& native) {
    struct stat st;
    return !native.empty() && stat(native.c_str(), &st) == 0;
  };
  if (name.empty()) return ENOENT;
  // Anything present but not runnable gives EACCES, such as a folder or a file without execute
  // permission.
  if (HasFolderPart(name)) return present(ToNativeExecutablePath(name)) ? EACCES : ENOENT;
  if (present(ToNativeExecutablePath(name))) return EACCES;
  // The folders are searched in the same order and mapped the same way as in FindOnPath, so the
  // error matches the search.
  for (const std::string& dir : PathFolders()) {
    if (dir.empty() || dir == ".") continue;
    std::string dirCp;
    const std::string candidate = TryUtf8ToCp1251(dir, dirCp)
                                      ? ToNativeExecutablePath(dirCp + "/" + name)
                                      : dir + "/" + Cp1251ToUtf8(name);
    if (present(candidate)) return EACCES;
  }
  return ENOENT;
}

std::optional<TProcessStart> PrepareCommandLine(const std::string& commandLine) {
  const std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return std::nullopt;
  const std::string executable = FindExecutable(words[0]);
  if (executable.empty()) return std::nullopt;
  TProcessStart start;
  start.Executable = executable;
  start.Arguments = NativeArguments(executable, words, 1);
  return start;
}

TProcessEnd RunAndWaitForEnd(const std::string& commandLine, const std::string& title,
                             int showMode) {
  auto start = PrepareCommandLine(commandLine);
  if (!start) {
    const std::vector<std::string> words = SplitCommandLine(commandLine);
    // The line is split again only to find why it failed; an empty line gives ENOENT.
    return TProcessEnd::NotStarted(words.empty() ? ENOENT : FindExecutableError(words[0]));
  }
  start->Title = Cp1251ToUtf8(title);
  start->ShowMode = showMode;
  start->Wait = true;
  return Start(*start);
}

bool RunAndWait(const std::string& commandLine, const std::string& title, int showMode) {
  // True once the process started, whatever its exit status.
  return RunAndWaitForEnd(commandLine, title, showMode).Started;
}

bool StartCommandLine(const std::string& commandLine, const std::string& workingFolder,
                      int showMode) {
  auto start = PrepareCommandLine(commandLine);
  if (!start) return false;
  start->WorkingFolder = NativeFolder(workingFolder);
  start->ShowMode = showMode;
  return Start(*start).Started;
}

bool StartProgram(const std::string& fileName, const std::string& parameters,
                  const std::string& workingFolder, int showMode) {
  const std::string executable = FindExecutable(fileName);
  if (executable.empty()) return false;
  // NativeArguments starts at index 1, so fileName only fills the program slot.
  std::vector<std::string> words{fileName};
  // The tail follows the argument rules: a leading dummy program word keeps
  // the first parameter out of the program word's simpler rule.
  const std::vector<std::string> tail = SplitCommandLine("x " + parameters);
  // Skips the dummy "x". With empty parameters, only "x" is returned and nothing is inserted.
  words.insert(words.end(), tail.begin() + 1, tail.end());
  TProcessStart start;
  start.Executable = executable;
  start.Arguments = NativeArguments(executable, words, 1);
  start.WorkingFolder = NativeFolder(workingFolder);
  start.ShowMode = showMode;
  return Start(start).Started;
}

void SetProcessStarter(TProcessStarter starter) {
  std::lock_guard<std::mutex> lock(starterMutex);
  starterOverride = std::move(starter);
}
