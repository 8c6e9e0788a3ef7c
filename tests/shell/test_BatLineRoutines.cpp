// The batch-line routines on plain line lists: the line normalisation, the
// quoted blanks, the SET variables, the tool of a word and of a line, and
// the marking of the launch lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BatLineListTexts.h"
#include "common/qx_defines.h"
#include "shell/batch/BatAuthorsMapName.h"
#include "shell/batch/BatLineMarks.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatVariables.h"
#include "shell/batch/qx_BatExtProc.h"

namespace {

// Protected blanks written as '#', to keep the expected texts readable.
std::string B(std::string s) {
  // Each '#' becomes ProtectedBlank, the character the routines hold in place of a blank inside
  // quotes.
  for (char& c : s)
    if (c == '#') c = ProtectedBlank;
  return s;
}

// The quoted blanks put back, to compare with readable texts.
std::vector<std::string> Readable(TBatLineList list) {
  // false turns protected blanks back into ordinary blanks.
  ProtectQuotedSpaces(list, false);
  return Texts(list);
}

// Empty lines go, but a blank-only line is kept as an empty one, so ten lines become eight.
// Outside quotes, blanks collapse to one, leading blanks go, and a trailing run leaves one blank.
// Blanks around "=" and ";" go where the line holds a single "="; blanks inside quotes otherwise
// stay, protected.
TEST(NormalizeBatLinesForWords, GivesOneBlankBetweenWordsAndNoneAroundEquals) {
  TBatLineList list = Lines({
      "SET PATH = %PATH% ; c:\\tools",
      "",
      "   ",
      "a  =  b",
      "x = y = z",
      "\"C:\\my   maps\\a b\" x",
      "  hlcsg.exe   -estimate  C:\\maps\\x  ",
      "SET X=\"a = b ; c\"",
      "SET Y=\"a ; b\"",
      "",
  });
  NormalizeBatLinesForWords(list);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{
                             "SET PATH=%PATH%;c:\\tools",
                             "",
                             "a=b",
                             "x = y = z",
                             B("\"C:\\my###maps\\a#b\" x"),
                             "hlcsg.exe -estimate C:\\maps\\x ",
                             // Two "=": the blanks stay (collapsed outside quotes only).
                             B("SET X=\"a#=#b#;#c\""),
                             // Blanks next to "=" and ";" go inside quotes too.
                             "SET Y=\"a;b\"",
                         }));
  // Readable puts the protected blanks back: the line with two "=" keeps its blanks, and the three
  // blanks inside quotes were never collapsed.
  EXPECT_EQ(Readable(list)[3], "x = y = z");
  EXPECT_EQ(Readable(list)[4], "\"C:\\my   maps\\a b\" x");
}

// Each switch alone: drop removes only empty lines; collapse trims "  a  =  b  " to "a = b " and a
// blank-only line to ""; fix takes blanks from around a single "=" only. With all three, three
// lines remain, because empty lines are dropped before the blank-only one is emptied.
TEST(NormalizeBatLines, EachSwitchAlone) {
  const std::vector<std::string> input = {"", "  a  =  b  ", "   ", "c = d = e"};
  struct Case {
    bool drop, collapse, fix;
    std::vector<std::string> expected;
  } cases[] = {
      {false, false, false, input},
      {true, false, false, {"  a  =  b  ", "   ", "c = d = e"}},
      {false, true, false, {"", "a = b ", "", "c = d = e"}},
      {false, false, true, {"", "  a=b  ", "   ", "c = d = e"}},
      {true, true, true, {"a=b ", "", "c = d = e"}},
  };
  for (const Case& c : cases) {
    TBatLineList list = Lines(input);
    NormalizeBatLines(list, c.drop, c.collapse, c.fix);
    EXPECT_EQ(Texts(list), c.expected) << c.drop << c.collapse << c.fix;
  }
}

