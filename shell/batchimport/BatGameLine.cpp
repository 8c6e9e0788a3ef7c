// The game's launch line: the game folder, executable and parameters of
// the general block, and whether the game starts after the compile.
#include "common/qx_SpecStr.h"
#include "platform/os/Paths.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batchimport/BatConversion.h"

namespace {

std::string WadRootOf(const TBatLineList& lines) {
  for (const TBatLine& line : lines) {
    const std::size_t eq = line.Text.find('=');
    if (eq != std::string::npos &&
        SameTextOem(std::string_view(line.Text).substr(0, eq), "SET WADROOT"))
      return RemoveChar(ReplaceNameSimbol(line.Text.substr(eq + 1), '"', ProtectedBlank, ' '), '"');
  }
  return {};
}

}  // namespace

void ConvertBatGameLine(TBatConversion& Conv, const TBatWordNode& Node, const TBatLineList& Lines) {
  const std::vector<std::string>& w = Node.Words;
  const std::size_t exe = FirstArgument(w) == 2 ? 1 : 0;
  if (exe >= w.size()) return;
  Conv.General.AfterCompileChoice = exe == 1 ? 0 : 1;
  const std::string program = RemoveChar(w[exe], '"');

  std::string folder = WadRootOf(Lines);
  if (folder.empty()) folder = ExtractFilePath(program);
  Conv.General.SetHLPath(folder);
  Conv.General.SetHLExePath(program);

  // Only a word that is the map's name stands for the map: "+map map"
  // keeps its switch.
  const std::string mapName = CopyBeforeChar(ExtractFileName(Conv.General.MapPath), '.');
  std::string params;
  for (std::size_t i = exe + 1; i < w.size(); ++i)
    params += " " + (!mapName.empty() && SameTextOem(w[i], mapName) ? "%mapfile%" : w[i]);
  Conv.General.HLParams = params;
}
