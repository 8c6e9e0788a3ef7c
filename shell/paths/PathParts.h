#pragma once
// The characters a path may not hold to be carried by a command line or a
// batch file (the parts of a path are split by platform/os/Paths.h).
#include <string>

// False when Path holds a double quote or a control character: neither can
// be carried inside a quoted word of a command line or a batch file.
bool CarriesOnCommandLine(const std::string& Path);
// The warning that refuses such a path.
std::string UncarriablePathText();
