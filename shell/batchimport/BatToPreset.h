#pragma once
// Converting a compile batch file into the lines of a full preset: the
// launch line kept for each stage is matched against the switches the
// toolset's description declares, and its executable, map path and the
// game line go into the general block.
#include <functional>
#include <string>

#include "platform/text/StringList.h"
#include "shell/batch/BatLineList.h"
#include "shell/batchimport/BatImportChoices.h"

// Fills List with the whole description of the toolset on screen; false
// when it cannot be read (the reader has reported it).
using TToolsetDescriptionReader = std::function<bool(TStringList& List)>;

// Lines: the batch file as read, line by line; continued lines are joined
// and tabs taken as blanks first. BatFolder: the batch file's own folder
// ("%~dp0", and where relative map paths are found; empty: not known). On
// return the lines are normalised without trailing blanks, and the chosen
// launch lines alone are checked; a line of the author's own that refers
// to the file's own MAPNAME holds the author's value instead, unless that
// is the shell's own (BatAuthorsMapName). Dest is emptied and gets the
// preset.
// False when the user cancelled a choice or the description could not be
// read; Dest is then no preset.
bool ConvertBatLinesToPreset(TBatLineList& Lines, TStringList& Dest, const std::string& Context,
                             const std::string& Toolset, TBatImportChoices& Choices,
                             const TToolsetDescriptionReader& ReadDescription,
                             const std::string& BatFolder = {});