// Entries are Text, Enabled, Checked. Removing the two empty lines must leave "b" with its own
// false Enabled and true Checked, not the flags of a neighbour.
TEST(NormalizeBatLines, DroppedLinesTakeNoStatesWithThem) {
  TBatLineList list = {{"a", true, false},
                       {"", false, false},
                       {"b", false, true},
                       {"", true, true},
                       {"c", true, true}};
  NormalizeBatLines(list, true, false, false);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Text, "a");
  EXPECT_FALSE(list[0].Checked);
  EXPECT_EQ(list[1].Text, "b");
  EXPECT_FALSE(list[1].Enabled);
  EXPECT_TRUE(list[1].Checked);
  EXPECT_EQ(list[2].Text, "c");
  TBatLineList empty;
  NormalizeBatLines(empty, true, true, true);
  EXPECT_TRUE(empty.empty());
}

// Blanks between a quote and the next one become protected blanks, and a quote never closed
// protects to the end of the line. Protecting then unprotecting gives the line back unchanged.
TEST(ProtectQuotedSpaces, OnlyInsideQuotesAndBackAgain) {
  struct Case {
    std::string line, protectedLine;
  } cases[] = {
      {"a \"b c\" d \"e f\" g", B("a \"b#c\" d \"e#f\" g")},
      {"\"C:\\Program Files\\hlcsg.exe\" -estimate",
       B("\"C:\\Program#Files\\hlcsg.exe\" -estimate")},
      {"no quotes here", "no quotes here"},
      {"open \"a b", B("open \"a#b")},
      {"", ""},
  };
  for (const Case& c : cases) {
    TBatLineList list = Lines({c.line});
    ProtectQuotedSpaces(list, true);
    EXPECT_EQ(list[0].Text, c.protectedLine) << c.line;
    ProtectQuotedSpaces(list, false);
    EXPECT_EQ(list[0].Text, c.line);
  }
}

struct ExpandResult {
  std::vector<std::string> lines;
  std::vector<std::string> table;
};

// The table starts with a stray entry, so each result also shows that the table is cleared before
// it is filled.
ExpandResult Expand(const std::vector<std::string>& input, bool quoted = true) {
  TBatLineList list = Lines(input);
  TStringList table{"left over"};
  ExpandBatVariables(list, quoted, table);
  return {Texts(list), table.Lines()};
}

// The table records every well-formed SET line in order, with the name's case as written, except
// PATH and WADROOT, which are neither recorded nor put in. Only the blank-free start of an
// unquoted value counts. A value is stored without expanding references in it. SET MAPNAME lines
// are taken out of the list, while other SET lines stay.
TEST(ExpandBatVariables, ReplacesReferencesBelowTheirSetLines) {
  struct Case {
    const char* what;
    std::vector<std::string> input, expected, table;
  } cases[] = {
      {"path and wadroot are no variables",
       {"SET PATH=%PATH%;c:\\tools", "set wadroot=C:\\Half-Life", "x %PATH% %WADROOT%"},
       {"SET PATH=%PATH%;c:\\tools", "set wadroot=C:\\Half-Life", "x %PATH% %WADROOT%"},
       {}},
      {"the value ends at the first blank",
       {"SET OPTS=-chart -estimate", "hlcsg.exe %OPTS% x"},
       {"SET OPTS=-chart -estimate", "hlcsg.exe -chart x"},
       {"OPTS=-chart"}},
      {"a quoted value keeps its quotes",
       {B("SET OPTS=\"-chart#-estimate\""), "hlcsg.exe %OPTS% x"},
       {B("SET OPTS=\"-chart#-estimate\""), B("hlcsg.exe \"-chart#-estimate\" x")},
       {B("OPTS=\"-chart#-estimate\"")}},
      {"references match without regard to case; the MAPNAME line goes",
       {"@echo off", "SET MAPNAME=C:\\maps\\de_x", "hlcsg.exe %mapname%", "hlbsp.exe %MapName%"},
       {"@echo off", "hlcsg.exe C:\\maps\\de_x", "hlbsp.exe C:\\maps\\de_x"},
       {"MAPNAME=C:\\maps\\de_x"}},
      {"a reference above its SET line and an unknown name stay",
       {"hlcsg.exe %A%", "SET A=1", "hlbsp.exe %A% %B%"},
       {"hlcsg.exe %A%", "SET A=1", "hlbsp.exe 1 %B%"},
       {"A=1"}},
      {"values are stored as written",
       {"SET A=x", "SET B=%A%\\y", "run %B%"},
       {"SET A=x", "SET B=%A%\\y", "run %A%\\y"},
       {"A=x", "B=%A%\\y"}},
      {"a remark is no SET line", {"REM SET X=1", "echo %X%"}, {"REM SET X=1", "echo %X%"}, {}},
      {"SET without a word behind it is an ordinary line",
       {"SET", "SET ", "echo %X%"},
       {"SET", "SET ", "echo %X%"},
       {}},
      {"a name set again holds its latest value from there on, in any case",
       {"SET MAP=C:\\maps\\oldmap", "echo %MAP%", "set map=C:\\maps\\twomap", "hlcsg.exe %map%"},
       {"SET MAP=C:\\maps\\oldmap", "echo C:\\maps\\oldmap", "set map=C:\\maps\\twomap",
        "hlcsg.exe C:\\maps\\twomap"},
       {"MAP=C:\\maps\\oldmap", "map=C:\\maps\\twomap"}},
      {"a MAPNAME set twice: both lines go, the latest value is in force",
       {"SET MAPNAME=a", "SET MAPNAME=b", "hlcsg.exe %MAPNAME%"},
       {"hlcsg.exe b"},
       {"MAPNAME=a", "MAPNAME=b"}},
  };
  for (const Case& c : cases) {
    const ExpandResult r = Expand(c.input);
    EXPECT_EQ(r.lines, c.expected) << c.what;
    EXPECT_EQ(r.table, c.table) << c.what;
  }
}

