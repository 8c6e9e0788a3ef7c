/*
 * Reads and writes the group file. ReadWadCfg finds each group name outside braces and requires a
 * "{" on that line or on a later non-blank line. It then gathers the body lines up to a "}" into
 * one CR-separated element per name. SplitEntries breaks a body line into entries, and WriteWadCfg
 * writes the same layout back. ClearPathLines empties the shared WadCfgGroups texts.
 */
#include "common/qx_wadcfg.h"

#include <algorithm>

#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/os/Files.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

QX_WADCFG_GLOBALS(QX_DEFINE_GLOBAL)

namespace {

constexpr char kBlank = ' ';

void RemoveComment(std::string& s) {
  const auto p = s.find("//");
  if (p != std::string::npos) s.erase(p);
}

void RemoveBlanks(std::string& s) { std::erase(s, kBlank); }

// A line outside a group body: comment, everything from a "{" on and every
// blank go. True when the line held a "{".
bool CleanOutsideLine(std::string& s) {
  // The comment goes first, so a "{" inside a comment does not count as opening the body.
  RemoveComment(s);
  const auto brace = s.find('{');
  const bool opened = brace != std::string::npos;
  if (opened) s.erase(brace);
  RemoveBlanks(s);
  return opened;
}

[[noreturn]] void RaiseFormatError(const std::string& fileName, const std::string& reason) {
  AddErrorMessage("(Чтение файла \""_cp + fileName + "\") "_cp + reason, false);
  throw EInOutError("Ошибка формата файла \""_cp + fileName + "\": "_cp + reason);
}

// Several drive-letter paths on one line are separate entries; a blank
// followed by anything else belongs to the path ("C:\Program Files\x.wad").
template <typename Emit>
void SplitEntries(std::string s, Emit emit) {
  std::size_t start = 0;
  std::size_t scan = 0;
  static const std::string kInclude = "include ";
  // After "include " the extra blanks are dropped and the scan starts past that blank, so "include
  // C:\x.wad" stays one entry, "include C:\x.wad".
  if (s.starts_with(kInclude)) {
    DeleteSpacesAt(s, static_cast<int>(kInclude.size()) + 1);
    scan = kInclude.size();
  }
  const std::size_t comment = s.find("//");
  for (;;) {
    const std::size_t blank = s.find(kBlank, scan);
    if (blank == std::string::npos || blank + 1 >= s.size() ||
        (comment != std::string::npos && comment < blank)) {
      emit(s.substr(start));
      return;
    }
    const std::size_t word = s.find_first_not_of(kBlank, blank);
    if (word == std::string::npos) {
      emit(s.substr(start));
      return;
    }
    // A blank is a split point only when the next word has a colon as its second character:
    // "C:\a.wad D:\b.wad" splits at index 8 into "C:\a.wad" and "D:\b.wad".
    if (word + 1 < s.size() && s[word + 1] == ':') {
      emit(s.substr(start, blank - start));
      start = word;
    }
    scan = word;
  }
}

}  // namespace

void DeleteSpacesAt(std::string& s, int pos) {
  // pos is 1-based. A pos of 0, a negative pos or one past the end leaves s unchanged, as does a
  // non-blank at that position.
  if (pos < 1 || static_cast<std::size_t>(pos) > s.size()) return;
  const std::size_t from = static_cast<std::size_t>(pos) - 1;
  if (s[from] != kBlank) return;
  const std::size_t to = s.find_first_not_of(kBlank, from);
  s.erase(from, to == std::string::npos ? std::string::npos : to - from);
}

void ClearPathLines(int count) {
  // count is clamped to 0..WadCfgGroups.size(), so a negative count clears nothing and a large one
  // stops at the last element.
  const auto n =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), WadCfgGroups.size());
  for (std::size_t i = 0; i < n; ++i) WadCfgGroups[i].clear();
}

void WriteWadCfg(const std::string& fileName, const TStringList& groups, const TPathLines& paths) {
  static const std::string kEol = "\r\n";
  std::string out = "//Wad.cfg file created by " + ShellCaption + kEol;
  for (int i = 0; i < groups.Count(); ++i) {
    out += groups[i] + kEol + "{" + kEol;
    TStringList entries;
    if (static_cast<std::size_t>(i) < paths.size()) entries.SetText(paths[i]);
    // A group without entries still gets one empty line between its braces; reading skips that
    // line and gives an empty element.
    if (entries.Count() == 0) out += kEol;
    for (const auto& entry : entries.Lines()) out += entry + kEol;
    out += "}" + kEol + kEol;
  }
  WriteFileAtomic(fileName, out);
}

bool ReadWadCfg(const std::string& fileName, TStringList& groups, TPathLines& paths) {
  groups.Clear();
  paths.clear();
  TStringList lines;
  lines.SetText(ReadFileBytes(fileName));
  int next = 0;
  const auto eof = [&] { return next >= lines.Count(); };

  while (!eof()) {
    std::string header;
    bool opened = false;
    // Blank and comment-only lines before a name are skipped. On "name {" the text from the brace
    // on is dropped, and opened records that the body has begun.
    do {
      header = lines[next++];
      opened = CleanOutsideLine(header);
    } while (header.empty() && !eof());
    // Nothing found, or a header on the last line: neither makes a group.
    if (eof()) break;
    groups.Add(header);

    while (!opened) {
      if (eof()) break;
      std::string s = lines[next++];
      RemoveComment(s);
      RemoveBlanks(s);
      if (s.empty()) continue;
      // Any other non-blank line before "{" ends the search unopened and leads to the format error
      // below.
      if (s != "{") break;
      opened = true;
    }
    if (!opened) {
      // The name stays in the list, so its element must exist too.
      paths.emplace_back();
      RaiseFormatError(fileName, "Не найдены логические скобки!"_cp);
    }

    paths.emplace_back();
    std::string& element = paths.back();
    for (;;) {
      if (eof()) RaiseFormatError(fileName, "Не найден конец тела группы!"_cp);
      std::string s = lines[next++];
      DeleteSpacesAt(s, 1);
      if (s.empty() || s.starts_with("//")) continue;
      if (s[0] == '}') {
        // Each entry is followed by a CR; dropping the last one leaves separators only between
        // entries.
        if (!element.empty() && element.back() == '\r') element.pop_back();
        break;
      }
      if (s[0] == '{') RaiseFormatError(fileName, "Не найден конец тела группы!"_cp);
      SplitEntries(std::move(s), [&](const std::string& entry) {
        element += entry;
        element += '\r';
      });
    }
  }

  // Reaching the end with no group raises EWadCfgNoData; otherwise the result is always true.
  if (groups.Count() == 0)
    throw EWadCfgNoData("В файле \""_cp + fileName + "\" нет никаких данных"_cp);
  return true;
}
