#pragma once
// The lines of the batch files made from the batch template. Nothing here
// writes a file or reads a control: the stage lines come from the caller.
#include <functional>
#include <string>

#include "platform/text/StringList.h"

using TStageLineFn = std::function<std::string(int Stage)>;

// The compile batch file the user saves: the template with each marker
// replaced by its stage's line (a missing marker's line appended at the
// end), the MAPNAME and WADROOT lines on top unless the template sets them
// already, and with Sign the signature line and an empty line above all.
TStringList CompileBatLines(const TStringList& Template, const TStageLineFn& StageLine,
                            const std::string& MapPathNoExt, const std::string& WadRoot, bool Sign);

// The file of the one tool a stage starts.
TStringList OneToolBatLines(const std::string& MapPathNoExt, const std::string& WadRoot,
                            const std::string& ToolLine);

// The template lines that belong to Stage (1..5): those before "%CSG%" for
// stage 1, those strictly between the previous stage's marker and its own
// for a later one.
TStringList StageExtraBatLines(const TStringList& Template, int Stage);

// The file of a stage's extra lines, with the two SET lines on top.
TStringList MidCompileBatLines(const TStringList& Template, int Stage,
                               const std::string& MapPathNoExt, const std::string& WadRoot);
