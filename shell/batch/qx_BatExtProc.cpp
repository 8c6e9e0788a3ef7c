#include "shell/batch/qx_BatExtProc.h"

#include <string>

#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "shell/batch/BatLineNormalize.h"

namespace {

// What "call" may start that is no program: another batch file or a label
// of this one.
bool CallsNoProgram(const std::string& word) {
  const std::string name = OemUpperCase(RemoveChar(word, '"'));
  if (name.empty() || name[0] == ':') return true;
  for (const char* ext : {".BAT", ".CMD"})
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ext) == 0) return true;
  return false;
}

}  // namespace

int ToolKindOfText(std::string_view Text) {
  // The file name behind the last separator, as ExtractFileName cuts it.
  const std::size_t folder = Text.find_last_of("\\/:");
  const std::string name =
      OemUpperCase(folder == std::string_view::npos ? Text : Text.substr(folder + 1));
  // NETVIS before VIS, and every tool before the game's "HL" that the
  // tools' own names hold.
  static constexpr struct {
    const char* part;
    int tool;
  } kTests[] = {{"CSG", 1}, {"BSP", 2}, {"NETVIS", 4}, {"VIS", 3}, {"RAD", 5}, {"HL", 6}};
  for (const auto& t : kTests)
    if (name.find(t.part) != std::string::npos) return t.tool;
  return 0;
}

namespace {

// Field n (from 1) of words at blanks, as GetField cuts it, without a copy.
std::string_view Field(std::string_view words, int n) {
  std::size_t from = 0;
  for (; n > 1; --n) {
    const std::size_t blank = words.find(' ', from);
    if (blank == std::string_view::npos) return {};
    from = blank + 1;
  }
  const std::size_t end = words.find(' ', from);
  return words.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
}

// The program word's number in words (the line, its quoted blanks protected).
int ProgramWordOf(std::string_view words) {
  int at = 1;
  if (SameTextOem(Field(words, at), "REM")) ++at;
  if (SameTextOem(Field(words, at), "CALL")) {
    ++at;
    if (CallsNoProgram(std::string(Field(words, at)))) return 0;
  }
  return at;
}

}  // namespace

int ToolKindOfBatLine(std::string_view Line) {
  // Only a quoted path has blanks to protect: most lines need no copy.
  std::string protectedWords;
  std::string_view words = Line;
  if (Line.find('"') != std::string_view::npos) {
    protectedWords = ReplaceNameSimbol(Line, '"', ' ', ProtectedBlank);
    words = protectedWords;
  }
  const int at = ProgramWordOf(words);
  if (at == 0) return 0;
  // A label (":CopyBSP") or a "::" remark starts nothing, whatever its
  // name holds: a "goto" of the file needs it where it stands.
  const std::string_view program = Field(words, at);
  return !program.empty() && program[0] == ':' ? 0 : ToolKindOfText(program);
}
