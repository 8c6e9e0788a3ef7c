#pragma once
// The folder a batch interpreter is in at each line of a batch file: it
// starts in the file's own folder and follows the lines "cd", "chdir" (with
// or without "/d"), "pushd" and "popd" that name a folder. Folders are
// system paths without a trailing backslash (a drive's root keeps its own);
// the empty text stands for a folder that is not known.
#include <string>
#include <string_view>
#include <vector>

class TBatFolderWalk {
 public:
  explicit TBatFolderWalk(std::string Start);
  // One line, normalised (its quoted blanks may be protected).
  void Follow(std::string_view Line);
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::vector<std::string> pushed_;
};

// Path as the interpreter in Folder finds it: a relative path under Folder,
// a path from the root ("\maps\x") on Folder's drive, a path on a drive
// without its root ("D:maps") under that drive's root, each with "." and
// ".." taken away. An absolute path stays as written, and so does every
// path while Folder is not known or when it still holds a variable's
// reference.
std::string ResolveBatPath(const std::string& Folder, const std::string& Path);
