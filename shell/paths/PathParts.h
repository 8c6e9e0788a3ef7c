#pragma once
// Parts of a Windows path as the path fields take them, and the characters
// a path may not hold to be carried by a command line or a batch file.
#include <string>

// Everything up to and including the last '\'; empty when there is none.
std::string FolderPartOf(const std::string& Path);
// What follows the last '\'; all of Path when there is none.
std::string FileNamePartOf(const std::string& Path);
// The folder part less its last character: "C:\maps\de_x.map" gives
// "C:\maps", "C:\de_x.map" gives "C:", a bare name gives "".
std::string FolderWithoutBackslash(const std::string& Path);
// False when Path holds a double quote or a control character: neither can
// be carried inside a quoted word of a command line or a batch file.
bool CarriesOnCommandLine(const std::string& Path);
// The warning that refuses such a path.
std::string UncarriablePathText();
