#pragma once
// Character, field and wrapping helpers for batch lines, descriptions, presets
// and settings. Pure functions: nothing is reported, nothing is thrown, and
// nothing outside the arguments is read.
#include <string>
#include <string_view>

// Equal after OemUpperCase of both, byte for byte.
bool SameTextOem(std::string_view a, std::string_view b);

// S before the first Ch; all of S when there is none.
std::string CopyBeforeChar(std::string_view s, char ch);
// S after the first Delim; all of S when Delim does not occur.
std::string CopyAfterChar(std::string_view s, std::string_view delim);

// Folded Pattern[i] equals Name[i] or Name[i+1] at every position, so a name
// with one extra leading character still matches ("_RADchop" ~ "RADchop").
// False when Pattern is longer than Name.
bool MatchNameLoose(std::string_view name, std::string_view pattern);

int CountChar(std::string_view s, char c);

// Deletes every Pad standing directly before or after an Anchor.
std::string UnpadAround(std::string_view s, char anchor, char pad);

// Each run of Ch becomes one Ch; a run at the very start goes entirely.
std::string CollapseRepeatedChar(std::string_view s, char ch);

// S without the run of Ch at its end.
std::string TrimRightChar(std::string_view s, char ch);

// Replaces every Old by New; Exact false compares after OemUpperCase.
std::string ReplaceText(std::string_view s, std::string_view oldText, std::string_view newText,
                        bool exact);

// Replaces From by To between a Quote and the next Quote (quotes kept).
std::string ReplaceNameSimbol(std::string_view s, char quote, char from, char to);

// Fields split at Sep, numbered from 1. FieldCount ignores a Sep in the last
// position; GetField and FieldIndexOf see the empty field behind it.
int FieldCount(std::string_view s, char sep);
std::string GetField(std::string_view s, int n, char sep);
// Number of the first field equal to Value by SameTextOem; 0 when none is.
int FieldIndexOf(std::string_view s, std::string_view value, char sep);

// Wraps S in double quotes (or '%') unless it is empty or already begins and
// ends with one.
std::string QuoteString(std::string_view s);
std::string PercentWrap(std::string_view s);

std::string RemoveChar(std::string_view s, char ch);
std::string RemoveChars(std::string_view s, std::string_view chars);
bool ContainsAnyChar(std::string_view s, std::string_view chars);
std::string ReplaceChar(std::string_view s, char from, char to);
// Appends '\' to a non-empty S that does not end with one.
std::string AddTrailingBackslash(std::string_view s);
std::string RepeatChar(int n, char ch);
