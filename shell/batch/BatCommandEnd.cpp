/*
 * Scans a batch line once, tracking double quotes and caret escapes, and cuts it at the first
 * operator or redirection that stands outside quotes.
 */
#include "shell/batch/BatCommandEnd.h"

std::string_view BatLineCommand(std::string_view Line) {
  bool quoted = false;
  for (std::size_t i = 0; i < Line.size(); ++i) {
    const char c = Line[i];
    if (quoted) {
      if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') {
      quoted = true;
    } else if (c == '^') {
      // Skipping the next character keeps an escaped "&", "|" or quote from counting.
      ++i;
    } else if (c == '&' || c == '|') {
      return Line.substr(0, i);
    } else if (c == '>' || c == '<') {
      // A handle number is a word of its own right before the sign.
      std::size_t end = i;
      // Example: "copy a b 2>nul" is cut before the "2", but in "x2>nul" the "2" belongs to the
      // word and the cut falls at ">".
      if (end > 0 && Line[end - 1] >= '0' && Line[end - 1] <= '9' &&
          (end == 1 || Line[end - 2] == ' ' || Line[end - 2] == '\t'))
        --end;
      return Line.substr(0, end);
    }
  }
  return Line;
}