// A SET line with no "=", with two, or with a switch stops the expansion at that line. Lines below
// keep their references, the MAPNAME line below is neither recorded nor removed, and the table
// holds only M=1.
TEST(ExpandBatVariables, AMalformedSetLineEndsTheExpansionThere) {
  for (const std::string bad : {"SET X", "SET A=B=C", "set /a N=1"}) {
    const ExpandResult r =
        Expand({"SET M=1", "a %M%", bad, "SET MAPNAME=C:\\maps\\x", "hlcsg.exe %MAPNAME% %M%"});
    EXPECT_EQ(r.lines, (std::vector<std::string>{"SET M=1", "a 1", bad, "SET MAPNAME=C:\\maps\\x",
                                                 "hlcsg.exe %MAPNAME% %M%"}))
        << bad;
    EXPECT_EQ(r.table, (std::vector<std::string>{"M=1"})) << bad;
  }
}

TEST(ExpandBatVariables, ValuesThatReferToNamesEnd) {
  // One pass per reference: a value holding its own name is put in once.
  EXPECT_EQ(Expand({"SET P=%P%;x", "echo %P%"}).lines,
            (std::vector<std::string>{"SET P=%P%;x", "echo %P%;x"}));
  EXPECT_EQ(Expand({"SET P=%P%;x", "echo %P%"}, false).lines,
            (std::vector<std::string>{"SET P=%P%;x", "echo %P%;x"}));
  EXPECT_EQ(Expand({"SET P=\"%P%\"", "echo \"%P%\" %P%"}).lines,
            (std::vector<std::string>{"SET P=\"%P%\"", "echo \"\"%P%\"\" \"%P%\""}));
  // The result fits names put in by the order of their SET lines, each over the whole line: A
  // turns "echo %A% %B%" into "echo %B% %B%", then B turns both into "%A%".
  EXPECT_EQ(Expand({"SET A=%B%", "SET B=%A%", "echo %A% %B%"}).lines,
            (std::vector<std::string>{"SET A=%B%", "SET B=%A%", "echo %A% %A%"}));
  // %a% and %A% are one name, yet the value put in for it is not searched again.
  EXPECT_EQ(Expand({"SET A=%a%%A%", "echo %A%"}).lines,
            (std::vector<std::string>{"SET A=%a%%A%", "echo %a%%A%"}));
}

