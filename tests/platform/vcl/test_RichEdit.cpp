/*
 * Tests TRichEdit through its line list, its selection and its per-paragraph formats, each test
 * building an edit on the VclTest fixture's form. Text and formats go in either through AddLine or
 * by placing the caret with SetSelStart, setting SetSelAttributes and then adding lines, and they
 * are read back through LinesOf, ParagraphFormat and SelAttributes. File tests write to and read
 * from the fixture's temporary directory, passing paths through ToWindowsPath before SaveToFile or
 * LoadFromFile. The last tests reach the QPlainTextEdit behind the edit through WidgetOf and only
 * check wrap mode and scrolling after the form is shown and pending events have run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "VclFixture.h"
#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/Rtf.h"
#include "platform/vcl/UserInput.h"

namespace {

// Sets only face, size and colour; every other TCharFormat field keeps its default-constructed
// value, so a comparison with a stored format also checks those defaults.
TCharFormat Font(TColor color, const char* face = "Arial", int size = 8) {
  TCharFormat f;
  f.FontName = face;
  f.Size = size;
  f.Color = color;
  return f;
}

class RichEditTest : public VclTest {
 protected:
  // Flattens the line list into a vector so that a test can compare all lines in one expectation.
  std::vector<std::string> LinesOf(const TRichEdit& e) const {
    return e.Lines().ToStringList().Lines();
  }
  // The four attribute lines, each in its own format.
  void AddAttributeLines(TRichEdit& e) {
    // Line starts follow from the lengths plus two for each break: "Background" at 0, "Text" at
    // 12, "Error" at 18, "Warning" at 25, and a total length of 34.
    e.AddLine("Background", Font(clNavy));
    e.AddLine("Text", Font(RgbColor(255, 255, 0), "Courier New", 10));
    e.AddLine("Error", Font(RgbColor(255, 0, 0)));
    TCharFormat warning = Font(RgbColor(255, 0, 255), "Times New Roman", 12);
    // The last line sets every style flag, the charset and the pitch, so between them the four
    // lines cover each field of the format.
    warning.Bold = warning.Italic = warning.Underline = warning.StrikeOut = true;
    warning.Charset = ANSI_CHARSET;
    warning.Pitch = VARIABLE_PITCH;
    e.AddLine("Warning", warning);
  }
  // Temporary directory for this fixture's files; tests write raw bytes with dir.Write and check
  // saved output with dir.Read.
  TTempDir dir;
};

}  // namespace

TEST_F(RichEditTest, LinesAddedAtTheEndTakeTheAttributesSetThere) {
  TRichEdit edit(form);
  TCounter changes;
  edit.OnChange = changes.Handler();
  EXPECT_EQ(edit.Lines().Count(), 0);
  EXPECT_EQ(edit.TextLength(), 0);

  // Moving the caret to the end first makes the attributes set next apply to the text that
  // Lines().Add appends there.
  edit.SetSelStart(edit.TextLength());
  edit.SetSelAttributes(Font(RgbColor(255, 0, 0)));
  // Add returns the index of the new line; the _cp literal holds one byte per letter, so this line
  // counts as 17 characters.
  EXPECT_EQ(edit.Lines().Add("Ошибка: нет файла"_cp), 0);
  edit.SetSelStart(edit.TextLength());
  edit.SetSelAttributes(Font(RgbColor(255, 255, 0)));
  // A string with an embedded CR LF becomes two lines, but Add still returns the index of the
  // first one, 1.
  EXPECT_EQ(edit.Lines().Add("first\r\nsecond"), 1);
  // Without new attributes the next line goes on in the last ones.
  edit.Lines().Add("third");

  EXPECT_EQ(LinesOf(edit),
            (std::vector<std::string>{"Ошибка: нет файла"_cp, "first", "second", "third"}));
  EXPECT_EQ(edit.ParagraphFormat(0), Font(RgbColor(255, 0, 0)));
  for (int i = 1; i < 4; ++i) EXPECT_EQ(edit.ParagraphFormat(i), Font(RgbColor(255, 255, 0))) << i;
  // Every line, the last one included, counts its characters plus 2 for its CR LF: 19 + 7 + 8 + 7
  // = 41.
  EXPECT_EQ(edit.TextLength(), (17 + 2) + (5 + 2) + (6 + 2) + (5 + 2));
  EXPECT_EQ(edit.Text(), "Ошибка: нет файла\r\nfirst\r\nsecond\r\nthird\r\n"_cp);
  // One change for each of the three Add calls: the two-line Add counts once, and moving the caret
  // or setting attributes counts for nothing.
  EXPECT_EQ(changes.Count, 3);
}

// Line k of the attribute lines starts at the sum of (length + 2) before it.
TEST_F(RichEditTest, PositionsCountALineBreakAsTwo) {
  TRichEdit edit(form);
  AddAttributeLines(edit);
  const char* texts[] = {"Background", "Text", "Error", "Warning"};
  int start = 0;
  for (int k = 0; k < 4; ++k) {
    edit.SetSelStart(start);
    EXPECT_EQ(edit.SelStart(), start);
    // At the first position of each line the selection reports that line's paragraph format.
    EXPECT_EQ(edit.SelAttributes(), edit.ParagraphFormat(k)) << k;
    start += static_cast<int>(std::string(texts[k]).size()) + 2;
  }
  EXPECT_EQ(edit.TextLength(), start);

  edit.SetSelStart(12);  // "Text" from its first character
  edit.SetSelLength(4);
  EXPECT_EQ(edit.SelStart(), 12);
  EXPECT_EQ(edit.SelLength(), 4);
  // Position 10 is the CR after "Background"; the break after "Text" takes positions 16 and 17, so
  // a length of 7 would end between its CR and LF.
  edit.SetSelStart(10);  // the line break after "Background" and "Text"
  edit.SetSelLength(7);  // ends inside the break after "Text"
  // The length drops to 6, so the selection ends at 16, before that break, and the CR LF pair is
  // never split.
  EXPECT_EQ(edit.SelLength(), 6);
}

TEST_F(RichEditTest, SelectingAWholeLineGivesItTheFormat) {
  TRichEdit edit(form);
  AddAttributeLines(edit);
  const TCharFormat before[] = {edit.ParagraphFormat(0), edit.ParagraphFormat(1),
                                edit.ParagraphFormat(2), edit.ParagraphFormat(3)};
  // 18 is 12 plus the length of "Text" (4) plus its break (2).
  edit.SetSelStart(12 + 6);  // "Error"
  edit.SetSelLength(5);
  const TCharFormat green = Font(RgbColor(0, 128, 0), "Verdana", 14);
  // A selection covering exactly one line's characters reformats only that paragraph; the lines
  // around it keep their earlier formats.
  edit.SetSelAttributes(green);
  EXPECT_EQ(edit.ParagraphFormat(2), green);
  EXPECT_EQ(edit.ParagraphFormat(1), before[1]);
  EXPECT_EQ(edit.ParagraphFormat(3), before[3]);

  // SetParagraphFormat sets a format by line index and leaves the text of every line unchanged.
  edit.SetParagraphFormat(0, green);
  EXPECT_EQ(edit.ParagraphFormat(0), green);
  EXPECT_EQ(edit.ParagraphFormat(1), before[1]);
  EXPECT_EQ(LinesOf(edit), (std::vector<std::string>{"Background", "Text", "Error", "Warning"}));
}

TEST_F(RichEditTest, AttributesSurviveSaveAndLoad) {
  TRichEdit edit(form);
  AddAttributeLines(edit);
  // An empty line with its own format checks that an empty paragraph keeps its format through the
  // file.
  edit.AddLine("", Font(RgbColor(1, 2, 3), "Arial", 20));
  // Braces, a backslash and a tab all have to be escaped in the RTF, and the Cyrillic text has to
  // come back as the same bytes.
  edit.AddLine("Предупреждение: {a\\b}\tтаб"_cp, Font(RgbColor(4, 5, 6)));
  // A line of two runs.
  edit.SetSelStart(0);
  // The first four characters of "Background" turn green while the rest stays navy, so that line
  // is saved as two runs.
  edit.SetSelLength(4);
  edit.SetSelAttributes(Font(RgbColor(0, 255, 0)));

  const std::string file = ToWindowsPath(dir.Native("mwattrib.rtf"));
  edit.Lines().SaveToFile(file);
  ASSERT_TRUE(LooksLikeRtf(dir.Read("mwattrib.rtf")));
  // Six paragraphs: the four attribute lines plus the two added above.
  EXPECT_EQ(ReadRtf(dir.Read("mwattrib.rtf")).Paragraphs.size(), 6u);

  TRichEdit loaded(form);
  // Content that exists before the load, which LoadFromFile has to replace completely.
  loaded.AddLine("replaced", Font(clBlack));
  loaded.Lines().LoadFromFile(file);
  EXPECT_EQ(LinesOf(loaded), LinesOf(edit));
  for (int i = 0; i < edit.Lines().Count(); ++i)
    EXPECT_EQ(loaded.ParagraphFormat(i), edit.ParagraphFormat(i)) << i;
  loaded.SetSelStart(5);
  EXPECT_EQ(loaded.SelAttributes(), Font(clNavy));  // the rest of "Background"
  loaded.SetSelStart(0);
  EXPECT_EQ(loaded.SelAttributes(), Font(RgbColor(0, 255, 0)));
}

// With plain text set, SaveToFile writes the CP1251 bytes of each line followed by CR LF, the
// empty line included, and no RTF.
TEST_F(RichEditTest, PlainTextIsCp1251WithCrLf) {
  TRichEdit edit(form);
  edit.AddLine("Ошибка: a"_cp, Font(RgbColor(255, 0, 0)));
  edit.AddLine("", Font(RgbColor(255, 0, 0)));
  edit.AddLine("b", Font(RgbColor(255, 0, 0)));
  edit.SetPlainText(true);
  const std::string file = ToWindowsPath(dir.Native("qx_messages.log"));
  edit.Lines().SaveToFile(file);
  EXPECT_EQ(dir.Read("qx_messages.log"), "Ошибка: a\r\n\r\nb\r\n"_cp);

  // CR LF, a bare LF and a final line without any break each end up as a line of their own.
  dir.Write("plain.txt", "one\r\nдва\nthree"_cp);
  edit.Lines().LoadFromFile(ToWindowsPath(dir.Native("plain.txt")));
  EXPECT_EQ(LinesOf(edit), (std::vector<std::string>{"one", "два"_cp, "three"}));
  // Lines loaded from plain text take the edit's default attributes.
  EXPECT_EQ(edit.ParagraphFormat(1), edit.DefaultAttributes());

  // Rich-text mode loads a file that is not RTF as plain text, as the
  // platform's control does.
  edit.SetPlainText(false);
  // Three lines again, which shows the non-RTF file was read as text and not refused.
  edit.Lines().LoadFromFile(ToWindowsPath(dir.Native("plain.txt")));
  EXPECT_EQ(edit.Lines().Count(), 3);
}

TEST_F(RichEditTest, AFileThatFailsToLoadLeavesTheTextAsItWas) {
  TRichEdit edit(form);
  AddAttributeLines(edit);
  struct Case {
    const char* file;
    const char* bytes;
  } cases[] = {
      {"broken.rtf", "{\\rtf1\\ansi {\\f0 Background\\par"},
      {"escape.rtf", "{\\rtf1\\ansi Background\\'4"},
      {"unicode.rtf", "{\\rtf1\\ansi \\u26085?}"},
  };
  for (const Case& c : cases) {
    dir.Write(c.file, c.bytes);
    EXPECT_THROW(edit.Lines().LoadFromFile(ToWindowsPath(dir.Native(c.file))), Exception) << c.file;
  }
  // A missing file raises EFOpenError, a more specific error than the parse failures above.
  EXPECT_THROW(edit.Lines().LoadFromFile(ToWindowsPath(dir.Native("missing.rtf"))), EFOpenError);
  // After all four failures the lines and the first line's format are the same as before any load
  // was attempted.
  EXPECT_EQ(LinesOf(edit), (std::vector<std::string>{"Background", "Text", "Error", "Warning"}));
  EXPECT_EQ(edit.ParagraphFormat(0), Font(clNavy));
}

TEST_F(RichEditTest, EditingLinesKeepsTheFormatsOfTheOthers) {
  TRichEdit edit(form);
  AddAttributeLines(edit);
  const TCharFormat text = edit.ParagraphFormat(1), error = edit.ParagraphFormat(2);
  // Put replaces a line's text but keeps that line's format.
  edit.Lines().Put(1, "Текст"_cp);
  EXPECT_EQ(edit.ParagraphFormat(1), text);
  edit.Lines().Delete(0);
  EXPECT_EQ(edit.ParagraphFormat(0), text);
  edit.Lines().Insert(1, "new");
  EXPECT_EQ(edit.ParagraphFormat(2), error);
  // After the Delete and the Insert the lines are "Текст", "new", "Error" and "Warning", so index
  // 3 removes "Warning".
  edit.Lines().Delete(3);  // the last line
  EXPECT_EQ(LinesOf(edit), (std::vector<std::string>{"Текст"_cp, "new", "Error"}));
  EXPECT_EQ(edit.Lines().Text(), "Текст\r\nnew\r\nError\r\n"_cp);
  // (5 + 2) + (3 + 2) + (5 + 2) = 19, the same total written as 7 + 5 + 7.
  EXPECT_EQ(edit.TextLength(), 7 + 5 + 7);

  // With three lines left, -1 and 3 (equal to Count) are both out of range for reading, deleting
  // and format lookup.
  for (int bad : {-1, 3}) {
    EXPECT_THROW(edit.Lines().Get(bad), EListError) << bad;
    EXPECT_THROW(edit.Lines().Delete(bad), EListError) << bad;
    EXPECT_THROW(edit.ParagraphFormat(bad), EListError) << bad;
  }
  edit.Lines().Clear();
  EXPECT_EQ(edit.Lines().Count(), 0);
  EXPECT_EQ(edit.TextLength(), 0);
}

TEST_F(RichEditTest, TypedTextThatCp1251CannotHoldIsRefused) {
  // Sets the application title so the caption of the error box can be checked against it.
  Application->SetTitle("KVRT SHELL Professional");
  TRichEdit edit(form);
  TCounter changes;
  edit.OnChange = changes.Handler();
  // TypeUtf8 feeds UTF-8 keystrokes to the edit; letters that exist in CP1251 are stored as CP1251
  // bytes.
  TUserInput::TypeUtf8(&edit, "Да");
  EXPECT_EQ(LinesOf(edit), std::vector<std::string>{"Да"_cp});
  EXPECT_GT(changes.Count, 0);

  // The answer for the error box is queued before the typing that raises it.
  env.Dialogs.Answer(IDOK);
  TUserInput::TypeUtf8(&edit, "中");
  // A character outside CP1251 brings exactly one error box, with the application title as caption
  // and OK and error-icon flags.
  ASSERT_EQ(env.Dialogs.Shown().size(), 1u);
  EXPECT_EQ(env.Dialogs.Shown()[0].Caption, "KVRT SHELL Professional");
  EXPECT_EQ(env.Dialogs.Shown()[0].Flags, MB_OK | MB_ICONERROR);
  EXPECT_EQ(edit.Lines().Text(),
            "");  // what was selected and typed over is gone, nothing else came
}

TEST_F(RichEditTest, AWrapModeSetOutOfSightHoldsForTheFirstTextAndWhenShown) {
  const auto modeOf = [](const TRichEdit& e) {
    // Reads the wrap mode straight from the QPlainTextEdit behind the edit.
    return static_cast<QPlainTextEdit*>(WidgetOf(&e))->lineWrapMode();
  };
  // Text arrives before the edit is ever shown.
  TRichEdit early(form, "early");
  // Wrapping is turned off before the widget has text or has ever been shown; the 400-character
  // line that follows must still not wrap.
  early.SetWordWrap(false);
  early.AddLine(std::string(400, 'x'), Font(clBlack));
  EXPECT_EQ(modeOf(early), QPlainTextEdit::NoWrap);
  // The edit is shown while still empty, then wrapping is turned back on.
  TRichEdit shown(form, "shown");
  shown.SetWordWrap(false);
  form->Show();
  // Processing events after Show lets show-time handling run before the check that the mode set
  // earlier still holds.
  QApplication::processEvents();
  EXPECT_EQ(modeOf(shown), QPlainTextEdit::NoWrap);
  // Once shown, turning wrapping back on takes effect at once as widget-width wrapping.
  shown.SetWordWrap(true);
  EXPECT_EQ(modeOf(shown), QPlainTextEdit::WidgetWidth);
}

// A long report ends in sight, and its first lines are still reached by
// scrolling back; a line too wide for the edit brings its horizontal bar
// without hiding the last line.
TEST_F(RichEditTest, ScrollingToTheEndShowsTheLastLineOfALongText) {
  // A 400 by 200 form, so that 20000 lines and a 600-character line both overflow the client area.
  form->SetBounds(0, 0, 400, 200);
  TRichEdit edit(form, "log");
  edit.SetWordWrap(false);
  edit.SetAlign(TAlign::alClient);
  form->Show();
  QApplication::processEvents();
  auto* widget = static_cast<QPlainTextEdit*>(WidgetOf(&edit));
  // A line counts as in sight when the cursor rectangle at the start of its block lies inside the
  // viewport.
  const auto inSight = [widget](int line) {
    const QTextCursor c(widget->document()->findBlockByNumber(line));
    return widget->viewport()->rect().contains(widget->cursorRect(c));
  };

  std::string text = "first";
  // One Add with 19999 embedded breaks makes 20000 lines, numbered 0 to 19999.
  for (int i = 1; i < 20000; ++i) text += "\r\nline " + std::to_string(i);
  edit.Lines().Add(text);
  edit.ScrollToEnd();
  // Events are processed after ScrollToEnd so that layout and scrolling settle before visibility
  // is checked.
  QApplication::processEvents();
  EXPECT_TRUE(inSight(19999));
  EXPECT_FALSE(inSight(0));

  // Without wrapping, this line (index 20000) is wider than the edit, so the horizontal bar has to
  // appear while the line stays above it.
  edit.Lines().Add(std::string(600, '*'));
  edit.ScrollToEnd();
  QApplication::processEvents();
  ASSERT_TRUE(widget->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(inSight(20000));

  // Moving the vertical bar to 0 brings the first line back into view and pushes the last one out.
  widget->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  EXPECT_TRUE(inSight(0));
  EXPECT_FALSE(inSight(20000));
}
