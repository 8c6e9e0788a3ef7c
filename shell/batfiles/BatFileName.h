#pragma once
// Where a batch file is saved: an empty name is "qx_compile.bat", a name
// without a three-letter extension gets ".bat" ("x.cmd" stays, "x.ba"
// becomes "x.ba.bat"), and a folder gets its trailing backslash.
#include <string>

std::string BatFilePath(const std::string& Folder, const std::string& FileName);
