#pragma once
// A batch file's own MAPNAME. The import takes the file's "SET MAPNAME="
// lines away, and the saved file and the plan set MAPNAME to the map the
// shell compiles: a line of the author's own that refers to %MAPNAME%
// would then stand for that value instead of the author's.
#include <string>
#include <vector>

#include "shell/batch/BatLineList.h"

struct TAuthorsMapNameRef {
  // The line's place once the expansion has taken the SET MAPNAME lines away.
  std::size_t Line = 0;
  // The author's value in force there, as written.
  std::string Value;
};

// Before the variable expansion: the lines it leaves as they are (not
// enabled, or another variable's SET line) that refer to MAPNAME below one
// of the author's SET MAPNAME lines, as far as the expansion goes.
std::vector<TAuthorsMapNameRef> FindAuthorsMapNameRefs(const TBatLineList& Lines);

// After the import, the quoted blanks put back: each such line whose value
// is not OwnValue (the shell's own MAPNAME value for the map imported) gets
// the author's value put in for its references, as the interpreter put it
// in. A line whose value is the shell's keeps its references.
void PutInAuthorsMapName(TBatLineList& Lines, const std::vector<TAuthorsMapNameRef>& Refs,
                         const std::string& OwnValue);
