#include "shell/batch/qx_BatExtProc.h"

#include <string>

#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "platform/os/Paths.h"
#include "shell/batch/BatLineNormalize.h"

int ToolKindOfText(std::string_view Text) {
  const std::string name = OemUpperCase(ExtractFileName(std::string(Text)));
  // NETVIS before VIS, and every tool before the game's "HL" that the
  // tools' own names hold.
  static constexpr struct {
    const char* part;
    int tool;
  } kTests[] = {{"CSG", 1}, {"BSP", 2}, {"NETVIS", 4}, {"VIS", 3}, {"RAD", 5}, {"HL", 6}};
  for (const auto& t : kTests)
    if (name.find(t.part) != std::string::npos) return t.tool;
  return 0;
}

int ToolKindOfBatLine(std::string_view Line) {
  const std::string words = ReplaceNameSimbol(Line, '"', ' ', ProtectedBlank);
  const std::string first = GetField(words, 1, ' ');
  if (SameTextOem(first, "REM")) return ToolKindOfText(GetField(words, 2, ' '));
  return ToolKindOfText(first);
}
