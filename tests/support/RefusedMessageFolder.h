#pragma once
// Message folders that the programs must refuse, made for whole-program
// tests, with the words their box must hold (UTF-8).
#include <filesystem>
#include <ostream>
#include <string>

struct TRefusedFolderCase {
  const char* Name;
  const char* Why;     // the reason as the box gives it
  const char* Remedy;  // how to mend it
  bool NeedsRoot = false;
};
void PrintTo(const TRefusedFolderCase& c, std::ostream* out);

// The cases: a folder open to others, a link, a folder holding a pipe in the
// place of a lock file, another user's folder.
extern const TRefusedFolderCase kRefusedFolderCases[4];

// Turns `folder` (a private folder that exists, or nothing) into the case.
// False when that cannot be done here (another user's folder needs root).
bool MakeRefusedFolder(const std::filesystem::path& folder, const TRefusedFolderCase& c);
