#pragma once
// The command line of one compile tool, assembled from its block of the
// loaded description and the state of its bound sheet. The only place
// where switches are put together: the plan and every batch file take their
// tool lines from here.
#include <string>
#include <vector>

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

struct TToolLine {
  std::string Text;
  // The options left out because their value was empty ("-Hullfile"; an
  // option without a switch by its group's caption). Not empty: the line
  // is not what the user asked for.
  std::vector<std::string> Unfinished;
};

// "REM " first when the stage is not used; an executable with a blank is
// quoted, unless it is already. A parameter's value is written
// only behind its own option's switch, the line directly above it in the
// block. An option whose value is empty adds nothing, neither its switch
// nor a blank: it is reported as two error lines and listed in Unfinished;
// building goes on. Real numbers carry a point, as the tools read them. A
// file or folder typed for a parameter that takes one is quoted when it
// holds a blank, unless the user quoted it.
TToolLine BuildToolLine(const TToolLineSource& Source);

// The game's line: the quoted executable, a blank and the parameters with
// every "%mapfile%" (any case) replaced by the map's base name; "REM "
// first unless the map is to be launched after the compile.
std::string BuildGameLine(const std::string& Executable, const std::string& Params,
                          const std::string& MapPath, bool Launch);
