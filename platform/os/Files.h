#pragma once
// Whole-file reading and writing. File names are the system's own (Windows
// form, CP1251); they are mapped to native paths here.
#include <cstddef>
#include <cstdint>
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

// The end of a regular file, for a view of a report that may be far too long
// to show whole: at most maxBytes, begun at a line start (after a CR, an LF
// or a CR LF), so the part line before the first line end of the last
// maxBytes is left out too; a tail holding no line end is the last maxBytes
// as they stand. skipped is the number of bytes left out before it, 0 when
// the file is read whole. Opened and refused as ReadRegularFileBytes.
std::string ReadFileTail(const std::string& fileName, std::size_t maxBytes, std::uint64_t& skipped);

// Writes the bytes through a temporary file in the same folder and a rename,
// so a failed write leaves the previous file intact. The name, followed
// through the user's own symbolic links (WriteTarget.h), must be absent or a
// regular file the user may write (one without any write bit is read-only
// for everyone); anything else (a folder, a pipe, a device, a read-only
// file) is left as it is. An existing file keeps its mode; the user's own
// link keeps pointing at the rewritten file, while anyone else's link is
// replaced by the new file and what it points at stays untouched. A write
// that succeeds also removes from that folder the temporary files that ended
// writers of ours left there (RemoveStaleTempFiles, TempFileNames.h). Raises
// EFCreateError "Cannot create file "<name>". <reason>" on any failure.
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
// Removes a file, never a folder; of a symbolic link the link itself, never
// what it points at; false on failure.
bool DeleteFile(const std::string& fileName);
// Copies byte for byte (and the mode) through a temporary file, to a target
// that WriteFileAtomic could write; false on failure, and when failIfExists
// and the target exists.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);
// True when both names reach one existing file (the user's own link, another
// letter case); anyone else's link reaches nothing.
bool SameFile(const std::string& a, const std::string& b);
