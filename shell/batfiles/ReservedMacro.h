#pragma once
// The template editor's test for a reserved line: one that holds a stage
// marker anywhere, so that a user line cannot carry a marker in with it.
#include <string_view>

bool HasReservedMacro(std::string_view Line);
