#pragma once
// Command lines as the system writes them, split into words by the Windows
// rules. No shell is involved anywhere, so a word can never become a
// redirection, a variable or a second command.
#include <string>
#include <vector>

// The first word is the program: quoted parts may hold blanks, the quotes are
// dropped and backslashes are plain characters; it ends at a blank or tab
// outside quotes. Every later word follows the argument rules:
//  - blanks and tabs outside quotes separate words;
//  - 2n backslashes before '"' give n backslashes and the quote opens or
//    closes a quoted part; 2n+1 give n backslashes and a literal '"';
//  - backslashes elsewhere are plain characters;
//  - inside a quoted part, "" is one literal '"' and the part goes on;
//  - a line that ends inside quotes ends the last word there.
// Leading blanks are skipped; a blank line has no words.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// A word that is an absolute drive path ("C:\maps\x", "z:/usr"): the words
// a native tool must receive as native paths.
bool IsDrivePathWord(const std::string& word);
