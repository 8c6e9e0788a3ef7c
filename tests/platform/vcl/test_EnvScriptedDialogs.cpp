/*
 * Tests a dialog service that answers boxes from a script instead of a user. Single script lines
 * are parsed into replies or refused with a message, and each shown box is written as one
 * tab-separated log line. Installing a script file replaces the service that Dialogs() returns.
 * Each dialog call then takes the next answer in order and appends a line to a log beside the
 * script. The fixture removes the service afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/EnvScriptedDialogs.h"
#include "support/TestSupport.h"

namespace {

// No drive links: native paths map under Z:.
class EnvScriptedDialogs : public ::testing::Test {
 protected:
  void SetUp() override { SetProgramFolderNative(programFolder_.Native()); }
  void TearDown() override {
    SetProgramFolderNative({});
    // Dropping the service keeps one test's scripted answers from reaching boxes in the next test.
    SetDialogService(nullptr);
  }
  TTempDir programFolder_;
};

// A refusal fails the test, but the reply is still returned, so the field checks that follow also
// run and report.
TDialogReply Parsed(const std::string& line) {
  TDialogReply r;
  std::string error;
  EXPECT_TRUE(ParseDialogScriptLine(line, r, error)) << line << ": " << error;
  return r;
}

}  // namespace

TEST_F(EnvScriptedDialogs, ScriptLines) {
  // Expected fields for each accepted line. The button is compared only for message boxes, and the
  // filter index is 1 when none is given. "box 6" and "box no" show that a number or a word names
  // the button. /tmp/a.wad becomes Z:\tmp\a.wad. A folder loses its trailing separator except at
  // the root, Z:\. Input text keeps its trailing space.
  struct Case {
    const char* line;
    TDialogKind kind;
    int button;
    bool confirmed;
    std::vector<std::string> files;
    int filterIndex;
    std::string text;
  } cases[] = {
      {"box 6", TDialogKind::MessageBox, IDYES, true, {}, 1, ""},
      {"box no", TDialogKind::MessageBox, IDNO, true, {}, 1, ""},
      {"box cancel", TDialogKind::MessageBox, IDCANCEL, true, {}, 1, ""},
      {"open C:\\maps\\de x.map", TDialogKind::Open, IDOK, true, {"C:\\maps\\de x.map"}, 1, ""},
      {"open:2 /tmp/a.wad|Z:\\b.wad",
       TDialogKind::Open,
       IDOK,
       true,
       {"Z:\\tmp\\a.wad", "Z:\\b.wad"},
       2,
       ""},
      {"save:2 /tmp/Карта.bat", TDialogKind::Save, IDOK, true, {"Z:\\tmp\\Карта.bat"_cp}, 2, ""},
      {"folder /home/me/maps/", TDialogKind::Folder, IDOK, true, {}, 1, "Z:\\home\\me\\maps"},
      {"folder /", TDialogKind::Folder, IDOK, true, {}, 1, "Z:\\"},
      {"input Группа 1 ", TDialogKind::Input, IDOK, true, {}, 1, "Группа 1 "_cp},
      {"input", TDialogKind::Input, IDOK, true, {}, 1, ""},
      {"cancel open", TDialogKind::Open, IDCANCEL, false, {}, 1, ""},
      {"cancel input", TDialogKind::Input, IDCANCEL, false, {}, 1, ""},
  };
  for (const Case& c : cases) {
    const TDialogReply r = Parsed(c.line);
    EXPECT_EQ(r.Kind, c.kind) << c.line;
    EXPECT_EQ(r.Confirmed, c.confirmed) << c.line;
    if (c.kind == TDialogKind::MessageBox) {
      EXPECT_EQ(r.Button, c.button) << c.line;
    }
    EXPECT_EQ(r.Files, c.files) << c.line;
    EXPECT_EQ(r.FilterIndex, c.filterIndex) << c.line;
    EXPECT_EQ(r.Text, c.text) << c.line;
  }

  // A font line is name;size;styles;r,g,b;charset;pitch, and FontSpecText writes the six fields
  // back in that order. With only four fields, as in the next parse, the charset falls back to
  // RUSSIAN_CHARSET.
  const TDialogReply font = Parsed("font Courier New;10;bold,strikeout;255,0,128;0;1");
  EXPECT_EQ(font.Kind, TDialogKind::Font);
  EXPECT_EQ(font.Font.FontName, "Courier New");
  EXPECT_EQ(font.Font.Size, 10);
  EXPECT_TRUE(font.Font.Bold && font.Font.StrikeOut);
  EXPECT_FALSE(font.Font.Italic || font.Font.Underline);
  EXPECT_EQ(font.Font.Color, RgbColor(255, 0, 128));
  EXPECT_EQ(font.Font.Charset, ANSI_CHARSET);
  EXPECT_EQ(font.Font.Pitch, FIXED_PITCH);
  const TDialogReply shortFont = Parsed("font Arial;8;;0,0,0");
  EXPECT_EQ(shortFont.Font.Charset, RUSSIAN_CHARSET);
  EXPECT_EQ(FontSpecText(font.Font), "Courier New;10;bold,strikeout;255,0,128;0;1");

  const TDialogReply color = Parsed("color 0,0,128");
  EXPECT_EQ(color.Kind, TDialogKind::Color);
  EXPECT_EQ(color.Color, clNavy);
}

TEST_F(EnvScriptedDialogs, BadScriptLinesAreRefused) {
  // Each line breaks one rule. A box needs a known button, and a file dialog needs a path. A
  // filter index must be a positive number and appears only on open or save, and save takes one
  // file. Empty items between | are refused, and folder needs a path. Cancel needs a kind other
  // than box. A font needs a name, a numeric size, known styles and a colour, and a colour needs
  // three components up to 255. Characters outside code page 1251 are refused.
  const char* lines[] = {
      "box",
      "box maybe",
      "yes",
      "open",
      "open:0 C:\\a",
      "open:x C:\\a",
      "folder:2 C:\\a",
      "save C:\\a|C:\\b",
      "open C:\\a||C:\\b",
      "folder",
      "cancel",
      "cancel box",
      "cancel it",
      "font Arial;8",
      "font Arial;x;;0,0,0",
      "font Arial;8;heavy;0,0,0",
      "font ;8;;0,0,0",
      "color 1,2",
      "color 256,0,0",
      "input 日本",
      "open /tmp/日本.map",
  };
  for (const char* line : lines) {
    TDialogReply r;
    std::string error;
    EXPECT_FALSE(ParseDialogScriptLine(line, r, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

// The fields are kind, caption, text, details and answer, joined by tabs. Inside a field, CR LF
// becomes ¶ and a tab becomes a space, so each box stays on one line. The flags MB_OK |
// MB_ICONERROR are 0 | 16, and IDOK is 1. A box the script did not expect gets a leading !.
TEST_F(EnvScriptedDialogs, LogLines) {
  TShownBox box;
  box.Caption = "KVRT SHELL Professional";
  box.Text = "Ошибка:\r\nфайл\tне найден"_cp;
  box.Flags = MB_OK | MB_ICONERROR;
  box.Answer = IDOK;
  EXPECT_EQ(DialogLogLine(box), "box\tKVRT SHELL Professional\tОшибка:¶файл не найден\t16\t1");
  box.Expected = false;
  EXPECT_EQ(DialogLogLine(box), "!box\tKVRT SHELL Professional\tОшибка:¶файл не найден\t16\t1");

  // File dialog details are the starting filter index, the initial folder and the file name. A
  // confirmed reply logs ok, its filter index and the files joined by |; a cancelled one logs only
  // cancel.
  TShownBox open;
  open.Kind = TDialogKind::Open;
  open.Text = "Карты (*.map)|*.map"_cp;
  open.File.FilterIndex = 1;
  open.File.InitialDir = "C:\\maps\\";
  open.File.FileName = "de_x.map";
  open.Reply.Kind = TDialogKind::Open;
  open.Reply.Files = {"C:\\maps\\a.map", "C:\\maps\\b.map"};
  open.Reply.FilterIndex = 2;
  EXPECT_EQ(
      DialogLogLine(open),
      "open\t\tКарты (*.map)|*.map\t1 C:\\maps\\|de_x.map\tok 2 C:\\maps\\a.map|C:\\maps\\b.map");
  open.Reply.Confirmed = false;
  EXPECT_EQ(DialogLogLine(open), "open\t\tКарты (*.map)|*.map\t1 C:\\maps\\|de_x.map\tcancel");

  TShownBox input;
  input.Kind = TDialogKind::Input;
  input.Caption = "Cap";
  input.Text = "Введите название группы"_cp;
  input.Default = "old";
  input.Reply.Kind = TDialogKind::Input;
  input.Reply.Text = "новая"_cp;
  EXPECT_EQ(DialogLogLine(input), "input\tCap\tВведите название группы\told\tok новая");

  TShownBox color;
  color.Kind = TDialogKind::Color;
  color.Color = clNavy;
  color.Reply.Kind = TDialogKind::Color;
  color.Reply.Color = RgbColor(255, 255, 0);
  EXPECT_EQ(DialogLogLine(color), "color\t\t\t0,0,128\tok 255,255,0");
}

TEST_F(EnvScriptedDialogs, AProgramAnswersFromItsScriptAndLogsEveryBox) {
  TTempDir dir;
  dir.Write("answers.txt",
            "# answers of one run\r\n"
            "box yes\r\n"
            "\r\n"
            "open:2 C:\\maps\\a.bat\r\n"
            "folder C:\\wads\\\r\n"
            "font Arial;12;italic;0,128,0\r\n"
            "cancel color\r\n"
            "input Группа\r\n");
  std::string error;
  ASSERT_TRUE(InstallScriptedDialogsFromFile(dir.Native("answers.txt"), error)) << error;

  // MB_YESNOCANCEL | MB_ICONQUESTION is 3 | 32 = 35, and IDYES is 6: the numbers in the first log
  // line.
  EXPECT_EQ(Dialogs().MessageBox("Сохранить?"_cp, "KVRT", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
  TFileDialogOptions options;
  options.Filter = "A (*.qxp)|*.qxp|B (*.bat)|*.bat";
  TFileDialogResult result;
  // open:2 picks the second filter pair, B (*.bat). The log's "1 |" is the starting index with no
  // folder or file name set.
  ASSERT_TRUE(Dialogs().OpenDialog(options, result));
  EXPECT_EQ(result.Files, std::vector<std::string>{"C:\\maps\\a.bat"});
  EXPECT_EQ(result.FilterIndex, 2);
  std::string folder;
  ASSERT_TRUE(Dialogs().BrowseForFolder("Где?"_cp, folder));
  EXPECT_EQ(folder, "C:\\wads");
  TCharFormat font;
  // The default TCharFormat logs as Arial;8;;0,0,0;204;0. The reply sets size 12 and italic and
  // keeps charset 204 and pitch 0.
  ASSERT_TRUE(Dialogs().FontDialog(font));
  EXPECT_TRUE(font.Italic);
  EXPECT_EQ(font.Size, 12);
  TColor color = clNavy;
  EXPECT_FALSE(Dialogs().ColorDialog(color));
  EXPECT_EQ(InputBox("Cap", "Name", ""), "Группа"_cp);
  // Nothing left: the next box takes its default and is marked.
  EXPECT_EQ(Dialogs().MessageBox("Ещё?"_cp, "KVRT", MB_YESNO | MB_DEFBUTTON2), IDNO);

  // The log's path is the script's path plus .log. Its last line is the unscripted box: 260 is
  // MB_YESNO | MB_DEFBUTTON2 = 4 | 256, and the default second button answers IDNO, 7.
  std::istringstream log(dir.Read("answers.txt.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  const std::vector<std::string> expected = {
      "box\tKVRT\tСохранить?\t35\t6",
      "open\t\tA (*.qxp)|*.qxp|B (*.bat)|*.bat\t1 |\tok 2 C:\\maps\\a.bat",
      "folder\t\tГде?\t\tok C:\\wads",
      "font\t\t\tArial;8;;0,0,0;204;0\tok Arial;12;italic;0,128,0;204;0",
      "color\t\t\t0,0,128\tcancel",
      "input\tCap\tName\t\tok Группа",
      "!box\tKVRT\tЕщё?\t260\t7",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(EnvScriptedDialogs, ABadScriptNamesItsLine) {
  TTempDir dir;
  dir.Write("answers.txt", "box yes\nbox perhaps\n");
  std::string error;
  EXPECT_FALSE(InstallScriptedDialogsFromFile(dir.Native("answers.txt"), error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_NE(error.find("box perhaps"), std::string::npos) << error;
  EXPECT_FALSE(InstallScriptedDialogsFromFile(dir.Native("missing.txt"), error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

// A held box stays open, logged as it opens, until the program ends its
// event loops; it then answers as a box closed without a click.
TEST_F(EnvScriptedDialogs, AHeldBoxWaitsForTheProgramToEndItsLoops) {
  TTempDir dir;
  dir.Write("answers.txt", "box hold\nbox hold\n");
  std::string error;
  ASSERT_TRUE(InstallScriptedDialogsFromFile(dir.Native("answers.txt"), error)) << error;
  std::string logWhileOpen;
  // A zero-delay timer fires only once an event loop runs, here the held box's own loop. It reads
  // the log while the box is still open, then ends the loops.
  QTimer::singleShot(0, [&] {
    logWhileOpen = dir.Read("answers.txt.log");
    QCoreApplication::exit(0);
  });
  // MB_YESNO | MB_ICONERROR is 4 | 16 = 20. Closed without a click, this yes/no box answers IDNO.
  EXPECT_EQ(Dialogs().MessageBox("Создать?"_cp, "KVRT", MB_YESNO | MB_ICONERROR), IDNO);
  EXPECT_EQ(logWhileOpen, "hold\tKVRT\tСоздать?\t20\t\n");
  // The loops stay ended for the rest of the run: the next held box closes at once.
  EXPECT_EQ(Dialogs().MessageBox("Дальше?"_cp, "KVRT", MB_OKCANCEL), IDCANCEL);
  // Each held box logs hold with an empty answer as it opens, then box with its answer as it
  // closes. MB_OKCANCEL is 1 and IDCANCEL is 2.
  EXPECT_EQ(dir.Read("answers.txt.log"),
            "hold\tKVRT\tСоздать?\t20\t\nbox\tKVRT\tСоздать?\t20\t7\n"
            "hold\tKVRT\tДальше?\t1\t\nbox\tKVRT\tДальше?\t1\t2\n");
  // Only a new application loop lets later loops run again.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}
