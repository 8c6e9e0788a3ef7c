#pragma once
// Whole-file reading and writing. File names are the system's own (Windows
// form, CP1251); they are mapped to native paths here.
#include <string>
#include <string_view>

// Reads every byte. Raises EFOpenError "Cannot open file "<name>". <reason>"
// when the file cannot be opened, EInOutError when reading fails.
std::string ReadFileBytes(const std::string& fileName);

// Writes the bytes through a temporary file in the same folder and a rename,
// so a failed write leaves the previous file intact. Raises EFCreateError
// "Cannot create file "<name>". <reason>" on any failure.
void WriteFileAtomic(const std::string& fileName, std::string_view bytes);

bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& dirName);
// Creates the folder and its parents; true when it exists afterwards.
bool ForceDirectories(const std::string& dirName);
bool DeleteFile(const std::string& fileName);
// Copies byte for byte through a temporary file; false on failure.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);
