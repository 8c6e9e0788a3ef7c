#include "common/qx_SpecStr.h"

#include "common/qx_StrCase.h"

bool SameTextOem(std::string_view a, std::string_view b) {
  // Folding keeps the length: texts of two lengths differ without it.
  return a.size() == b.size() && OemUpperCase(a) == OemUpperCase(b);
}

std::string CopyBeforeChar(std::string_view s, char ch) {
  return std::string(s.substr(0, s.find(ch)));
}

std::string CopyAfterChar(std::string_view s, std::string_view delim) {
  const auto p = s.find(delim);
  if (p == std::string_view::npos) return std::string(s);
  return std::string(s.substr(p + delim.size()));
}

bool MatchNameLoose(std::string_view name, std::string_view pattern) {
  if (pattern.size() > name.size()) return false;
  // Only the head of the name can take part in the match.
  const std::string n = OemUpperCase(name.substr(0, pattern.size() + 1));
  const std::string p = OemUpperCase(pattern);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] == n[i]) continue;
    if (i + 1 < n.size() && p[i] == n[i + 1]) continue;
    return false;
  }
  return true;
}

int CountChar(std::string_view s, char c) {
  int count = 0;
  for (char x : s)
    if (x == c) ++count;
  return count;
}

std::string UnpadAround(std::string_view s, char anchor, char pad) {
  std::string r(s);
  if (r.find(anchor) == std::string::npos) return r;
  const std::string after{anchor, pad};
  const std::string before{pad, anchor};
  // Every pass that finds a pair deletes a character, so this ends.
  for (;;) {
    bool found = false;
    if (auto p = r.find(after); p != std::string::npos) {
      r.erase(p + 1, 1);
      found = true;
    }
    if (auto p = r.find(before); p != std::string::npos) {
      r.erase(p, 1);
      found = true;
    }
    if (!found) return r;
  }
}

std::string CollapseRepeatedChar(std::string_view s, char ch) {
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == ch && (i == 0 || s[i - 1] == ch)) continue;
    r += s[i];
  }
  return r;
}

std::string TrimRightChar(std::string_view s, char ch) {
  const auto last = s.find_last_not_of(ch);
  return std::string(last == std::string_view::npos ? std::string_view{} : s.substr(0, last + 1));
}

std::string ReplaceText(std::string_view s, std::string_view oldText, std::string_view newText,
                        bool exact) {
  std::string r(s);
  if (oldText.empty()) return r;
  // U is searched, R is changed alongside; New goes into both as it stands.
  std::string u = exact ? r : OemUpperCase(s);
  const std::string sought = exact ? std::string(oldText) : OemUpperCase(oldText);
  // After a replacement the search starts again Length(Old) - 1 characters
  // in front of the inserted text, so that an occurrence formed where New
  // meets its neighbours is replaced too (nothing further left has changed,
  // so this is the same as starting from the beginning). That ends when New
  // is shorter than Old (the text shrinks) or of the same length but
  // different (each step moves U strictly up or down in byte order).
  // Otherwise New equal to, containing or longer than Old could be found
  // again or grow the text without end, and the search goes on behind the
  // inserted text.
  const bool again =
      newText.size() < sought.size() || (newText.size() == sought.size() && newText != sought);
  std::size_t from = 0;
  for (;;) {
    const auto p = u.find(sought, from);
    if (p == std::string::npos) return r;
    r.replace(p, sought.size(), newText);
    u.replace(p, sought.size(), newText);
    from = again ? (p + 1 > sought.size() ? p + 1 - sought.size() : 0) : p + newText.size();
  }
}

std::string ReplaceNameSimbol(std::string_view s, char quote, char from, char to) {
  std::string r(s);
  bool inside = false;
  for (char& c : r) {
    if (c == quote)
      inside = !inside;
    else if (inside && c == from)
      c = to;
  }
  return r;
}

int FieldCount(std::string_view s, char sep) {
  if (s.empty()) return 1;
  return 1 + CountChar(s.substr(0, s.size() - 1), sep);
}

std::string GetField(std::string_view s, int n, char sep) {
  if (n < 1) return {};
  std::size_t start = 0;
  for (int k = 1; k < n; ++k) {
    const auto p = s.find(sep, start);
    if (p == std::string_view::npos) return {};
    start = p + 1;
  }
  const auto end = s.find(sep, start);
  return std::string(s.substr(start, end == std::string_view::npos ? s.npos : end - start));
}

int FieldIndexOf(std::string_view s, std::string_view value, char sep) {
  std::size_t start = 0;
  for (int k = 1;; ++k) {
    const auto end = s.find(sep, start);
    const auto field = s.substr(start, end == std::string_view::npos ? s.npos : end - start);
    if (SameTextOem(field, value)) return k;
    if (end == std::string_view::npos) return 0;
    start = end + 1;
  }
}

namespace {

std::string WrapIn(std::string_view s, char c) {
  if (s.empty() || (s.front() == c && s.back() == c)) return std::string(s);
  std::string r;
  r.reserve(s.size() + 2);
  r += c;
  r += s;
  r += c;
  return r;
}

}  // namespace

std::string QuoteString(std::string_view s) { return WrapIn(s, '"'); }

std::string PercentWrap(std::string_view s) { return WrapIn(s, '%'); }

std::string RemoveChar(std::string_view s, char ch) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (c != ch) r += c;
  return r;
}

std::string RemoveChars(std::string_view s, std::string_view chars) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (chars.find(c) == std::string_view::npos) r += c;
  return r;
}

bool ContainsAnyChar(std::string_view s, std::string_view chars) {
  return !chars.empty() && s.find_first_of(chars) != std::string_view::npos;
}

std::string ReplaceChar(std::string_view s, char from, char to) {
  std::string r(s);
  for (char& c : r)
    if (c == from) c = to;
  return r;
}

std::string AddTrailingBackslash(std::string_view s) {
  std::string r(s);
  if (!r.empty() && r.back() != '\\') r += '\\';
  return r;
}

std::string RepeatChar(int n, char ch) {
  if (n <= 0) return {};
  return std::string(static_cast<std::size_t>(n), ch);
}
