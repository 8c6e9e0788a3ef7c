// The main window's batch-line routines on a check list: the import's
// order (normalise, mark, expand) with the item states moving with their
// lines, and the variable table left in TempList.
#include "ShellFixture.h"
#include "shell/batch/BatLineNormalize.h"

namespace {

class QXWinBatLinesTest : public ShellTest {
 protected:
  QXWinBatLinesTest() : form(nullptr, "Holder") { list = new TCheckListBox(&form, "BatLines"); }
  std::vector<std::string> Items() const { return list->Items().Lines(); }
  TForm form;
  TCheckListBox* list;
};

TEST_F(QXWinBatLinesTest, ImportOrderOnACheckList) {
  for (const char* line :
       {"@echo off", "", "SET MAPNAME = \"C:\\my maps\\de_x\"", "SET  T=2", "",
        "  \"C:\\Program Files\\tools\\hlcsg.exe\"   -threads %T%  \"%mapname%\"",
        "REM hlvis.exe   -full %MAPNAME%", "echo %T%"})
    list->Items().Add(line);
  win->NormalizeBatLines(list, true, false, true);
  win->ProtectQuotedSpaces(list, true);
  win->NormalizeBatLines(list, false, true, false);
  win->MarkCompilerLines(list);
  EXPECT_EQ(BatLineCounts[1], 1);
  EXPECT_EQ(BatLineCounts[3], 1);
  win->ExpandBatVariables(list, true);
  win->ProtectQuotedSpaces(list, false);

  EXPECT_EQ(Items(), (std::vector<std::string>{
                         "@echo off",
                         "SET T=2",
                         "\"C:\\Program Files\\tools\\hlcsg.exe\" -threads 2 \"C:\\my maps\\de_x\"",
                         "REM hlvis.exe -full \"C:\\my maps\\de_x\"",
                         // Lines that launch nothing are disabled and keep their references.
                         "echo %T%",
                     }));
  const bool launches[] = {false, false, true, true, false};
  for (int i = 0; i < list->Count(); ++i) {
    EXPECT_EQ(list->ItemEnabled(i), launches[i]) << i;
    EXPECT_EQ(list->Checked(i), launches[i]) << i;
  }
  EXPECT_EQ(win->TempList->Items().Lines(),
            (std::vector<std::string>{"MAPNAME=\"C:\\my\x01maps\\de_x\"", "T=2"}));
  EXPECT_FALSE(win->TempList->Visible());

  // The next expansion starts from an empty table.
  list->Items().Clear();
  win->ExpandBatVariables(list, false);
  EXPECT_EQ(win->TempList->Count(), 0);
}

TEST_F(QXWinBatLinesTest, RecognitionAndTrimming) {
  EXPECT_EQ(win->GetCompilerID("C:\\RADIANT\\hl.exe"), 6);
  EXPECT_EQ(win->GetCompilerID("hlbsp.exe"), 2);
  EXPECT_EQ(win->Bat_GetCompilerID("REM \"C:\\my tools\\netvis.exe\" -server"), 4);
  EXPECT_EQ(win->Bat_GetCompilerID("echo"), 0);
  EXPECT_EQ(win->TrimRightChar("ab  ", ' '), "ab");
  EXPECT_EQ(win->TrimRightChar("", ' '), "");
}

}  // namespace
