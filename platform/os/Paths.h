#pragma once
// Paths inside the system are Windows paths ("C:\maps\de_x.map", "Drovans\"
// + name + ".dvn"). Only this unit maps them to native ones:
//  - "Z:" is the root "/"; other drive letters go through the symbolic links
//    "c:", "d:", ... in the folder dosdevices/ of the program folder;
//  - '\' becomes '/', a relative path stays relative to the current folder;
//  - a name not found as written is looked up without regard to letter case.
// Native paths are UTF-8; system paths are CP1251.
#include <string>

// System path -> native path (UTF-8). A component not found as written is
// looked up without regard to case; components that do not exist are kept as
// written, so new files can be created. A trailing separator is kept.
std::string ToNativePath(const std::string& path);

// Like ToNativePath for a program to start: a name ending in ".exe" that does
// not exist is found without the extension ("hlcsg.exe" finds "hlcsg").
std::string ToNativeExecutablePath(const std::string& path);

// Native path (UTF-8) -> system path: under the longest matching drive link,
// else under "Z:". Raises ECodePageError when CP1251 cannot hold the name.
std::string ToWindowsPath(const std::string& nativePath);

// A drive path ("C:\...", the system's "second character is ':'" test) or a
// native absolute path.
bool IsAbsolutePath(const std::string& path);

// The parts of a system path, split at its last '\' or '/', or behind the
// drive letter's colon of a path that has neither ("C:x"): the folder with
// that separator ("C:\maps\"), the folder without a trailing '\' or '/'
// ("C:\maps"), and the name after it. Any other ':' belongs to a name. A
// path without a separator is all name.
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileDir(const std::string& path);
std::string ExtractFileName(const std::string& path);

// The folder of the running executable, native, with a trailing '/'.
std::string ProgramFolderNative();
// The same in system form, with a trailing '\'.
std::string ProgramFolder();
// Tests point the program folder (and so dosdevices/) at a temporary folder;
// an empty folder goes back to the executable's one.
void SetProgramFolderNative(const std::string& nativeFolder);

// True when the program folder has a system form (ProgramFolder() can be
// given); both programs refuse to run from a folder that has none.
bool ProgramFolderHasSystemForm();

// The current folder in system form with a trailing '\' (empty when it is
// gone), and changing it (the path is mapped; false on failure).
// GetCurrentDir raises ECodePageError where CP1251 cannot hold the folder's
// name; to come back to the folder later, save it with SaveCurrentDir.
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& path);

// The current folder as the operating system names it, to come back to: a
// folder whose name has no system form (a home folder "josé") comes back as
// well. Empty when the folder is gone.
struct TSavedDir {
  std::string Native;
};
TSavedDir SaveCurrentDir();
// False, and the current folder unchanged, when it cannot be entered again.
bool RestoreCurrentDir(const TSavedDir& saved);
