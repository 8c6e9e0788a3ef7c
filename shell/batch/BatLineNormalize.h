#pragma once
// Normalising batch lines before they are cut into words at blanks.
#include "shell/batch/BatLineList.h"

// The protected blank: stands for a blank inside double quotes while lines
// are cut into words.
inline constexpr char ProtectedBlank = '\x01';

// DropEmpty: lines without any character go. CollapseBlanks: runs of blanks
// become one, a leading run goes. FixEquals: on a line with exactly one
// "=", blanks next to "=" and ";" go.
void NormalizeBatLines(TBatLineList& List, bool DropEmpty, bool CollapseBlanks, bool FixEquals);

// Protect: blanks inside double quotes become the protected blank; else
// the protected blanks inside double quotes become blanks again.
void ProtectQuotedSpaces(TBatLineList& List, bool Protect);

// The line normalisation both the import and the plan writer run: fix the
// blanks around "=" and drop empty lines, protect the quoted blanks, then
// collapse the remaining runs of blanks.
void NormalizeBatLinesForWords(TBatLineList& List);
