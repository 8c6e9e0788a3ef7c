#include "shell/toolsets/ToolsetDescription.h"

#include "common/qx_CfgBlocks.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "common/qx_stages.h"
#include "platform/os/Files.h"

std::string ToolsetDescriptionPath(const std::string& fileName) { return ProgramDir + "Drovans\\" + fileName; }

std::string BuiltInDescriptionName(const std::string& fileName) {
  const std::size_t cut = fileName.find_last_of("\\:");
  std::string name;
  for (char c : fileName.substr(cut == std::string::npos ? 0 : cut + 1))
    if (c != ' ' && c != '.' && c != '-') name += c;
  return name;
}

void RestoreBuiltInDescription(const std::string& fileName) {
  const std::size_t cut = fileName.find_last_of("\\:");
  if (cut != std::string::npos && fileName[cut] == '\\') ForceDirectories(fileName.substr(0, cut + 1));
  ExtractResourceToFile("EXEFILE", BuiltInDescriptionName(fileName), fileName);
}

std::array<TStringList, 6> ReadToolBlocks(const TStringList& description) {
  std::array<TStringList, 6> blocks;
  TStringList source(description);
  for (int tool = 1; tool <= 5; ++tool) {
    try {
      ExtractCfgBlock(blocks[tool], source, CompilerNames[tool], false, false);
    } catch (const EListError&) {
      throw EToolsetFormatError("[" + CompilerNames[tool] + "] without [END_" + CompilerNames[tool] + "]");
    }
  }
  return blocks;
}
