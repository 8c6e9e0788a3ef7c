#include "platform/text/StringList.h"

#include "platform/os/Files.h"
#include "platform/text/AnsiCase.h"
#include "platform/text/Exception.h"

TStringList& TStringList::operator=(const TStringList& other) {
  Assign(other);
  return *this;
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
}

void TStringList::Changed() {
  if (OnChange) OnChange();
}

const std::string& TStringList::Get(int index) const {
  CheckIndex(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& text) {
  CheckIndex(index);
  lines_[static_cast<std::size_t>(index)] = text;
  Changed();
}

int TStringList::Add(const std::string& text) {
  lines_.push_back(text);
  Changed();
  return Count() - 1;
}

void TStringList::Insert(int index, const std::string& text) {
  if (index < 0 || index > Count()) throw EListError::IndexOutOfBounds(index);
  lines_.insert(lines_.begin() + index, text);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

void TStringList::Assign(const TStringList& other) {
  if (this == &other) return;
  lines_ = other.lines_;
  Changed();
}

int TStringList::IndexOf(const std::string& text) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiSameText(lines_[static_cast<std::size_t>(i)], text)) return i;
  return -1;
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& line = lines_[static_cast<std::size_t>(i)];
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
  return line.substr(line.find('=') + 1);
}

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
  while (i < n && text[i] != '\0') {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(current));
      current.clear();
      pending = false;
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    } else {
      current += c;
      pending = true;
    }
    ++i;
  }
  if (pending) lines.push_back(std::move(current));
  lines_ = std::move(lines);
  Changed();
}

std::string TStringList::Text() const {
  std::string out;
  for (const auto& line : lines_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

void TStringList::LoadFromFile(const std::string& fileName) {
  Clear();
  SetText(ReadFileBytes(fileName));
}

void TStringList::SaveToFile(const std::string& fileName) const {
  WriteFileAtomic(fileName, Text());
}
