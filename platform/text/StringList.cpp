/*
 * Keeps the lines in lines_ and reports every edit through Changed. Changed records the replaced
 * stretch in change_ before calling OnChange, so a handler can read LastChange. Single edits
 * report their own stretch. Assign, AssignLines and SetText go through Replace, which trims the
 * lines equal at both ends. Index checks raise EListError before anything changes.
 */
#include "platform/text/StringList.h"

#include <algorithm>

#include "platform/os/Files.h"
#include "platform/text/AnsiCase.h"
#include "platform/text/Exception.h"

TStringList& TStringList::operator=(const TStringList& other) {
  // Goes through Assign, so the target keeps its own OnChange and is notified; the copy
  // constructor copies only the lines.
  Assign(other);
  return *this;
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
}

void TStringList::Changed(int index, int removed, int inserted) {
  change_ = {index, removed, inserted};
  if (OnChange) OnChange();
}

// The whole list replaced: the change is the stretch between the lines
// that stay equal at the start and at the end.
void TStringList::Replace(std::vector<std::string> lines) {
  const std::size_t oldCount = lines_.size(), newCount = lines.size();
  const std::size_t limit = std::min(oldCount, newCount);
  std::size_t prefix = 0, suffix = 0;
  while (prefix < limit && lines_[prefix] == lines[prefix]) ++prefix;
  // limit - prefix keeps the suffix from overlapping the prefix: old a,a and new a give prefix 1,
  // suffix 0 and change (1, 1, 0).
  while (suffix < limit - prefix && lines_[oldCount - 1 - suffix] == lines[newCount - 1 - suffix])
    ++suffix;
  lines_ = std::move(lines);
  Changed(static_cast<int>(prefix), static_cast<int>(oldCount - prefix - suffix),
          static_cast<int>(newCount - prefix - suffix));
}

const std::string& TStringList::Get(int index) const {
  CheckIndex(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& text) {
  CheckIndex(index);
  lines_[static_cast<std::size_t>(index)] = text;
  Changed(index, 1, 1);
}

int TStringList::Add(const std::string& text) {
  lines_.push_back(text);
  // Count already includes the new line, so its index is Count - 1.
  Changed(Count() - 1, 0, 1);
  return Count() - 1;
}

void TStringList::Insert(int index, const std::string& text) {
  // Unlike CheckIndex, this allows Count itself, which appends.
  if (index < 0 || index > Count()) throw EListError::IndexOutOfBounds(index);
  lines_.insert(lines_.begin() + index, text);
  Changed(index, 0, 1);
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
  Changed(index, 1, 0);
}

void TStringList::Clear() {
  // An empty list gives no change and no OnChange call.
  if (lines_.empty()) return;
  const int count = Count();
  lines_.clear();
  Changed(0, count, 0);
}

void TStringList::Assign(const TStringList& other) {
  // Self-assignment would report an empty change, so returning early skips the notification.
  if (this == &other) return;
  Replace(other.lines_);
}

void TStringList::AssignLines(std::vector<std::string> lines) { Replace(std::move(lines)); }

void TStringList::DeleteLines(int index, int count) {
  if (count <= 0) return;
  CheckIndex(index);
  // Checking the last line too catches count running past the end.
  CheckIndex(index + count - 1);
  lines_.erase(lines_.begin() + index, lines_.begin() + index + count);
  Changed(index, count, 0);
}

void TStringList::AddLines(const TStringList& src, int index, int count) {
  if (count <= 0) return;
  src.CheckIndex(index);
  src.CheckIndex(index + count - 1);
  const int at = Count();
  // A copy first: src may be this list.
  const std::vector<std::string> lines(src.lines_.begin() + index,
                                       src.lines_.begin() + index + count);
  lines_.insert(lines_.end(), lines.begin(), lines.end());
  Changed(at, 0, count);
}

int TStringList::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiSameText(lines_[static_cast<std::size_t>(i)], text)) return i;
  return -1;
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = lines_[static_cast<std::size_t>(i)];
    // Only the first '=' separates, and a line without one never matches.
    const auto eq = line.find('=');
    if (eq != std::string::npos && AnsiSameText(std::string_view(line).substr(0, eq), name))
      return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& name) const {
  const int i = IndexOfName(name);
  if (i < 0) return {};
  const std::string& line = lines_[static_cast<std::size_t>(i)];
  // IndexOfName matched on the first '=', so it is there: "a=b=c" yields "b=c".
  return line.substr(line.find('=') + 1);
}

// An existing line is rewritten as name=value, so its key takes the caller's spelling of the name.
void TStringList::SetValue(const std::string& name, const std::string& value) {
  const int i = IndexOfName(name);
  if (i < 0)
    Add(name + "=" + value);
  else
    Put(i, name + "=" + value);
}

void TStringList::SetText(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  std::size_t i = 0;
  const std::size_t n = text.size();
  bool pending = false;  // text since the last line end
  // Example: "a\r\nb\n\nc" gives a, b, "" and c, while "a\n" gives only "a".
  while (i < n && text[i] != '\0') {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      pending = false;
      // CR LF counts as one line end, but LF CR counts as two.
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    } else {
      current += c;
      pending = true;
    }
    ++i;
  }
  // Without pending, a text ending in a line end gets no empty last line.
  if (pending) lines.push_back(std::move(current));
  Replace(std::move(lines));
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& line : lines_) {
    out += line;
    // Splitting this text back with SetText gives the same lines when none of them holds CR, LF or
    // a zero byte.
    out += "\r\n";
  }
  return out;
}

void TStringList::LoadFromFile(const std::string& fileName) {
  // The list is emptied first, so a failed read leaves it empty; the following Replace then
  // reports every loaded line as inserted.
  Clear();
  SetText(ReadFileBytes(fileName));
}

void TStringList::SaveToFile(const std::string& fileName) const {
  WriteFileAtomic(fileName, Text());
}
