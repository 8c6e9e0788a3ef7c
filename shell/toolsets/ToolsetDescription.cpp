/*
 * Locates toolset descriptions under the program folder, writes a built-in copy from the program's
 * resources in place of a description, and splits a loaded description into its five tool blocks.
 */
#include "shell/toolsets/ToolsetDescription.h"

#include "common/qx_CfgBlocks.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/os/Files.h"
#include "platform/os/Paths.h"

std::string ToolsetDescriptionPath(const std::string& fileName) {
  return ProgramDir + "Drovans\\" + fileName;
}

std::string BuiltInDescriptionName(const std::string& fileName) {
  std::string name;
  // Example: "Drovans\My Tool-1.dvn" gives "MyTool1dvn".
  for (char c : ExtractFileName(fileName))
    if (c != ' ' && c != '.' && c != '-') name += c;
  return name;
}

void RestoreBuiltInDescription(const std::string& fileName) {
  const std::string folder = ExtractFilePath(fileName);
  // A folder ending in ':' is a bare drive and is not created.
  if (!folder.empty() && folder.back() != ':') ForceDirectories(folder);
  ExtractResourceToFile("EXEFILE", BuiltInDescriptionName(fileName), fileName);
}

std::array<TStringList, 6> ReadToolBlocks(const TStringList& description) {
  std::array<TStringList, 6> blocks;
  // ExtractCfgBlock works on this copy, not on the caller's description.
  TStringList source(description);
  for (int tool = 1; tool <= 5; ++tool) {
    try {
      ExtractCfgBlock(blocks[tool], source, CompilerNames[tool], false, false);
    } catch (const EListError&) {
      throw EToolsetFormatError("[" + CompilerNames[tool] + "] without [END_" +
                                CompilerNames[tool] + "]");
    }
  }
  return blocks;
}
