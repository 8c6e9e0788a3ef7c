/*
 * Tests the four-paragraph attribute file (background, text, error, warning) that sets the message
 * window's colours and fonts. It is created with defaults when missing, read back in another
 * window, and read as the platform's rich-text control writes it. Damaged or unreadable files lead
 * to the defaults and a warning line while the file is left as it was. The font and colour buttons
 * edit one paragraph, restyle the existing lines of that kind and save the file. kNames and
 * DefaultFormat give the expected paragraph texts and formats, while AttributeFormat(k) reads the
 * window's current format for paragraph k.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MesWinFixture.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Rtf.h"
#include "platform/vcl/UserInput.h"

namespace {

// Paragraph texts in file order. The index is the paragraph number, which the font buttons use as
// their tags.
const char* const kNames[4] = {"Background", "Text", "Error", "Warning"};

// The four lines' defaults: Arial, 8 points, Russian, no style, navy, yellow,
// red and fuchsia.
TCharFormat DefaultFormat(int line) {
  // Entry 0 is the list's background colour; entries 1 to 3 are the text, error and warning
  // colours.
  const TColor colours[4] = {RgbColor(0, 0, 128), RgbColor(255, 255, 0), RgbColor(255, 0, 0),
                             RgbColor(255, 0, 255)};
  TCharFormat f;
  f.FontName = "Arial";
  f.Size = 8;
  f.Bold = f.Italic = f.Underline = f.StrikeOut = false;
  f.Color = colours[line];
  f.Charset = RUSSIAN_CHARSET;
  f.Pitch = DEFAULT_PITCH;
  return f;
}

// What the platform's rich-text control writes for the four lines: its own
// font and colour tables, one paragraph each, a trailing line break.
const std::string kControlFile =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset204 "
    "Arial;}{\\f1\\fmodern\\fprq1\\fcharset204 Courier New;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red192\\green192\\blue192;\\red0\\green128\\blue0;"
    "\\red255\\green128\\blue0;}\r\n"
    "\\viewkind4\\uc1\\pard\\cf1\\f0\\fs16 Background\\par\r\n"
    "\\cf2\\f1\\fs20 Text\\par\r\n"
    "\\cf3\\b\\fs24 Error\\par\r\n"
    "\\cf4\\b0\\i\\ul Warning\\par\r\n"
    "\\cf0\\i0\\ulnone\\par\r\n"
    "}\r\n";

class AttributesTest : public MesWinTest {
 protected:
  std::string AttrFile() const { return File("mwattrib.rtf"); }
  std::vector<TCharFormat> Formats() const {
    std::vector<TCharFormat> out;
    // Formats reads the window's current format for each of the four paragraphs, in order.
    for (int k = 0; k < 4; ++k) out.push_back(Win->AttributeFormat(k));
    return out;
  }
  static std::vector<TCharFormat> Defaults() {
    std::vector<TCharFormat> out;
    for (int k = 0; k < 4; ++k) out.push_back(DefaultFormat(k));
    return out;
  }
};

TEST_F(AttributesTest, DefaultsAreYellowOnNavyWithRedErrorsAndFuchsiaWarnings) {
  const TColor colours[4] = {RgbColor(0, 0, 128), RgbColor(255, 255, 0), RgbColor(255, 0, 0),
                             RgbColor(255, 0, 255)};
  for (int k = 0; k < 4; ++k) {
    const TCharFormat f = DefaultAttributeFormat(k);
    EXPECT_EQ(f.Color, colours[k]) << k;
    EXPECT_EQ(f.FontName, "Arial");
    EXPECT_EQ(f.Size, 8);
    EXPECT_EQ(f.Charset, RUSSIAN_CHARSET);
    EXPECT_FALSE(f.Bold || f.Italic || f.Underline || f.StrikeOut);
    EXPECT_EQ(f, DefaultFormat(k)) << k;
  }
}

TEST_F(AttributesTest, MissingFileIsCreatedWithTheDefaultsAndReported) {
  // IDOK answers the notice about the missing file.
  Env.Dialogs.Answer(IDOK);
  Win->LoadTextAttributes(AttrFile());

  ASSERT_EQ(Env.Dialogs.Shown().size(), 1u);
  const TShownBox& box = Env.Dialogs.Shown()[0];
  EXPECT_EQ(box.Text,
            "Файл палитры цветов окна сообщений не найден, он будет создан автоматически!"_cp);
  EXPECT_EQ(box.Caption, "KVRT SHELL Professional");
  EXPECT_EQ(box.Flags, MB_OK | MB_ICONWARNING);

  // The missing file is reported as one error line, and its creation as one text line.
  ASSERT_EQ(Win->MessageList->Lines().Count(), 2);
  EXPECT_EQ(Line(0), "Ошибка: Файл \"mwattrib.rtf\" палитры цветов окна сообщений не найден!"_cp);
  EXPECT_EQ(Line(1), "Файл \"mwattrib.rtf\" палитры цветов окна сообщений создан"_cp);
  EXPECT_EQ(ErrorCount, 1);

  const TRtfDocument doc = ReadRtf(Temp.Read("mwattrib.rtf"));
  ASSERT_EQ(doc.Paragraphs.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(doc.Paragraphs[static_cast<std::size_t>(k)].Text(), kNames[k]);
    EXPECT_EQ(doc.Paragraphs[static_cast<std::size_t>(k)].Format, DefaultFormat(k)) << k;
  }
  EXPECT_EQ(Formats(), Defaults());
}

TEST_F(AttributesTest, FileWrittenByTheWindowReadsBackInAnotherWindow) {
  Env.Dialogs.Answer(IDOK);
  Win->LoadTextAttributes(AttrFile());
  TCharFormat bold;
  bold.FontName = "Courier New";
  bold.Size = 12;
  bold.Bold = true;
  bold.StrikeOut = true;
  bold.Color = RgbColor(10, 200, 30);
  bold.Charset = RUSSIAN_CHARSET;
  bold.Pitch = FIXED_PITCH;
  Env.Dialogs.AnswerFont(bold);
  // Both the error font and the background colour are saved to the file as they change, which is
  // what the new window below reads.
  TUserInput::Click(Win->SetErrorFont);
  Env.Dialogs.AnswerColor(RgbColor(0, 64, 0));
  TUserInput::Click(Win->SetBKcolor);
  const std::vector<TCharFormat> before = Formats();

  delete Win;
  Win = MakeWindow();
  Win->LoadTextAttributes(AttrFile());

  EXPECT_EQ(Formats(), before);
  EXPECT_EQ(Win->AttributeFormat(2), bold);
  EXPECT_EQ(Win->AttributeFormat(0).Color, RgbColor(0, 64, 0));
  // TextAttributes holds the four paragraph names, one per line.
  EXPECT_EQ(Win->TextAttributes->Lines().Text(), "Background\r\nText\r\nError\r\nWarning\r\n");
  EXPECT_EQ(Win->MessageList->Lines().Count(), 0);  // nothing to report
}

TEST_F(AttributesTest, ReadsTheFileAsThePlatformsRichTextControlWritesIt) {
  Temp.Write("mwattrib.rtf", kControlFile);
  Win->LoadTextAttributes(AttrFile());

  // A valid file adds no lines. Its own tables apply: colour-table entry 0 is empty, so \cf1 is
  // black, and \fs counts half-points, so \fs20 gives 10 points and \fs24 gives 12.
  EXPECT_EQ(Win->MessageList->Lines().Count(), 0);
  EXPECT_EQ(Win->AttributeFormat(0).Color, RgbColor(0, 0, 0));
  const TCharFormat text = Win->AttributeFormat(1);
  EXPECT_EQ(text.FontName, "Courier New");
  EXPECT_EQ(text.Size, 10);
  EXPECT_EQ(text.Pitch, FIXED_PITCH);
  EXPECT_EQ(text.Color, RgbColor(192, 192, 192));
  const TCharFormat error = Win->AttributeFormat(2);
  EXPECT_TRUE(error.Bold);
  EXPECT_EQ(error.Size, 12);
  EXPECT_EQ(error.Color, RgbColor(0, 128, 0));
  const TCharFormat warning = Win->AttributeFormat(3);
  EXPECT_FALSE(warning.Bold);
  EXPECT_TRUE(warning.Italic);
  EXPECT_TRUE(warning.Underline);
  EXPECT_EQ(warning.Color, RgbColor(255, 128, 0));

  // The lines take their kinds' fonts, and the background its colour.
  AddWarningMessage("w", false);
  // A new warning line takes the loaded warning format.
  EXPECT_EQ(Win->MessageList->ParagraphFormat(0), warning);
  Win->Show();
  // Messages are processed after showing the window, so it applies the background colour read from
  // paragraph 0.
  Application->ProcessMessages();
  EXPECT_EQ(Win->MessageList->Color(), RgbColor(0, 0, 0));
}

TEST_F(AttributesTest, DamagedFileFallsBackToTheDefaultsWithAWarningAndIsKept) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one rule: three or five paragraphs instead of four, no rich text, unbalanced
  // braces, an empty file, more than the size limit, groups nested past the depth limit, or a font
  // size out of range. Each one must fall back to the defaults.
  TRtfDocument three;
  for (int k = 0; k < 3; ++k) three.AddParagraph(kNames[k], DefaultFormat(k));
  TRtfDocument five;
  for (int k = 0; k < 5; ++k) five.AddParagraph("line", DefaultFormat(1));
  // Four good lines, but the last one long enough to pass the size limit.
  TRtfDocument large;
  for (int k = 0; k < 4; ++k) large.AddParagraph(kNames[k], DefaultFormat(k));
  // Appending kRtfMaxDocumentSize spaces makes the written file exceed the limit whatever else it
  // holds.
  large.Paragraphs[3].Runs[0].Text.append(kRtfMaxDocumentSize, ' ');
  const Case cases[] = {
      {"three lines", WriteRtf(three)},
      {"five lines", WriteRtf(five)},
      {"not rich text", "Background\r\nText\r\nError\r\nWarning\r\n"},
      {"unbalanced braces", "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}} Background\\par Text\\par"},
      {"empty", ""},
      {"over 1 MB", WriteRtf(large)},
      {"nested too deeply", "{\\rtf1\\ansi " + std::string(kRtfMaxGroupDepth, '{') +
                                "Background\\par Text\\par Error\\par Warning\\par" +
                                std::string(kRtfMaxGroupDepth + 1, '}')},
      {"font size no control can show",
       "{\\rtf1\\ansi\\fs2147483647 Background\\par Text\\par Error\\par Warning\\par}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is cleared before each case, so the warning is the only line.
    Win->ClearMessages();
    Temp.Write("mwattrib.rtf", c.bytes);
    Win->LoadTextAttributes(AttrFile());
    EXPECT_EQ(Formats(), Defaults());
    EXPECT_EQ(Win->TextAttributes->Lines().Count(), 4);
    ASSERT_EQ(Win->MessageList->Lines().Count(), 1);
    EXPECT_EQ(Line(0),
              "Предупреждение: Файл \"mwattrib.rtf\" палитры цветов окна сообщений поврежден, "
              "используются цвета по умолчанию"_cp);
    // The damaged file is neither rewritten nor removed.
    EXPECT_EQ(Temp.Read("mwattrib.rtf"), c.bytes);
  }
}

TEST_F(AttributesTest, UnreadableFileFallsBackToTheDefaultsAndIsKept) {
  namespace fs = std::filesystem;
  const fs::path path = Temp.Path() / "mwattrib.rtf";
  Temp.Write("mwattrib.rtf", kControlFile);
  // If the file can still be opened despite no permissions, it is replaced by a link to
  // /proc/self/mem, which opens but whose reads fail. The test is skipped if no such link can be
  // made.
  fs::permissions(path, fs::perms::none);
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    // Permissions do not stop this user: a file whose reading fails does.
    std::fclose(f);
    fs::remove(path);
    std::error_code ec;
    fs::create_symlink("/proc/self/mem", path, ec);
    if (ec) GTEST_SKIP() << "no way to make an unreadable file here";
  }
  Win->LoadTextAttributes(AttrFile());
  EXPECT_EQ(Formats(), Defaults());
  ASSERT_EQ(Win->MessageList->Lines().Count(), 1);
  EXPECT_EQ(
      Line(0),
      "Предупреждение: Файл \"mwattrib.rtf\" палитры цветов окна сообщений не удалось прочитать, "
      "используются цвета по умолчанию"_cp);
  // Left for the user to look at.
  EXPECT_TRUE(fs::exists(fs::symlink_status(path)));
}

TEST_F(AttributesTest, FontChangeIsSavedAndRecoloursOnlyThatKindsLines) {
  Env.Dialogs.Answer(IDOK);
  Win->LoadTextAttributes(AttrFile());
  Win->ClearMessages();
  AddTextMessage("t", false);
  AddErrorMessage("e1\r\ne2", false);
  AddWarningMessage("w", false);
  // The chosen format differs from the default error format in colour, italics and size.
  TCharFormat chosen = DefaultFormat(2);
  chosen.Color = RgbColor(0, 255, 255);
  chosen.Italic = true;
  chosen.Size = 14;

  Env.Dialogs.AnswerFont(chosen);
  TUserInput::Click(Win->SetErrorFont);

  // The dialog opened on the error font.
  ASSERT_EQ(Env.Dialogs.Shown().size(), 2u);
  // Index 1, because the first box shown was the missing-file notice.
  EXPECT_EQ(Env.Dialogs.Shown()[1].Font, DefaultFormat(2));
  EXPECT_EQ(Win->MessageList->ParagraphFormat(0), DefaultFormat(1));
  EXPECT_EQ(Win->MessageList->ParagraphFormat(1), chosen);
  EXPECT_EQ(Win->MessageList->ParagraphFormat(2), chosen);
  EXPECT_EQ(Win->MessageList->ParagraphFormat(3), DefaultFormat(3));
  // After restyling, the caret is back at the start of the list.
  EXPECT_EQ(Win->MessageList->SelStart(), 0);
  // The new format is saved as paragraph 2 of the file.
  EXPECT_EQ(ReadRtf(Temp.Read("mwattrib.rtf")).Paragraphs[2].Format, chosen);

  // Added afterwards: the new font too.
  AddErrorMessage("e3", false);
  EXPECT_EQ(Win->MessageList->ParagraphFormat(4), chosen);
}

TEST_F(AttributesTest, EachFontButtonEditsTheLineOfItsTag) {
  Env.Dialogs.Answer(IDOK);
  Win->LoadTextAttributes(AttrFile());
  // Index 0 is null because the background has no font button; tags 1 to 3 match the paragraph
  // numbers.
  TButton* buttons[4] = {nullptr, Win->SetTextFont, Win->SetErrorFont, Win->SetWarningFont};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(buttons[k]->Tag(), k);
    TCharFormat f = DefaultFormat(k);
    // Each kind gets a distinct colour, so a format applied to the wrong paragraph would show.
    f.Color = RgbColor(k, k, k);
    Env.Dialogs.AnswerFont(f);
    TUserInput::Click(buttons[k]);
    EXPECT_EQ(Win->AttributeFormat(k), f);
  }
  EXPECT_EQ(Win->AttributeFormat(0), DefaultFormat(0));
}

TEST_F(AttributesTest, CancelledDialogsChangeNothing) {
  Env.Dialogs.Answer(IDOK);
  Win->LoadTextAttributes(AttrFile());
  const std::string file = Temp.Read("mwattrib.rtf");
  AddErrorMessage("e", false);
  // Cancelling either dialog leaves the formats, the file bytes and the last error line's format
  // as they were.
  Env.Dialogs.Cancel(TDialogKind::Font);
  TUserInput::Click(Win->SetErrorFont);
  Env.Dialogs.Cancel(TDialogKind::Color);
  TUserInput::Click(Win->SetBKcolor);
  EXPECT_EQ(Formats(), Defaults());
  EXPECT_EQ(Temp.Read("mwattrib.rtf"), file);
  EXPECT_EQ(Win->MessageList->ParagraphFormat(Win->MessageList->Lines().Count() - 1),
            DefaultFormat(2));
}

TEST_F(AttributesTest, BackgroundColourGoesToLineZeroTheListAndTheFile) {
  Env.Dialogs.Answer(IDOK);
  Win->LoadTextAttributes(AttrFile());
  Env.Dialogs.AnswerColor(RgbColor(40, 0, 40));
  TUserInput::Click(Win->SetBKcolor);

  // The colour dialog opens on paragraph 0's current colour, the default navy.
  EXPECT_EQ(Env.Dialogs.Shown().back().Color, RgbColor(0, 0, 128));  // opened on line 0
  EXPECT_EQ(Win->AttributeFormat(0).Color, RgbColor(40, 0, 40));
  EXPECT_EQ(Win->MessageList->Color(), RgbColor(40, 0, 40));
  const TRtfDocument doc = ReadRtf(Temp.Read("mwattrib.rtf"));
  ASSERT_EQ(doc.Paragraphs.size(), 4u);
  EXPECT_EQ(doc.Paragraphs[0].Format.Color, RgbColor(40, 0, 40));
  EXPECT_EQ(doc.Paragraphs[1].Format, DefaultFormat(1));
}

TEST_F(AttributesTest, LinesBeforeTheAttributesAreLoadedUseTheDefaults) {
  // With the attribute control emptied, a new line takes the default format of its kind.
  Win->TextAttributes->Lines().Clear();
  AddWarningMessage("early", false);
  EXPECT_EQ(Win->MessageList->ParagraphFormat(0), DefaultFormat(3));
}

}  // namespace
