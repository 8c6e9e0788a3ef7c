#pragma once
// Whole-file reading and writing. File names are the system's own (Windows
// form, CP1251); they are mapped to native paths here.
#include <cstddef>
#include <string>
#include <string_view>

// Reads every byte. Raises EFOpenError "Cannot open file "<name>". <reason>"
// when the file cannot be opened (a folder included), EInOutError when
// reading fails. <reason> is the system's English error text.
std::string ReadFileBytes(const std::string& fileName);
// The same for a file another program hands over: only a regular file of at
// most maxBytes is read, opened without blocking, so a pipe or a device put
// in its place is refused (EFOpenError) instead of waited on or read without
// end; a larger file raises EInOutError.
std::string ReadRegularFileBytes(const std::string& fileName, std::size_t maxBytes);

// Writes the bytes through a temporary file in the same folder and a rename,
// so a failed write leaves the previous file intact. The name, followed
// through symbolic links, must be absent or a regular file the user may
// write (one without any write bit is read-only for everyone); anything else
// (a folder, a pipe, a device, a read-only file) is left as it is. An
// existing file keeps its mode; a symbolic link keeps pointing at the
// rewritten file. Raises EFCreateError "Cannot create file "<name>".
// <reason>" on any failure.
void WriteFileAtomic(const std::string& fileName, std::string_view bytes);
// The same for a file rewritten over and over while it is of use (a run's
// plan, its batch file of the moment): a reader sees the old bytes or the
// new, but nothing waits for the disk.
void WriteTransientFileAtomic(const std::string& fileName, std::string_view bytes);

// A regular file (a folder is not a file).
bool FileExists(const std::string& fileName);
bool DirectoryExists(const std::string& dirName);
// Creates the folder and its parents; true when it exists afterwards.
bool ForceDirectories(const std::string& dirName);
// Removes a file, never a folder; false on failure.
bool DeleteFile(const std::string& fileName);
// Copies byte for byte (and the mode) through a temporary file, to a target
// that WriteFileAtomic could write; false on failure, and when failIfExists
// and the target exists.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);
// True when both names reach one existing file (a link, another letter case).
bool SameFile(const std::string& a, const std::string& b);
