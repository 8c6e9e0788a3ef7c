#pragma once
// The platform's case-insensitive rule for CP1251 text (the Latin letters and
// every Cyrillic letter of the code page, Ё/ё included). The system's own
// batch comparisons use the code page 866 folding of qx_StrCase instead.
#include <string>
#include <string_view>

char AnsiUpCaseChar(char c);
std::string AnsiUpperCase(std::string_view s);
bool AnsiSameText(std::string_view a, std::string_view b);