// Names set in a chain, each value holding the next name twice, double the
// line at every name: it stops at the batch interpreter's line limit.
TEST(ExpandBatVariables, ALineGrowsNoFurtherThanTheInterpreterReads) {
  // References run from %T01% to %T41%, two digits each, so every one is five characters long.
  const auto ref = [](int k) {
    return std::string(k < 10 ? "%T0" : "%T") + std::to_string(k) + "%";
  };
  // Form: the value with "@" for the next name's reference.
  const auto chain = [&](const std::string& form) {
    std::vector<std::string> input;
    // Names T01 to T40 are set; T41, referred to by the last value, is never set.
    for (int k = 1; k <= 40; ++k) {
      std::string value;
      for (char c : form) value += c == '@' ? ref(k + 1) : std::string(1, c);
      const std::string r = ref(k);
      input.push_back("SET " + r.substr(1, r.size() - 2) + "=" + value);
    }
    return input;
  };
  for (const bool quoted : {true, false}) {
    // The second form puts each of the two references in quotes.
    for (const std::string form : {"@@", "\"@\"\"@\""}) {
      std::vector<std::string> input = chain(form);
      input.push_back("echo %T01% \"%T01%\"");
      const std::vector<std::string> lines = Expand(input, quoted).lines;
      // All forty SET lines stay beside the echo line, since none of them sets MAPNAME.
      ASSERT_EQ(lines.size(), 41u);
      EXPECT_LE(lines.back().size(), 8191u) << quoted << " " << form;
      // Expanded as far as the limit lets it, not left as it was.
      EXPECT_GT(lines.back().size(), 8191u / 3) << quoted << " " << form;
    }
  }
  // The plain doubling, worked out: 1024 references of five characters
  // fit, 2048 do not.
  std::vector<std::string> input = chain("@@");
  input.push_back("echo %T01%");
  std::string expected = "echo ";
  for (int i = 0; i < 1024; ++i) expected += "%T11%";
  EXPECT_EQ(Expand(input).lines.back(), expected);
}

// With quoted on, a quoted value put into a quoted reference keeps one pair of quotes; with it
// off, the quotes double. The MAPNAME SET line goes either way.
TEST(ExpandBatVariables, TheQuotedPassLeavesOnePairOfQuotes) {
  const std::vector<std::string> input = {B("SET MAPNAME=\"C:\\my#maps\\de_x\""),
                                          "hlcsg.exe \"%mapname%\""};
  EXPECT_EQ(Expand(input, true).lines,
            (std::vector<std::string>{B("hlcsg.exe \"C:\\my#maps\\de_x\"")}));
  EXPECT_EQ(Expand(input, false).lines,
            (std::vector<std::string>{B("hlcsg.exe \"\"C:\\my#maps\\de_x\"\"")}));
}

// Lines not enabled keep their text, as "echo %T%" shows, yet their SET lines still fill the
// table, and a disabled MAPNAME line is still removed. The enabled REM line is expanded too. After
// the removal list[4] is the REM line, so its flags show that flags move with their text.
TEST(ExpandBatVariables, OnlyEnabledLinesChangeButEverySetLineCounts) {
  TBatLineList list = {{"@echo off", false, false},
                       {"SET MAPNAME=x", false, false},
                       {"SET T=2", false, false},
                       {"echo %T%", false, false},
                       {"hlcsg.exe -threads %T% %MAPNAME%", true, true},
                       {"REM hlvis.exe %MAPNAME%", true, false}};
  TStringList table;
  ExpandBatVariables(list, true, table);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"@echo off", "SET T=2", "echo %T%",
                                                   "hlcsg.exe -threads 2 x", "REM hlvis.exe x"}));
  EXPECT_TRUE(list[4].Enabled);
  EXPECT_FALSE(list[4].Checked);
  EXPECT_FALSE(list[2].Enabled);
  EXPECT_EQ(table.Lines(), (std::vector<std::string>{"MAPNAME=x", "T=2"}));
}

// No lines: the stray entry the helper put in the table is gone too.
TEST(ExpandBatVariables, AnEmptyListEmptiesTheTable) {
  const ExpandResult r = Expand({});
  EXPECT_TRUE(r.lines.empty());
  EXPECT_TRUE(r.table.empty());
}

