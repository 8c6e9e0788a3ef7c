#pragma once
// Text blocks: the lines from "[NAME]" to "[END_NAME]" of a line list.
#include <string>

class TStringList;

// Appends block Name of Src to Dest (with its marker lines when WithMarkers)
// and removes it from Src when Cut. Returns -1 when Src holds no start line
// (nothing changes then), else the index the end line had when it was found.
// A block without an end line takes every line behind its start and then
// raises the list-index error, which callers treat as a format error.
int ExtractCfgBlock(TStringList& dest, TStringList& src, const std::string& name, bool withMarkers,
                    bool cut);
// Appends an empty block Name (its start and end lines) to dest; returns the
// index of its start line.
int AppendCfgBlock(TStringList& dest, const std::string& name);
