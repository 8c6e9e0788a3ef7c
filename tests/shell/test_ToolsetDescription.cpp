// Toolset description files: the built-in copy's name, the tool blocks, the
// load into the main window with the restore of a missing file, and the
// toolset information memo.
#include "ShellFixture.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "shell/toolsets/ToolsetDescription.h"

namespace {

// Missing builds the whole text of the box shown for an absent description file, with the path
// inserted unchanged between the two _cp parts, so a test compares the quoted path along with the
// wording.
std::string Missing(const std::string& path) {
  return "Файл конфигурирования дрована \""_cp + path +
         "\" не найден. Дальнейшая работа с программой будет невозможна! Создать файл автоматически?"_cp;
}

// A small description in the file's own form.
std::string Dvn(const std::vector<std::string>& lines) {
  // Each line gets "\r\n" after it, the last one included: {"[CSG]", "@1"} gives
  // "[CSG]\r\n@1\r\n". The file written directly in the format-version test covers a last line
  // with no ending.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Path gives the Windows form of the file the shell is asked to load, and WriteDvn writes it
// through prog with forward slashes. Both must name the same file: the name plus ".dvn" in the
// Drovans folder of the program directory.
class ToolsetLoadTest : public ShellTest {
 protected:
  std::string Path(const std::string& name) const {
    return ProgramDir + "Drovans\\" + name + ".dvn";
  }
  void WriteDvn(const std::string& name, const std::vector<std::string>& lines) {
    prog.Write("Drovans/" + name + ".dvn", Dvn(lines));
  }
  // Tool indexes as the block test below shows them: 1 is CSG, 2 BSP, 3 VIS, 4 NETVIS and 5 RAD.
  std::vector<std::string> ToolLines(int tool) const {
    return win->ToolCfgLists[tool]->Items().Lines();
  }
};

// The folder part is dropped up to the last backslash or drive colon, then blanks, dots and dashes
// are removed. "D:KVRT 2.5.3-1.7.dvn" loses "D:", then its blanks, dots and dash, giving
// "KVRT25317dvn". In "C:\a.b-c\x y.dvn" the dotted folder goes whole.
TEST(BuiltInDescriptionName, IsTheFileNameWithoutFolderBlanksDotsAndDashes) {
  const std::pair<const char*, const char*> cases[] = {
      {"Z:\\prog\\Drovans\\KVRT 2.5.3-1.6.1.dvn", "KVRT253161dvn"},
      {"QTOOLS.dvn", "QTOOLSdvn"},
      {"D:KVRT 2.5.3-1.7.dvn", "KVRT25317dvn"},
      {"C:\\a.b-c\\x y.dvn", "xydvn"},
  };
  for (const auto& [file, name] : cases) EXPECT_EQ(BuiltInDescriptionName(file), name) << file;
}

// Headers match whatever their letter case ("[csg]" ... "[END_csg]"), and block lines are kept
// verbatim, remarks included. A header must match its whole bracketed name, and lines outside any
// block, such as the Formatver line, go into no block.
TEST(ReadToolBlocks, FindsBlocksInAnyCaseAndLeavesMissingOnesEmpty) {
  const TStringList description = {"[DROVAN PARAM CONFIGURATION]",
                                   "Formatver=0.996",
                                   "[RAD]",
                                   "@1",
                                   "[END_RAD]",
                                   "[csg]",
                                   "; a remark",
                                   "@3",
                                   "0CH 1=Noclip",
                                   "[END_csg]",
                                   "[NETVIS]",
                                   "[END_NETVIS]"};
  const auto blocks = ReadToolBlocks(description);
  EXPECT_EQ(blocks[1].Lines(), (std::vector<std::string>{"; a remark", "@3", "0CH 1=Noclip"}));
  EXPECT_EQ(blocks[2].Count(), 0);  // no [BSP]
  EXPECT_EQ(blocks[3].Count(), 0);  // no [VIS]; "[NETVIS]" is not it
  EXPECT_EQ(blocks[4].Count(), 0);  // present but empty
  EXPECT_EQ(blocks[5].Lines(), (std::vector<std::string>{"@1"}));
}

TEST(ReadToolBlocks, BlockWithoutItsEndLineIsAFormatError) {
  for (const char* tool : {"CSG", "VIS", "RAD"}) {
    TStringList description = {"[CSG]",     "@1",    "[END_CSG]", "[VIS]",    "@2",
                               "[END_VIS]", "[RAD]", "@3",        "[END_RAD]"};
    // The full description is rebuilt each time and one end line removed, so the unfinished block
    // is once followed by another header and once by the end of the list. Both must throw.
    description.Delete(description.IndexOf(std::string("[END_") + tool + "]"));
    EXPECT_THROW(ReadToolBlocks(description), EToolsetFormatError) << tool;
  }
}

// Yes is queued before the load. The load shows exactly one box, writes the built-in resource
// bytes into a Drovans folder that did not exist, then reads that file as usual: format version,
// the whole text in CONFIG and the tool lists.
TEST_F(ToolsetLoadTest, MissingFileIsRestoredIntoANewFolderAfterYes) {
  env.Dialogs.Answer(IDYES);
  const std::string path = Path("KVRT 2.5.3-1.6.1");
  ASSERT_TRUE(win->LoadToolsetDescription(path));
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Text, Missing(path));
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_YESNO | MB_ICONERROR);
  EXPECT_EQ(prog.Read("Drovans/KVRT 2.5.3-1.6.1.dvn"),
            LoadResourceBytes("EXEFILE", "KVRT253161DVN"));
  EXPECT_EQ(DescriptionFormatVer, "0.996");
  EXPECT_EQ(win->CONFIG->Items().Text(), LoadResourceBytes("EXEFILE", "KVRT253161DVN"));
  EXPECT_EQ(ToolLines(1).front(), "@1");
  EXPECT_EQ(ToolLines(5).back(), "#ED 2=255| ");
  EXPECT_FALSE(QuitProgramCalled());
}

