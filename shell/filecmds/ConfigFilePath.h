#pragma once
// The file a configuration is saved to: a name whose fourth character from
// the end is not "." gets ".qxp" (a preset) or ".bat" (a batch file), as
// the writers add it, so that the name is settled before anything uses it.
#include <string>

std::string ConfigFilePathOf(const std::string& Path, bool Bat);
