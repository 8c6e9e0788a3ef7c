#pragma once
// The preset line that one line of a toolset description gives for the
// values a batch file's switch carried.
#include <string>

// Desc: a description line; Values: the switch's name (option lines) or its
// values (parameter lines), empty for the description's default; State '+'
// or '-' (anything else counts as '-'). The empty text when Values does not
// fit Desc. Malformed numbers of the description or of Values are reported
// under "Создание qxp-представления опции " + OptContext and give defaults.
std::string OptionToQxpLine(const std::string& Desc, const std::string& Values, char State,
                            const std::string& OptContext);