// No returns false and asks the program to quit. Not even the Drovans folder exists afterwards, so
// nothing on disk is created before the answer.
TEST_F(ToolsetLoadTest, MissingFileAndNoEndsTheProgramAndWritesNothing) {
  env.Dialogs.Answer(IDNO);
  EXPECT_FALSE(win->LoadToolsetDescription(Path("QTOOLS")));
  EXPECT_TRUE(QuitProgramCalled());
  EXPECT_FALSE(std::filesystem::exists(prog.Path() / "Drovans"));
}

// A plain file named Drovans stops the folder from being created. The load then throws
// EFCreateError instead of returning false, leaves that file as it was and does not quit.
TEST_F(ToolsetLoadTest, RestoreThatCannotWriteRaisesItsError) {
  // A file where the folder should be.
  prog.Write("Drovans", "x");
  env.Dialogs.Answer(IDYES);
  EXPECT_THROW(win->LoadToolsetDescription(Path("QTOOLS")), EFCreateError);
  EXPECT_EQ(prog.Read("Drovans"), "x");
  EXPECT_FALSE(QuitProgramCalled());
}

// The bad file throws before any list is assigned. CSG keeps "@1" although its own block there was
// whole, VIS stays empty and RAD keeps "@5". No box is shown: the format error leaves as an
// exception.
TEST_F(ToolsetLoadTest, BrokenBlockLeavesEveryToolListAsItWas) {
  WriteDvn("good",
           {"[CSG]", "@1", "[END_CSG]", "[BSP]", "@2", "[END_BSP]", "[RAD]", "@5", "[END_RAD]"});
  ASSERT_TRUE(win->LoadToolsetDescription(Path("good")));
  // CSG is whole, BSP has no end line: nothing may be taken from either.
  WriteDvn("bad", {"Formatver=1.1", "[CSG]", "@3", "[END_CSG]", "[BSP]", "@4", "[RAD]", "@6",
                   "[END_RAD]"});
  EXPECT_THROW(win->LoadToolsetDescription(Path("bad")), EToolsetFormatError);
  EXPECT_EQ(ToolLines(1), (std::vector<std::string>{"@1"}));
  EXPECT_EQ(ToolLines(2), (std::vector<std::string>{"@2"}));
  EXPECT_EQ(ToolLines(3), (std::vector<std::string>{}));
  EXPECT_EQ(ToolLines(5), (std::vector<std::string>{"@5"}));
  EXPECT_TRUE(env.Dialogs.Shown().empty());
}

