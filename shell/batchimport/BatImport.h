#pragma once
// The batch import as the shell runs it: the conversion of a plain line list
// with the two choice windows put to the user and the description of the
// named toolset read afresh from its file.
#include <string>

#include "platform/text/StringList.h"
#include "shell/batch/BatLineList.h"

// As ConvertBatLinesToPreset (BatToPreset.h).
bool ImportBatLines(TBatLineList& Lines, TStringList& Dest, const std::string& Context,
                    const std::string& Toolset, const std::string& BatFolder);
