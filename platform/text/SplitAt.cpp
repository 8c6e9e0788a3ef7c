/*
 * Cuts a string at each separator found with find, so "a||b" yields "a", "" and "b".
 */
#include "platform/text/SplitAt.h"

std::vector<std::string> SplitAt(const std::string& s, char separator) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    const auto at = s.find(separator, start);
    // With npos, substr takes the rest of the string.
    pieces.push_back(s.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) return pieces;
    start = at + 1;
  }
}
