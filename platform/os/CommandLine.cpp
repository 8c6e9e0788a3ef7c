/*
 * Splits a command line into words in a single pass. Leading blanks are skipped, the first word is
 * read by the program rules, then each blank-separated word by the argument rules. Each reader
 * returns the index where it stopped.
 */
#include "platform/os/CommandLine.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program word: quotes only group, nothing is escaped.
std::size_t ReadProgramWord(const std::string& s, std::size_t i, std::string& word) {
  bool quoted = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && IsBlank(c)) {
      break;
    } else {
      word += c;
    }
  }
  return i;
}

std::size_t ReadArgumentWord(const std::string& s, std::size_t i, std::string& word) {
  bool quoted = false;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\\') {
      std::size_t run = 0;
      while (i < s.size() && s[i] == '\\') {
        ++run;
        ++i;
      }
      if (i < s.size() && s[i] == '"') {
        // With three backslashes before a quote, run is 3: one backslash is kept and the quote
        // becomes literal. With two, one backslash is kept and the quote toggles quoting.
        word.append(run / 2, '\\');
        if (run % 2 == 1) {
          word += '"';
          ++i;
        }
        // An even run leaves the quote to the branch below.
      } else {
        word.append(run, '\\');
      }
      continue;
    }
    if (c == '"') {
      // Inside quotes a doubled quote gives one literal quote and quoting goes on, so "a""b" reads
      // as a"b.
      if (quoted && i + 1 < s.size() && s[i + 1] == '"') {
        word += '"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    if (!quoted && IsBlank(c)) break;
    word += c;
    ++i;
  }
  return i;
}

std::size_t SkipBlanks(const std::string& s, std::size_t i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::size_t i = SkipBlanks(commandLine, 0);
  if (i >= commandLine.size()) return words;

  std::string word;
  i = ReadProgramWord(commandLine, i, word);
  words.push_back(std::move(word));
  for (;;) {
    i = SkipBlanks(commandLine, i);
    if (i >= commandLine.size()) break;
    word.clear();
    i = ReadArgumentWord(commandLine, i, word);
    words.push_back(std::move(word));
  }
  return words;
}

bool IsDrivePathWord(const std::string& word) {
  // The length check comes first, so indexing [1] and [2] stays within the word.
  if (word.size() < 3 || word[1] != ':' || (word[2] != '\\' && word[2] != '/')) return false;
  const char c = word[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