// In the second case a lowercase key inside a block comes first and wins, so the key is matched
// whatever its case and wherever it stands. The third case sets an empty version instead of
// keeping the previous "2.0".
TEST_F(ToolsetLoadTest, FormatVersionIsTheFirstFormatverLineAnywhere) {
  struct Case {
    std::vector<std::string> lines;
    const char* version;
  };
  const Case cases[] = {
      {{"[DROVAN PARAM CONFIGURATION]", "Formatver=0.996", "[CSG]", "@1", "[END_CSG]"}, "0.996"},
      {{"[CSG]", "formatver=2.0", "[END_CSG]", "[DROVAN PARAM CONFIGURATION]", "Formatver=0.996"},
       "2.0"},
      {{"[CSG]", "@1", "[END_CSG]"}, ""},
  };
  for (const Case& c : cases) {
    WriteDvn("t", c.lines);
    ASSERT_TRUE(win->LoadToolsetDescription(Path("t")));
    EXPECT_EQ(DescriptionFormatVer, c.version);
  }
  // A whole file with the load's own reading of lines: the last one unended.
  prog.Write("Drovans/u.dvn", "[VIS]\r\n@4\r\n[END_VIS]");
  ASSERT_TRUE(win->LoadToolsetDescription(Path("u")));
  EXPECT_EQ(ToolLines(3), (std::vector<std::string>{"@4"}));
}

// QTOOLS is restored from the built-in copy, which gives known info. The memo is first given other
// text with the caret at 5, to show that ShowToolsetInfo replaces the text, moves the caret to 0
// with nothing selected and makes the memo read-only.
TEST_F(ToolsetLoadTest, ToolsetInfoShowsEightLabelledLinesWithTheCaretAtTheStart) {
  env.Dialogs.Answer(IDYES);
  ASSERT_TRUE(win->LoadToolsetDescription(Path("QTOOLS")));
  win->DrovanInfo->SetText("old\r\ntext");
  win->DrovanInfo->SetSelStart(5);
  win->ShowToolsetInfo();
  const std::vector<std::string> want = {
      "Название утилит: QTOOLS"_cp,
      "Версия: 3.4"_cp,
      "Описание: Стандартные утилиты компиляции редакторов карт Worldcraft и Hammer"_cp,
      "Дата выпуска: 25-05-2000"_cp,
      "Автор: Valve, LLC"_cp,
      "Контакт с автором:  "_cp,
      "Официальный сайт:  "_cp,
      "Ссылка для скачки:  "_cp,
  };
  EXPECT_EQ(win->DrovanInfo->Lines().Lines(), want);
  EXPECT_EQ(win->DrovanInfo->SelStart(), 0);
  EXPECT_EQ(win->DrovanInfo->SelLength(), 0);
  EXPECT_TRUE(win->DrovanInfo->ReadOnly());

  // Missing keys give the bare labels.
  WriteDvn("bare", {"[INFO]", "Version=9", "[END_INFO]"});
  // [INFO] holds only Version here, so every other line is its label and ": " with nothing after
  // it, and there are still eight lines.
  ASSERT_TRUE(win->LoadToolsetDescription(Path("bare")));
  win->ShowToolsetInfo();
  ASSERT_EQ(win->DrovanInfo->Lines().Count(), 8);
  EXPECT_EQ(win->DrovanInfo->Lines()[0], "Название утилит: "_cp);
  EXPECT_EQ(win->DrovanInfo->Lines()[1], "Версия: 9"_cp);
}

}  // namespace
