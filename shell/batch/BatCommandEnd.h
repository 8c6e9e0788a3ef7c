#pragma once
// Where the command of a batch line ends: a batch interpreter runs only
// what stands before the first "&", "&&", "||" or "|" and hands the
// redirections (">", ">>", "<", "2>&1", "1>nul" ...) to the command as its
// handles, never as its words.
#include <string_view>

// Line up to its first operator or redirection outside double quotes (a
// caret escapes the character after it), the handle number of a
// redirection ("2" of "2>&1") included; the whole line when it has none.
std::string_view BatLineCommand(std::string_view Line);
