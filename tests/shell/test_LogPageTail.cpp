// The LOG page of a tool's log far too long to show whole: the memos hold
// its end, from a line start, after a line saying what is left out.
#include <string>
#include <vector>

#include "CompileProgressFixture.h"
#include "platform/text/CpLiteral.h"
#include "shell/LogReportTail.h"

namespace {

// count lines of 64 bytes each, CR LF included, numbered from 0.
std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line = "line " + std::to_string(i) + " ";
    line.resize(62, 'x');
    lines.push_back(line);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> Tail(const std::vector<std::string>& lines, std::size_t count) {
  return {lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()};
}

TEST_F(CompileProgressTest, ALongReportShowsItsEndAfterANote) {
  constexpr std::size_t shown = 65536;  // 4 MiB of 64-byte lines
  // 10,240,000 and 20,480,000 bytes: the end of each begins a line.
  const auto log = NumberedLines(160000);
  const auto err = NumberedLines(320000);
  prog.Write("maps/de_x.log", Joined(log));
  prog.Write("maps/de_x.err", Joined(err));
  win->ViewLogFileClick(nullptr);

  std::vector<std::string> expected{"… начало файла (5,8 МБ) не показано …"_cp};
  for (const std::string& line : Tail(log, shown)) expected.push_back(line);
  EXPECT_EQ(win->LOGfile->Lines().Lines(), expected);
  expected = {"… начало файла (16 МБ) не показано …"_cp};
  for (const std::string& line : Tail(err, shown)) expected.push_back(line);
  EXPECT_EQ(win->ERRORfile->Lines().Lines(), expected);
  EXPECT_EQ(win->MapPathLogLabel->Caption(), "de_x.map");

  // One no longer than the bound is shown whole.
  const auto whole = NumberedLines(static_cast<int>(shown));
  prog.Write("maps/de_x.log", Joined(whole));
  win->ViewLogFileClick(nullptr);
  EXPECT_EQ(win->LOGfile->Lines().Lines(), whole);
}

TEST(LogReportTail, TheNoteTellsTheSizeLeftOut) {
  constexpr std::uint64_t MB = 1024 * 1024;
  struct Case {
    std::uint64_t bytes;
    std::string size;
  } cases[] = {{1, "0,1"},      {MB / 2, "0,5"},           {MB, "1,0"}, {9 * MB + MB / 4, "9,3"},
               {10 * MB, "10"}, {236 * MB + MB / 2, "237"}};
  for (const auto& c : cases)
    EXPECT_EQ(OmittedBeginningNote(c.bytes),
              "… начало файла ("_cp + c.size + " МБ) не показано …"_cp)
        << c.bytes;
}

}  // namespace
