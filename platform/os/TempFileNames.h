#pragma once
// The temporary files of the atomic writes (Files.h): "." + the target's
// name (at most its first 160 bytes) + "." + the writer's process id, a
// random number and a counter + ".tmp", in the target's folder. A writer
// killed in the middle of a write leaves its file behind; the process id in
// the name tells whether the writer may still be at work.
#include <string>

// The temporary name (without folder) for a write of the file named so.
std::string TempFileNameFor(const std::string& targetName);

// The process id of the writer of a temporary file of that name; 0 when
// the name is not one of ours.
long TempFileWriter(const std::string& name);

// Removes from the folder (system form) the temporary files of ours whose
// writer has ended: regular files of the user's own (OwnedByUser,
// WriteTarget.h) only, never one of a live process (another program of ours
// may be writing beside us) nor anything else. Returns how many were
// removed.
int RemoveStaleTempFiles(const std::string& folder);
// The same for a native folder name (empty: the current folder).
int RemoveStaleTempFilesNative(std::string nativeFolder);
