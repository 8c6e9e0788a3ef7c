#pragma once
// The files a compile cannot start without, and how their absence is told.
#include <array>
#include <functional>
#include <string>
#include <vector>

struct TRequiredFiles {
  std::string MapFile;
  std::string ToolsetDir;                  // as typed; a backslash is added
  std::array<std::string, 6> Executables;  // 1..5
  std::array<bool, 6> Used{};              // 1..5
};

// A tool's program as the shell names it: the toolset folder with a
// backslash added when it lacks one, then the executable field.
std::string ToolProgramPath(const std::string& ToolsetDir, const std::string& Executable);

using TFileTest = std::function<bool(const std::string&)>;

// The names that do not exist, in order: the map, then the executables of
// the stages that run, CSG to RAD. The game is not a required file.
std::vector<std::string> MissingCompileFiles(const TRequiredFiles& Files,
                                             const TFileTest& MapExists,
                                             const TFileTest& ToolExists);

// The log line of one missing name and the text of the box listing them all.
std::string MissingFileLine(const std::string& Name);
std::string MissingFilesBoxText(const std::vector<std::string>& Names);
