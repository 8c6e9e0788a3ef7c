// A batch file's lines read as a batch interpreter reads them: continued
// lines, tabs, the file's own folder, where a line's command ends, and the
// folder the interpreter is in from line to line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BatLineListTexts.h"
#include "shell/batch/BatCommandEnd.h"
#include "shell/batch/BatCurrentFolder.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatLineRead.h"

namespace {

// Each case pairs the lines as read with the lines after joining. A caret that ends a line outside
// quotes, and is not itself escaped, is dropped and the next line is appended. In "echo a^^^" the
// first two carets are one escaped caret and the third continues the line, giving "echo a^^b". A
// caret on the last line is simply dropped, and "^" followed by "" joins into one empty line.
TEST(JoinContinuedBatLines, ACaretAtTheEndJoinsTheNextLine) {
  struct Case {
    std::vector<std::string> lines, joined;
  } cases[] = {
      {{"hlrad.exe -extra ^", "-smooth 50 ^", "C:\\maps\\x", "pause"},
       {"hlrad.exe -extra -smooth 50 C:\\maps\\x", "pause"}},
      // An escaped caret, one inside quotes and one before the end are text.
      {{"echo a^^", "echo \"b^", "echo c^ d", "x"}, {"echo a^^", "echo \"b^", "echo c^ d", "x"}},
      {{"echo a^^^", "b"}, {"echo a^^b"}},
      // A quote escaped by a caret opens nothing.
      {{"echo ^\"x ^", "y"}, {"echo ^\"x y"}},
      {{"hlcsg.exe x ^"}, {"hlcsg.exe x "}},
      {{"^", "", "z"}, {"", "z"}},
  };
  for (const Case& c : cases) {
    TBatLineList list = Lines(c.lines);
    JoinContinuedBatLines(list);
    EXPECT_EQ(Texts(list), c.joined) << c.lines[0];
  }
}

// A tab between quotes stays; every other tab becomes one blank, so a line of only a tab becomes "
// " rather than vanishing.
TEST(BlanksForTabs, OnlyOutsideQuotes) {
  TBatLineList list = Lines({"hlcsg.exe\t-estimate\t\"C:\\a\tb\\x\"\tmap", "\t", ""});
  BlanksForTabs(list);
  EXPECT_EQ(Texts(list),
            (std::vector<std::string>{"hlcsg.exe -estimate \"C:\\a\tb\\x\" map", " ", ""}));
}

// %~dp0 and %~DP0 alike become the folder plus a backslash, so "%~DP0hlcsg.exe" reads "D:\My
// Maps\hlcsg.exe". A percent sign that starts no such reference, as in "echo 100%", is left. With
// no folder known, the reference is kept as written.
TEST(ExpandBatFileFolder, TheFilesFolderWithItsBackslashInEveryCase) {
  TBatLineList list = Lines({"cd /d %~dp0", "\"%~DP0hlcsg.exe\" %~dp0maps\\x", "echo 100%"});
  ExpandBatFileFolder(list, "D:\\My Maps");
  EXPECT_EQ(Texts(list), (std::vector<std::string>{
                             "cd /d D:\\My Maps\\",
                             "\"D:\\My Maps\\hlcsg.exe\" D:\\My Maps\\maps\\x", "echo 100%"}));
  TBatLineList unknown = Lines({"cd %~dp0"});
  ExpandBatFileFolder(unknown, "");
  EXPECT_EQ(Texts(unknown), (std::vector<std::string>{"cd %~dp0"}));
}

// The command keeps any blank before the operator: "x > log.txt" leaves "x ", while "x>>log.txt"
// leaves "x". An "&" inside quotes or escaped by a caret is text, and a line with no operator
// comes back whole.
TEST(BatLineCommand, EndsAtTheFirstOperatorOrRedirection) {
  struct Case {
    const char* line;
    const char* command;
  } cases[] = {
      {"hlcsg.exe -wadinclude sablecreek sablecreek || goto :fail",
       "hlcsg.exe -wadinclude sablecreek sablecreek "},
      {"hlbsp.exe x && echo done", "hlbsp.exe x "},
      {"hlvis.exe x & pause", "hlvis.exe x "},
      {"hlrad.exe x | tee log", "hlrad.exe x "},
      {"hlrad.exe x > log.txt", "hlrad.exe x "},
      {"hlrad.exe x>>log.txt", "hlrad.exe x"},
      {"hlrad.exe x 2>&1", "hlrad.exe x "},
      {"hlrad.exe x 1>nul 2>nul", "hlrad.exe x "},
      {"hlrad.exe x < answers", "hlrad.exe x "},
      // A digit that ends a word is the word's, not a handle.
      {"hlrad.exe -bounce 2 x2>log", "hlrad.exe -bounce 2 x2"},
      {"hl.exe +map \"a & b\" -console", "hl.exe +map \"a & b\" -console"},
      {"echo a^&b", "echo a^&b"},
      {"hlcsg.exe x", "hlcsg.exe x"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BatLineCommand(c.line), c.command) << c.line;
}

// Relative paths go under the folder, with "." and ".." resolved and slashes turned to
// backslashes. ".." stops at the drive root, a leading backslash means the folder's drive root,
// and "C:..\x" resolves to "C:\x". Full drive paths, Unix and UNC paths, paths starting with a
// variable, and any path under an empty folder come back as written.
TEST(ResolveBatPath, RelativePathsGoUnderTheFolder) {
  struct Case {
    const char* folder;
    const char* path;
    const char* full;
  } cases[] = {
      {"D:\\maps", "mymap", "D:\\maps\\mymap"},
      {"D:\\maps", "..\\other\\.\\x", "D:\\other\\x"},
      {"D:\\maps", "sub/x", "D:\\maps\\sub\\x"},
      {"D:\\maps", "\\root\\x", "D:\\root\\x"},
      {"D:\\", "x", "D:\\x"},
      {"D:\\maps", "..\\..\\..\\x", "D:\\x"},
      {"D:\\maps", "C:\\maps\\x", "C:\\maps\\x"},
      {"D:\\maps", "C:..\\x", "C:\\x"},
      {"D:\\maps", "/home/me/x", "/home/me/x"},
      {"D:\\maps", "\\\\server\\share\\x", "\\\\server\\share\\x"},
      {"D:\\maps", "%MAPDIR%\\x", "%MAPDIR%\\x"},
      {"", "mymap", "mymap"},
      {"D:\\maps", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveBatPath(c.folder, c.path), c.full) << c.path;
}

// q is the protected blank the line routines put for a blank inside quotes; the walk turns it back
// into a blank in the folder it reports.
TEST(TBatFolderWalk, FollowsTheFolderLinesAsTheInterpreterWould) {
  const std::string q(1, ProtectedBlank);
  struct Step {
    std::string line;
    const char* folder;
  } steps[] = {
      {"echo cd elsewhere", "D:\\batch"},
      {"cd maps", "D:\\batch\\maps"},
      {"cd..", "D:\\batch"},
      {"chdir \"My" + q + "Maps\"", "D:\\batch\\My Maps"},
      {"cd", "D:\\batch\\My Maps"},
      // Another drive without /d: that drive's folder, this one stays.
      {"cd C:\\tools", "D:\\batch\\My Maps"},
      {"CD /D C:\\tools", "C:\\tools"},
      {"pushd \"D:\\My" + q + "Maps\\sub\"", "D:\\My Maps\\sub"},
      {"pushd \\levels && echo in", "D:\\levels"},
      {"popd", "D:\\My Maps\\sub"},
      {"popd", "C:\\tools"},
      {"popd", "C:\\tools"},
      {"@cd \\", "C:\\"},
      {"cd /d D:\\batch\\", "D:\\batch"},
      {"cdrom.exe", "D:\\batch"},
      // A folder named through a variable not known: the walk cannot tell.
      {"cd %WHERE%", ""},
      {"cd sub", ""},
      {"cd /d C:\\known", "C:\\known"},
  };
  // The start folder loses its trailing backslash, while a root keeps its own, as "C:\" after "@cd
  // \" shows.
  TBatFolderWalk walk("D:\\batch\\");
  EXPECT_EQ(walk.Folder(), "D:\\batch");
  // All steps run on one walk, so each expected folder depends on every line before it. pushd
  // saves the folder that popd brings back, and a popd with nothing saved keeps the folder. Once
  // the folder is unknown (""), only an absolute "cd /d" makes it known again.
  for (const Step& s : steps) {
    walk.Follow(s.line);
    EXPECT_EQ(walk.Folder(), s.folder) << s.line;
  }
  // A start folder that is empty or relative leaves the folder unknown from the outset.
  EXPECT_EQ(TBatFolderWalk("").Folder(), "");
  EXPECT_EQ(TBatFolderWalk("batch").Folder(), "");
}

}  // namespace
