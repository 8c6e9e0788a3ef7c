#pragma once
// Both programs reach their own files through the Windows form of their
// program folder; a folder whose name CP1251 cannot hold has none.
#include <string>

// The box both programs show for such a folder (CP1251).
extern const std::string UnusableProgramFolderText;

// True when the program folder can be used. Otherwise shows the error box
// with the program's caption and returns false; the program then ends before
// it takes its lock or writes anything.
bool CheckProgramFolder(const std::string& caption);
