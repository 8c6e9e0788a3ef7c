#pragma once
// The shell's main window for the fuzz targets, made once: the built-in
// settings in memory, the four built-in descriptions in the program folder
// and the toolset below selected with defaults.
#include <string>

class TQXWin;

inline const char* const kFuzzToolset = "KVRT 2.5.3-1.7";

TQXWin& FuzzShellWindow();
// Native path of a file in the program folder.
std::string FuzzProgramFile(const std::string& relative);
// Selects kFuzzToolset with defaults again when a run left another one.
void RestoreFuzzToolset(TQXWin& win);
