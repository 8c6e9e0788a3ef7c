#pragma once
// The choice of texture archives for either WAD list.
#include <string>
#include <vector>

// True when the file lies on the toolset folder's drive: the first
// characters compared without regard to letter case (c: and C: are one
// drive). An empty toolset folder gives nothing to compare with: true.
bool OnToolsetDrive(const std::string& file, const std::string& toolsetFolder);

// The open dialog for ".wad" files, several at once; then, for each file
// off the toolset folder's drive, the question whether to add it anyway
// (No skips the file, Cancel it and every later one). The files to add, in
// the dialog's order; none when the dialog was cancelled.
std::vector<std::string> ChooseWadFiles(const std::string& toolsetFolder);
