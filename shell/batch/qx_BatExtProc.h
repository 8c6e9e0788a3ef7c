#pragma once
// Which stage a batch line launches: 1 CSG, 2 BSP, 3 VIS, 4 NETVIS, 5 RAD,
// 6 HL (the game), 0 none.
#include <string_view>

// The tool of a program word, told by the name of the program file alone:
// the folders in front of it never count ("C:\RADIANT\hl.exe" is the game).
int ToolKindOfText(std::string_view Text);

// The tool of a line's first word, or of its second when the first is
// "REM"; a quoted path with blanks is one word. A program started with
// "call" is launched all the same; a batch file or a label called is none,
// nor is a label line or a "::" remark.
int ToolKindOfBatLine(std::string_view Line);
