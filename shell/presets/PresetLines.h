#pragma once
// One option line of a preset's tool block, made from its description line.
#include <string>

// The description line's text before its first "=", with character 4 set to
// State ('+' or '-'); for a check box ("CH" at characters 2 and 3) nothing
// follows, for every other kind "=" and Value.
std::string PresetOptionLine(const std::string& DescriptionLine, char State,
                             const std::string& Value);

// The kind at characters 2 and 3 of a description or preset line when it is
// one of "CH", "ED", "NE", "SP", "CO"; empty otherwise.
std::string PresetLineKind(const std::string& Line);

// Lead characters of the lines a tool block carries with a control: "#",
// "~" and the option counts "0" ... "4".
bool IsControlLead(char Lead);
