#pragma once
// A batch file's lines read as a batch interpreter reads them, before they
// are cut into words.
#include <string>

#include "shell/batch/BatLineList.h"

// A line that ends in a "^" outside double quotes (an odd run of them: "^^"
// is a caret of the text) goes on in the next line: the two become one, the
// caret gone. A caret on the last line is dropped.
void JoinContinuedBatLines(TBatLineList& Lines);

// Tabs outside double quotes separate words as blanks do.
void BlanksForTabs(TBatLineList& Lines);

// "%~dp0", in any letter case and inside quotes as well, is the batch
// file's own folder with its trailing backslash. Nothing changes when Folder
// is empty (not known).
void ExpandBatFileFolder(TBatLineList& Lines, const std::string& Folder);
