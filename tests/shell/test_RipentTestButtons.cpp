// The RIPENT page's developer buttons: the batch import on "battest2.bat"
// in the current folder, and the map name written to the message window.
#include <gtest/gtest.h>

#include <filesystem>

#include "BatImportFixture.h"
#include "platform/os/Paths.h"

namespace {

// The batch import fixture with the program folder made the current folder, which is where Button2
// looks for "battest2.bat".
class RipentTestButtonsTest : public BatImportTest {
 protected:
  RipentTestButtonsTest() {
    Select("KVRT 2.5.3-1.7");
    SetCurrentDir(ProgramDir);
    original = batTemplate.Lines();
  }
  // The program folder goes with the test: the current folder must not.
  ~RipentTestButtonsTest() override {
    // The current folder is moved to the temp folder so that the program folder can go when the
    // test ends.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
  }
  bool Converted() const { return std::filesystem::exists(prog.Path() / "frombat.qxp"); }

  std::vector<std::string> original;
};

TEST_F(RipentTestButtonsTest, NoFileOrAnEmptyOneLeavesTheTemplateAndWritesNothing) {
  env.Dialogs.Answer(IDOK);
  // With no file there is one error box, and its text names "battest2.bat".
  win->Button2Click(win->Button2);
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_NE(env.Dialogs.Shown()[0].Text.find("battest2.bat"), std::string::npos);

  prog.Write("battest2.bat", "");
  env.Dialogs.Answer(IDOK);
  // An empty file gives a second, separate error box.
  win->Button2Click(win->Button2);
  ASSERT_EQ(env.Dialogs.Shown().size(), 2u);
  EXPECT_EQ(env.Dialogs.Shown()[1].Text, "File not read!");
  EXPECT_EQ(env.Dialogs.Shown()[1].Flags, MB_OK | MB_ICONERROR);

  EXPECT_EQ(batTemplate.Lines(), original);
  EXPECT_FALSE(Converted());
}

TEST_F(RipentTestButtonsTest, ConvertsTheFileAndTakesItsLinesAsTheTemplateInStageOrder) {
  // hlbsp comes before hlcsg here, which is what brings the wrong-order report and then the report
  // that the order was put right.
  prog.Write("battest2.bat",
             "SET MAPNAME=\"C:\\maps\\de_x\"\r\necho start\r\nhlbsp.exe %mapname%\r\nhlcsg.exe "
             "%mapname%\r\n");
  win->Button2Click(win->Button2);
  EXPECT_TRUE(env.Dialogs.Shown().empty());
  const std::string preset = prog.Read("frombat.qxp");
  // rfind with position 0 only matches at the start, so this checks the preset's first three
  // lines.
  EXPECT_EQ(preset.rfind("QXP\r\nFormatver=0.996\r\nFormattype=FULL_PST\r\n", 0), 0u);
  EXPECT_EQ(batTemplate.Lines(), linesWin->BatLines->Items().Lines());
  // The template gains one line: "echo start", placed first.
  EXPECT_EQ(batTemplate.Count(), original.size() + 1);
  EXPECT_EQ(batTemplate.IndexOf("echo start"), 0);
  std::vector<std::string> reports;
  for (const TRecordedMessage& m : env.Messages.Lines)
    if (m.Text.find("battest2.bat\".") != std::string::npos ||
        m.Text.find("исправлен!"_cp) != std::string::npos)
      reports.push_back(m.Text);
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "Неверный порядок запуска компиляторов в файле \"battest2.bat\"."_cp,
                         "Порядок запуска компиляторов в файле \"battest2.bat\" исправлен!"_cp}));
}

TEST_F(RipentTestButtonsTest, MapNameButtonWritesThePathWithoutItsExtension) {
  win->FMAPpath->SetText("C:\\maps\\de_x.map");
  win->Button3Click(win->Button3);
  ASSERT_FALSE(env.Messages.Lines.empty());
  EXPECT_EQ(env.Messages.Lines.back().Text, "C:\\maps\\de_x");
  // The path is written as a plain message line, not shown in a popup.
  EXPECT_FALSE(env.Messages.Lines.back().Popup);
}

}  // namespace
