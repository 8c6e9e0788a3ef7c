/*
 * Reads a preset line's kind code and builds an option line from a description line, in the layout
 * that ApplyToolPresetBlock parses.
 */
#include "shell/presets/PresetLines.h"

#include "common/qx_SpecStr.h"

std::string PresetLineKind(const std::string& Line) {
  if (Line.size() < 3) return {};
  const std::string kind = Line.substr(1, 2);
  for (const char* known : {"CH", "ED", "NE", "SP", "CO"})
    if (kind == known) return kind;
  return {};
}

bool IsControlLead(char Lead) { return Lead == '#' || Lead == '~' || (Lead >= '0' && Lead <= '4'); }

std::string PresetOptionLine(const std::string& DescriptionLine, char State,
                             const std::string& Value) {
  std::string key = CopyBeforeChar(DescriptionLine, '=');
  // Padding makes key[3] exist for short keys. For example, "#ED-7=abc" with State '+' and Value
  // "x" gives "#ED+7=x".
  if (key.size() < 4) key.resize(4, ' ');
  key[3] = State;
  if (PresetLineKind(DescriptionLine) == "CH") return key;
  return key + "=" + Value;
}
