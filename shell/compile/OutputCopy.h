#pragma once
// The map's outputs copied to the output folder at the end of a run.
#include <string>

// The folder part of a Windows path, with its trailing backslash; empty
// when it has none.
std::string MapFolderOf(const std::string& MapPath);
// The map's file name up to its first ".".
std::string MapBaseOf(const std::string& MapPath);

// Copies ".prt", ".err", ".log", ".bsp" from the map's folder to
// TargetText (a backslash added when missing), with a line for each; nothing
// when both folders are one (letter case and a missing backslash aside).
// A target is replaced whole, and only by a source that exists and is
// another file, so a failed copy leaves the old target as it was; a target
// whose source this run did not make is removed. Another user's link under
// a target's name (a shared output folder) is replaced, never written
// through; removing a target removes a link itself. A missing ".prt" or ".err"
// is passed over without a line: a clean run writes neither.
void CopyMapOutputs(const std::string& MapPath, const std::string& TargetText);