// The author's own MAPNAME through the import: the launch lines take it as
// before, the author's other lines keep what it meant to them.
TEST(AuthorsMapName, TheAuthorsLinesKeepTheAuthorsValue) {
  struct Case {
    const char* what;
    std::vector<std::string> input;
    std::string own;  // the shell's MAPNAME value for the map imported
    std::vector<std::string> expected;
  } cases[] = {
      {"another value than the shell's is put in, as the interpreter does",
       {"set mapname=baiums_lair.map", "if exist \"%mapname%.map\" del /f /q \"%mapname%.map\"",
        "hlcsg.exe \"%mapname%\""},
       "\"C:\\maps\\baiums_lair\"",
       {"if exist \"baiums_lair.map.map\" del /f /q \"baiums_lair.map.map\"",
        "hlcsg.exe baiums_lair.map"}},
      {"the shell's own value: the references stay",
       {"SET MAPNAME=\"C:\\maps\\de_x\"", "echo Compiling %mapname%", "hlcsg.exe %mapname%"},
       "\"C:\\maps\\de_x\"",
       {"echo Compiling %mapname%", "hlcsg.exe \"C:\\maps\\de_x\""}},
      {"the value in force at each line; above the first SET nothing; SET lines too",
       {"echo %MAPNAME%", "SET MAPNAME=a", "copy %MAPNAME%.bsp x", "SET MAPNAME=b",
        "copy %mapname%.bsp y", "SET B=%MAPNAME%.log"},
       "\"C:\\m\"",
       {"echo %MAPNAME%", "copy a.bsp x", "copy b.bsp y", "SET B=b.log"}},
      {"a malformed SET line ends it, as it ends the expansion",
       {"SET MAPNAME=a", "echo %MAPNAME%", "SET X", "SET MAPNAME=b", "echo %MAPNAME%"},
       "\"C:\\m\"",
       {"echo a", "SET X", "SET MAPNAME=b", "echo %MAPNAME%"}},
      {"a quoted value with blanks goes in whole",
       {"SET MAPNAME=\"C:\\my maps\\x\"", "del %MAPNAME%.bsp"},
       "\"C:\\my maps\\y\"",
       {"del \"C:\\my maps\\x\".bsp"}},
  };
  // Steps in order: quoted blanks are protected, launch lines are marked, and the author's MAPNAME
  // references are taken before the expansion removes the MAPNAME SET lines. Blanks are then
  // restored before the author's value goes in. Where that value equals the shell's own, the
  // references stay. Otherwise each line not launched gets the value in force at it, with none
  // above the first SET and none past a malformed SET line.
  for (const Case& c : cases) {
    TBatLineList list = Lines(c.input);
    ProtectQuotedSpaces(list, true);
    MarkCompilerLines(list);
    const std::vector<TAuthorsMapNameRef> refs = FindAuthorsMapNameRefs(list);
    TStringList table;
    ExpandBatVariables(list, true, table);
    ProtectQuotedSpaces(list, false);
    PutInAuthorsMapName(list, refs, c.own);
    EXPECT_EQ(Texts(list), c.expected) << c.what;
  }
}

