#pragma once
// The preset file type and the agent's start at logon, kept in the desktop's
// per-user lists. Both routines report nothing: a failure raises an
// Exception (ERegistryException or a file error) for the caller to report.
#include <string>

// Files "*.<ext>" (any case) open in exeName with the file as its first
// parameter; described as "Настройка компиляции KVRT SHELL", with the
// program's own icon (an icon file in the program folder, which nothing
// ships, would name a picture the desktop never finds). Registering again
// rewrites the same entries.
void RegisterFileType(const std::string& exeName, const std::string& ext);

// Remove false: path is started at logon under valueName; Remove true: that
// entry goes (a missing one is no change).
// The desktop has no run-once list: an entry with once set cannot be made
// (ERegistryException) and there is none to remove. No caller asks for one.
void SetAutoRun(const std::string& valueName, const std::string& path, bool once, bool remove);
