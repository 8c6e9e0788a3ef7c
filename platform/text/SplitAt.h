#pragma once
// A text cut at one separator character: a filter's "|" list, a mask's ";".
#include <string>
#include <vector>

// Every piece between separators, in order, empty ones too: "" is one empty
// piece, "a|" is "a" and "".
std::vector<std::string> SplitAt(const std::string& s, char separator);