// Tools are numbered 1 hlcsg, 2 hlbsp (qbsp2 too), 3 hlvis, 4 netvis, 5 hlrad, 6 hl, and 0 for
// none. Only the last path part counts, in any case and with or without ".exe", so a folder named
// HLCSG or RADIANT decides nothing. A path ending in a backslash names no program.
TEST(ToolKindOfText, TellsTheToolByTheProgramFileName) {
  struct Case {
    std::string word;
    int tool;
  } cases[] = {
      {"hlcsg.exe", 1},
      {"hlbsp.exe", 2},
      {"hlvis.exe", 3},
      {"netvis.exe", 4},
      {"hlrad.exe", 5},
      {"hl.exe", 6},
      {"HLCSG", 1},
      {"qbsp2.exe", 2},
      {"C:\\Half-Life\\hl.exe", 6},
      // Folders that happen to hold a tool's name do not count.
      {"C:\\RADIANT\\hl.exe", 6},
      {"C:\\HLCSG\\tools\\hlrad.exe", 5},
      {B("\"C:\\Program#Files\\tools\\hlcsg.exe\""), 1},
      {"C:/tools/hlvis", 3},
      {"d:netvis.exe", 4},
      {"C:\\VIS\\", 0},
      {"echo", 0},
      {"@echo", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolKindOfText(c.word), c.tool) << c.word;
}

// The program word is the first word, or the one after REM or call, with a quoted path read whole.
// A called batch file or label, a label line, a "::" remark, and any other first word such as SET
// or echo give 0.
TEST(ToolKindOfBatLine, TakesTheFirstWordOrTheOneAfterRem) {
  struct Case {
    std::string line;
    int tool;
  } cases[] = {
      {"hlcsg.exe -estimate C:\\maps\\x", 1},
      {"REM hlrad.exe -extra map", 5},
      {"rem hlvis.exe -full C:\\maps\\x", 3},
      {"\"C:\\Program Files\\tools\\hlcsg.exe\" -estimate map", 1},
      {"\"C:\\RADIANT\\hl.exe\" +map de_x", 6},
      {"\"C:\\Half-Life\\hl.exe\" +map de_x -console", 6},
      // "call" starts the program all the same; a batch file or a label
      // called is no tool, whatever its name holds.
      {"call hlcsg.exe -estimate map", 1},
      {"CALL \"C:\\Program Files\\tools\\hlbsp.exe\" map", 2},
      {"REM call hlrad.exe map", 5},
      {"call compile_rad.bat map", 0},
      {"call :hlvis", 0},
      // A label or a "::" remark launches nothing, whatever its name holds.
      {":CopyBSP", 0},
      {":Error_NoBSP", 0},
      {":: hlrad.exe -extra map", 0},
      {"::hlvis.exe", 0},
      {"REM :CopyBSP", 0},
      {"call", 0},
      {"REM", 0},
      {"REM SET X=1", 0},
      {"SET X=hlcsg.exe", 0},
      {"echo hlcsg.exe", 0},
      {"@echo off", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolKindOfBatLine(c.line), c.tool) << c.line;
}

// Counts start at 7 so the test shows every count is reset. Each line's Enabled and Checked both
// become whether it launches a tool, whatever they held. Remarked-out launch lines count too, so
// hlvis is counted twice.
TEST(MarkCompilerLines, ChecksAndCountsTheLaunchLinesOnly) {
  BatLineCounts.fill(7);
  TBatLineList list = {{"@echo off", true, true},
                       {"hlvis.exe -fast x", false, false},
                       {"SET A=1", true, false},
                       {"REM hlvis.exe -full x", true, true},
                       {"\"C:\\Half-Life\\hl.exe\" +map x", false, true},
                       {"hlcsg.exe x", true, true}};
  MarkCompilerLines(list);
  const bool launches[] = {false, true, false, true, true, true};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Enabled, launches[i]) << list[i].Text;
    EXPECT_EQ(list[i].Checked, launches[i]) << list[i].Text;
  }
  EXPECT_EQ(BatLineCounts[1], 1);
  EXPECT_EQ(BatLineCounts[2], 0);
  EXPECT_EQ(BatLineCounts[3], 2);
  EXPECT_EQ(BatLineCounts[4], 0);
  EXPECT_EQ(BatLineCounts[5], 0);
  EXPECT_EQ(BatLineCounts[6], 1);

  // An empty list still zeroes all six counts.
  TBatLineList none;
  MarkCompilerLines(none);
  for (int tool = 1; tool <= 6; ++tool) EXPECT_EQ(BatLineCounts[tool], 0);
}

// A stage with a launch line in force keeps that one: its remarked-out
// lines, as the line-choice window left them in a file saved again, are
// remarks and are not offered again. A stage with remarked-out lines alone
// keeps them all.
TEST(UnmarkRemarkedAlternatives, ALineInForceOutranksItsRemarkedOutAlternatives) {
  // VIS has a line in force, so both its REM lines are unmarked. netvis has only REM lines, so
  // both stay. The remarked call of hlrad gives way to the live call. The counts follow: VIS 1,
  // netvis 2, RAD 1.
  TBatLineList list = {{"hlvis.exe -full x"},
                       {"REM hlvis.exe -fast x"},
                       {"rem hlvis.exe x"},
                       {"REM netvis.exe x"},
                       {"REM netvis.exe -fast x"},
                       {"call hlrad.exe x"},
                       {"REM call hlrad.exe -extra x"},
                       {"REM plain remark"}};
  MarkCompilerLines(list);
  UnmarkRemarkedAlternatives(list);
  const bool kept[] = {true, false, false, true, true, true, false, false};
  for (std::size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i].Checked, kept[i]) << list[i].Text;
    EXPECT_EQ(list[i].Enabled, kept[i]) << list[i].Text;
  }
  EXPECT_EQ(BatLineCounts[3], 1);
  EXPECT_EQ(BatLineCounts[4], 2);
  EXPECT_EQ(BatLineCounts[5], 1);
}

}  // namespace
