#pragma once
// The command line of one compile tool, assembled from its block of the
// loaded description and the state of its bound sheet. The only place
// where switches are put together: the plan and every batch file take their
// tool lines from here.
#include <string>

#include "platform/text/StringList.h"

class TWinControl;

struct TToolLineSource {
  int Stage = 0;                          // 1..5, names the tool in reports
  const TStringList* Block = nullptr;     // the tool's description block
  TWinControl* Sheet = nullptr;           // the tool's bound sheet
  bool Use = true;                        // the stage's use box
  std::string Executable;                 // as the user gave it, no folder
  bool WadInclude = false;                // CSG: "-wadinclude" items wanted
  const TStringList* WadItems = nullptr;  // CSG: quoted .wad paths
  std::string MapArgument;                // the last word
};

// "REM " first when the stage is not used. An active free-text edit left
// empty adds nothing and is reported as two error lines; building goes on.
std::string BuildToolLine(const TToolLineSource& Source);

// The game's line: the quoted executable, a blank and the parameters with
// every "%mapfile%" (any case) replaced by the map's base name; "REM "
// first unless the map is to be launched after the compile.
std::string BuildGameLine(const std::string& Executable, const std::string& Params,
                          const std::string& MapPath, bool Launch);
