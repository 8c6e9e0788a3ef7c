#pragma once
// Expanding the variables that "SET" lines of a batch file define.
#include "platform/text/StringList.h"
#include "shell/batch/BatLineList.h"

// Table is emptied, then gets one "NAME=value" entry per SET line met, as
// written. Each enabled line that is not a SET line has the references of
// the variables set above it replaced by the value in force there (a name
// set twice holds its latest value), without regard to case; Quoted also
// takes a reference standing in double quotes, quotes and all. The
// "SET MAPNAME=" line is removed. A SET line whose word does not hold
// exactly one "=" ends the expansion there. Every replacement is one pass
// over the line, so a value that refers to its own name ends too. A
// replacement that would make a line longer than 8191 characters (what a
// batch interpreter reads) is not made, nor any after it on that line.
void ExpandBatVariables(TBatLineList& List, bool Quoted, TStringList& Table);
