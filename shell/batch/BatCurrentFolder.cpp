#include "shell/batch/BatCurrentFolder.h"

#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "platform/os/Paths.h"
#include "shell/batch/BatCommandEnd.h"
#include "shell/batch/BatLineNormalize.h"

namespace {

bool IsDrivePath(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

bool SameDrive(const std::string& a, const std::string& b) {
  return IsDrivePath(a) && IsDrivePath(b) &&
         OemUpperCase(a.substr(0, 1)) == OemUpperCase(b.substr(0, 1));
}

// "C:" + components with "." and ".." taken away, the root with its
// backslash.
std::string Normalized(const std::string& drive, const std::string& rest) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= rest.size()) {
    std::size_t end = rest.find_first_of("\\/", from);
    if (end == std::string::npos) end = rest.size();
    const std::string part = rest.substr(from, end - from);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    from = end + 1;
  }
  std::string path = drive + "\\";
  for (std::size_t i = 0; i < parts.size(); ++i) path += (i ? "\\" : "") + parts[i];
  return path;
}

std::string Trimmed(std::string_view s) {
  const std::size_t from = s.find_first_not_of(' ');
  if (from == std::string_view::npos) return {};
  const std::size_t to = s.find_last_not_of(' ');
  return std::string(s.substr(from, to - from + 1));
}

// The command a folder line starts with and the text behind it; an empty
// command for any other line. "cd.." and "cd\maps" need no blank.
std::string FolderCommand(const std::string& line, std::string& rest) {
  const std::string upper = OemUpperCase(line);
  for (const char* name : {"CHDIR", "CD", "PUSHD", "POPD"}) {
    const std::string n = name;
    if (upper.compare(0, n.size(), n) != 0) continue;
    const char next = upper.size() > n.size() ? upper[n.size()] : ' ';
    if (next != ' ' && next != '.' && next != '\\' && next != '/' && next != '"') continue;
    rest = Trimmed(std::string_view(line).substr(n.size()));
    return n;
  }
  return {};
}

}  // namespace

std::string ResolveBatPath(const std::string& Folder, const std::string& Path) {
  if (Path.empty() || Path.find('%') != std::string::npos) return Path;
  if (IsDrivePath(Path)) {
    if (Path.size() > 2 && (Path[2] == '\\' || Path[2] == '/')) return Path;
    // "D:maps" is under the drive's root as far as this walk knows it.
    return Normalized(Path.substr(0, 2), Path.substr(2));
  }
  if (Path.rfind("\\\\", 0) == 0 || IsAbsolutePath(Path) || !IsDrivePath(Folder)) return Path;
  const std::string drive = Folder.substr(0, 2);
  if (Path[0] == '\\' || Path[0] == '/') return Normalized(drive, Path);
  return Normalized(drive, Folder.substr(2) + "\\" + Path);
}

TBatFolderWalk::TBatFolderWalk(std::string Start) {
  if (IsDrivePath(Start)) folder_ = Normalized(Start.substr(0, 2), Start.substr(2));
}

void TBatFolderWalk::Follow(std::string_view Line) {
  // Every folder line starts with "cd", "chdir", "pushd" or "popd", maybe
  // behind an "@": the other lines of a long file cost no copy.
  const std::size_t first = Line.find_first_not_of(" @");
  if (first == std::string_view::npos) return;
  const char c = Line[first];
  if (c != 'c' && c != 'C' && c != 'p' && c != 'P') return;
  std::string line = Trimmed(BatLineCommand(ReplaceNameSimbol(Line, '"', ProtectedBlank, ' ')));
  if (!line.empty() && line[0] == '@') line = Trimmed(std::string_view(line).substr(1));
  std::string rest;
  const std::string command = FolderCommand(line, rest);
  if (command.empty()) return;
  if (command == "POPD") {
    if (!pushed_.empty()) {
      folder_ = pushed_.back();
      pushed_.pop_back();
    }
    return;
  }
  bool changesDrive = command == "PUSHD";
  if (command != "PUSHD" && rest.size() >= 2 && rest[0] == '/' &&
      (rest[1] == 'd' || rest[1] == 'D') && (rest.size() == 2 || rest[2] == ' ')) {
    changesDrive = true;
    rest = Trimmed(std::string_view(rest).substr(2));
  }
  // The folder is the rest of the line, blanks and all.
  const std::string named = TrimRightChar(RemoveChar(rest, '"'), ' ');
  if (named.empty()) return;  // only shows the folder
  if (command == "PUSHD") pushed_.push_back(folder_);
  std::string target = ResolveBatPath(folder_, named);
  if (IsDrivePath(target)) target = Normalized(target.substr(0, 2), target.substr(2));
  if (target.find('%') != std::string::npos || !IsDrivePath(target)) {
    folder_.clear();  // somewhere this walk cannot tell
  } else if (changesDrive || folder_.empty() || SameDrive(target, folder_)) {
    folder_ = target;
  }
  // "cd D:\x" on another drive sets that drive's folder and stays here.
}
