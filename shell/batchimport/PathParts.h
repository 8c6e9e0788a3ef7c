#pragma once
// The file name and the folder of a Windows path as a batch file writes it.
#include <string>

// Behind the last '\', '/' or ':'; the whole path when there is none.
std::string FileNamePart(const std::string& Path);
// Up to and with the last '\', '/' or ':'; empty when there is none.
std::string FolderPart(const std::string& Path);
