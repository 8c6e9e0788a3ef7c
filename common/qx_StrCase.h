#pragma once
// Case folding on bytes by the letter ranges of code page 866 (Latin, А–Я,
// а–я; Ё and ё are left alone). CP1251 text goes through the same byte
// mapping, so both sides of a comparison fold alike.
#include <string>
#include <string_view>

char OemUpCaseChar(char c);
std::string OemUpperCase(std::string_view s);
char OemLoCaseChar(char c);
std::string OemLowerCase(std::string_view s);
