#pragma once
// One conversion of a batch file's launch lines into a full preset: what
// the steps share while the word tree is walked.
#include <string>

#include "common/qx_qxpspc.h"
#include "platform/text/StringList.h"
#include "shell/batch/BatLineList.h"
#include "shell/batchimport/BatImportChoices.h"
#include "shell/batchimport/BatWordTree.h"

struct TBatConversion {
  TBatConversion(const std::string& context, const std::string& toolset, TBatImportChoices& choices)
      : Context(context), Toolset(toolset), Choices(choices) {}

  // Every message line starts with "(" + Context + ")".
  std::string Context;
  // The toolset on screen: its name goes into every tool block.
  std::string Toolset;
  TBatImportChoices& Choices;
  TQXPgeneralBlock General;
  // Set once a launch line has given the map path; later lines give none.
  bool MapFound = false;
  // The folder a batch interpreter is in at the line being converted: a
  // relative map path is under it (empty: not known, taken as written).
  std::string Folder;
  // The whole description; each stage's block is cut out when it is used.
  TStringList ConvDVN;
  TStringList ConvDVNblock;

  // An error line of the conversion, shown in the message window.
  void ErrorLine(const std::string& Text) const;
};

// Steps of a tool line (stages 1..5) and of the game line; words are
// consumed as they are placed. False: the user cancelled the map-name
// window, and the conversion ends.
bool ConvertBatToolLine(TBatConversion& Conv, TBatWordNode& Node, TStringList& Dest);
void ConvertBatGameLine(TBatConversion& Conv, const TBatWordNode& Node, const TBatLineList& Lines);

// Parts of a tool line, in the order it runs them.
void WalkToolDescription(TBatConversion& Conv, std::vector<std::string>& Words, int Stage,
                         TStringList& Dest);
void TakeWadFiles(TBatConversion& Conv, std::vector<std::string>& Words, TStringList& Dest);
bool TakeMapPath(TBatConversion& Conv, std::vector<std::string>& Words, int Stage);
void ReportUnplacedWords(const TBatConversion& Conv, const std::vector<std::string>& Words,
                         int Stage);

// The map file a word of the line being converted names, as the tools
// would find it: under the line's folder, ".map" added without extension.
std::string MapFileOfWord(const TBatConversion& Conv, const std::string& Word);

// The first argument of a tool line: behind the executable, or behind the
// executable of a remarked-out line.
int FirstArgument(const std::vector<std::string>& Words);
