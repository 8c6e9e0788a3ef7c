/*
 * Tests the RTF reader and writer: WriteRtf turns a TRtfDocument, a list of paragraphs each with a
 * format and runs of text, into RTF text, and ReadRtf parses such text back into paragraphs. Most
 * tests round-trip a document and compare whole paragraph vectors; others feed hand-written RTF
 * and check the text, runs and formats that come out. Broken input raises ERtfError, whose message
 * starts with "Invalid RTF document: " and names the fault, while characters that code page 1251
 * cannot hold raise ECodePageError. Further tests pin the limits on document size, nesting depth,
 * font size and font-name length, for both reading and writing.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "platform/text/CpLiteral.h"
#include "platform/vcl/Rtf.h"

namespace {

// The charset defaults to RUSSIAN_CHARSET, which the writer emits as \fcharset204, as the first
// test checks.
TCharFormat Format(const char* face, int size, TColor color, int charset = RUSSIAN_CHARSET) {
  TCharFormat f;
  f.FontName = face;
  f.Size = size;
  f.Color = color;
  f.Charset = charset;
  return f;
}

// The four attribute lines of the message window with their default colours.
TRtfDocument AttributeLines() {
  TRtfDocument doc;
  doc.AddParagraph("Background", Format("Arial", 8, RgbColor(0, 0, 128)));
  doc.AddParagraph("Text", Format("Arial", 8, RgbColor(255, 255, 0)));
  doc.AddParagraph("Error", Format("Arial", 8, RgbColor(255, 0, 0)));
  doc.AddParagraph("Warning", Format("Arial", 8, RgbColor(255, 0, 255)));
  return doc;
}

}  // namespace

TEST(Rtf, FourAttributeLinesReadBackAsFourLinesWithTheirFormats) {
  const TRtfDocument doc = AttributeLines();
  const std::string rtf = WriteRtf(doc);
  EXPECT_TRUE(LooksLikeRtf(rtf));
  // Checks the font table entry and two colour table entries in the written text itself, not only
  // after reading it back.
  EXPECT_NE(rtf.find("\\fcharset204 Arial;"), std::string::npos);
  EXPECT_NE(rtf.find("\\red255\\green0\\blue255;"), std::string::npos);
  EXPECT_NE(rtf.find("\\red0\\green0\\blue128;"), std::string::npos);
  EXPECT_EQ(doc.Paragraphs[0].Format.Color, clNavy);
  // Compares text, paragraph formats and runs of all four paragraphs at once.
  EXPECT_EQ(ReadRtf(rtf).Paragraphs, doc.Paragraphs);
}

TEST(Rtf, EveryFormatPropertyAndTextSurvivesARoundTrip) {
  TCharFormat styled = Format("Courier New", 13, RgbColor(1, 2, 3));
  styled.Bold = styled.Italic = styled.Underline = styled.StrikeOut = true;
  styled.Pitch = FIXED_PITCH;
  TCharFormat ansi = Format("Times New Roman", 10, RgbColor(200, 100, 50), ANSI_CHARSET);
  ansi.Pitch = VARIABLE_PITCH;
  // A Cyrillic font name containing a semicolon, the character that ends a name in the font table.
  TCharFormat cyrillicName = Format("Шрифт;1", 9, RgbColor(0, 0, 0));

  std::string allBytes;
  // Every byte from 1 to 255 except CR and LF.
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') allBytes += static_cast<char>(b);

  TRtfDocument doc;
  doc.AddParagraph("Ошибка: {C:\\maps\\de_x.map} \tтаб"_cp, styled);
  doc.AddParagraph("", styled);
  doc.AddParagraph("Предупреждение — «x» № 1"_cp, ansi);
  // The same bytes under an ANSI-charset format and, on the next line, a Russian-charset one must
  // both read back unchanged.
  doc.AddParagraph(allBytes, ansi);
  doc.AddParagraph(allBytes, Format("Arial", 8, RgbColor(9, 9, 9)));
  // The leading blanks have to survive next to the blank that ends the control word before them.
  doc.AddParagraph("  leading blanks", cyrillicName);
  doc.AddParagraph("", Format("Arial", 72, RgbColor(255, 255, 255)));

  // Several runs in one paragraph stay apart.
  TRtfParagraph mixed;
  // Built by hand: the paragraph's Format is the bold style while its two runs carry different
  // formats.
  mixed.Format = styled;
  mixed.Runs = {{"bold ", styled}, {"plain", Format("Arial", 8, RgbColor(0, 128, 0))}};
  doc.Paragraphs.push_back(mixed);

  EXPECT_EQ(ReadRtf(WriteRtf(doc)).Paragraphs, doc.Paragraphs);
}

TEST(Rtf, EmptyDocumentHasNoParagraphs) {
  EXPECT_TRUE(ReadRtf(WriteRtf(TRtfDocument{})).Paragraphs.empty());
}

// What the platform's rich-text control writes for four lines.
TEST(Rtf, ReadsTheOutputOfThePlatformsRichTextControl) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset204 "
      "Arial;}{\\f1\\fnil\\fcharset0 Courier New;}{\\f2\\fswiss\\fcharset204{\\*\\panose "
      "020b0604020202020204}Tahoma{\\*\\falt Verdana};}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue128;\\red255\\green255\\blue0;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Editor 1.0;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs16 "
      "Background\\par\r\n"
      "\\cf2\\b\\i Te\\b0 xt \\'c0\\'e1\\u1042?\\plain\\f1\\fs20 \\ul Cour\\ulnone ier\\par\r\n"
      "{\\cf3\\strike Er}ror\\tab\\~\\emdash\\par\r\n"
      "\\pard\\cf0\\f2\\fs17 Warning\\par\r\n"
      "}\r\n";
  const TRtfDocument doc = ReadRtf(rtf);
  ASSERT_EQ(doc.Paragraphs.size(), 4u);

  const auto& p0 = doc.Paragraphs[0];
  EXPECT_EQ(p0.Text(), "Background");
  EXPECT_EQ(p0.Format.FontName, "Arial");
  EXPECT_EQ(p0.Format.Size, 8);
  EXPECT_EQ(p0.Format.Charset, RUSSIAN_CHARSET);
  EXPECT_EQ(p0.Format.Pitch, VARIABLE_PITCH);
  // \cf1 picks the first real entry after the empty one.
  EXPECT_EQ(p0.Format.Color, RgbColor(0, 0, 128));

  const auto& p1 = doc.Paragraphs[1];
  EXPECT_EQ(p1.Text(), "Text АбВCourier"_cp);
  ASSERT_EQ(p1.Runs.size(), 4u);
  EXPECT_TRUE(p1.Format.Bold);
  EXPECT_TRUE(p1.Format.Italic);
  EXPECT_EQ(p1.Format.Color, RgbColor(255, 255, 0));
  EXPECT_FALSE(p1.Runs[1].Format.Bold);  // \b0 from "xt" on
  EXPECT_EQ(p1.Runs[2].Text, "Cour");
  EXPECT_EQ(p1.Runs[2].Format.FontName, "Courier New");
  EXPECT_EQ(p1.Runs[2].Format.Charset, ANSI_CHARSET);
  // \fs20 is 20 half-points, so 10 points.
  EXPECT_EQ(p1.Runs[2].Format.Size, 10);
  EXPECT_TRUE(p1.Runs[2].Format.Underline);
  EXPECT_FALSE(p1.Runs[2].Format.Italic);  // \plain
  // \plain drops the colour set by \cf2, leaving black.
  EXPECT_EQ(p1.Runs[2].Format.Color, RgbColor(0, 0, 0));
  EXPECT_FALSE(p1.Runs[3].Format.Underline);

  // The group gives "Er" its format and takes it back for "ror".
  const auto& p2 = doc.Paragraphs[2];
  // \tab, \~ and \emdash each become one character of the text.
  EXPECT_EQ(p2.Text(), "Error\t\xA0\x97");
  ASSERT_EQ(p2.Runs.size(), 2u);
  EXPECT_TRUE(p2.Runs[0].Format.StrikeOut);
  EXPECT_EQ(p2.Runs[0].Format.Color, RgbColor(255, 0, 0));
  EXPECT_FALSE(p2.Runs[1].Format.StrikeOut);
  // "ror" is black because, once the group closes, the colour in force is the one \plain left in
  // the previous paragraph.
  EXPECT_EQ(p2.Runs[1].Format.Color, RgbColor(0, 0, 0));

  const auto& p3 = doc.Paragraphs[3];
  EXPECT_EQ(p3.Text(), "Warning");
  EXPECT_EQ(p3.Format.FontName, "Tahoma");  // panose and the alternative name are skipped
  // \fs17 is 8.5 points, rounded up to 9.
  EXPECT_EQ(p3.Format.Size, 9);             // 8.5 points
  EXPECT_EQ(p3.Format.Color, RgbColor(0, 0, 0));
}

TEST(Rtf, ParagraphEnds) {
  struct Case {
    const char* body;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\\par b\\par", {"a", "b"}},
      {"a\\par b", {"a", "b"}},       // text after the last \par is a line
      {"a\\par\\par", {"a", ""}},     // an empty line before the end stays
      {"a\\par \\pard\\f0 ", {"a"}},  // formatting alone after it is not
      {"\\par", {""}},
      {"a\\line b\\par", {"a", "b"}},
      {"a\\\r\nb\\par", {"a", "b"}},  // backslash before a line end is \par
      {"a\r\nb\\par", {"ab"}},        // raw line ends are not text
      {"", {}},
  };
  for (const Case& c : cases) {
    // Each body goes inside a minimal header with a one-font table and a closing brace.
    const std::string rtf = std::string("{\\rtf1\\ansi{\\fonttbl\\f0 Arial;}") + c.body + "}";
    std::vector<std::string> lines;
    for (const auto& p : ReadRtf(rtf).Paragraphs) lines.push_back(p.Text());
    EXPECT_EQ(lines, c.lines) << c.body;
  }
}

TEST(Rtf, TextInCodePages) {
  struct Case {
    const char* rtf;
    std::string text;
  } cases[] = {
      // \fcharset204 and \ansicpg1251 bytes are CP1251 as they stand.
      {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 A;}}\\f0 \\'c0\\'ff}", "Ая"_cp},
      {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 A;}}\\f0 \\'c0\\'ff}", "Ая"_cp},
      // An ANSI font reads code page 1252: the characters both pages share.
      {"{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 A;}}\\f0 \\'ab\\'bb\\'a9\\'80}",
       "«»©€"_cp},
      // Plain \ansi without a font table is code page 1252 too.
      {"{\\rtf1\\ansi \\'93q\\'94}", "“q”"_cp},
      // \u with its fallback skipped; \uc2 skips two; negative values.
      {"{\\rtf1\\ansi \\u1040?\\uc2\\u1041\\'3f\\'3fx\\uc0\\u8470 y}", "АБx№y"_cp},
      {"{\\rtf1\\ansi \\u-1?}", ""},  // U+FFFF has no place: see below
  };
  // Every case but the last must read as one paragraph; the last one is checked separately because
  // it has to throw.
  for (std::size_t i = 0; i + 1 < std::size(cases); ++i) {
    const auto doc = ReadRtf(cases[i].rtf);
    ASSERT_EQ(doc.Paragraphs.size(), 1u) << cases[i].rtf;
    EXPECT_EQ(doc.Paragraphs[0].Text(), cases[i].text) << cases[i].rtf;
  }
  EXPECT_THROW(ReadRtf(cases[std::size(cases) - 1].rtf), ECodePageError);
}

TEST(Rtf, CharactersCodePage1251CannotHoldAreRefused) {
  const char* cases[] = {
      "{\\rtf1\\ansi \\u26085?}",                                    // a CJK character
      "{\\rtf1\\ansi \\u-10179?\\u-8704?}",                          // a surrogate pair
      "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0 A;}}\\f0 caf\\'e9}",  // é of code page 1252
  };
  for (const char* rtf : cases) {
    try {
      ReadRtf(rtf);
      ADD_FAILURE() << rtf;
    } catch (const ECodePageError& e) {
      // The error message has to name code page 1251.
      EXPECT_NE(e.Message().find("1251"), std::string::npos) << e.Message();
    }
  }
}

TEST(Rtf, IgnoredParts) {
  const std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl\\f0\\fcharset204 Arial;\\f1\\fcharset204 Mono;}"
      "{\\stylesheet{\\s0 Normal;}}{\\info{\\author \\'c0}}{\\*\\unknown {x}y}"
      "{\\pict\\bin4 }}}}\\pngblip}{\\*\\shppict z}\\f1\\unknownword5 a\\-b\\f9 c\\cf7 d\\par}";
  const auto doc = ReadRtf(rtf);
  ASSERT_EQ(doc.Paragraphs.size(), 1u);
  EXPECT_EQ(doc.Paragraphs[0].Text(), "abcd");
  // An undefined font index keeps the font, an undefined colour is black.
  EXPECT_EQ(doc.Paragraphs[0].Runs.back().Format.FontName, "Mono");
  EXPECT_EQ(doc.Paragraphs[0].Runs.back().Format.Color, RgbColor(0, 0, 0));
}

TEST(Rtf, DamagedDocumentsRaiseAClearError) {
  struct Case {
    std::string rtf;
    const char* says;
  } cases[] = {
      {"", "does not start with"},
      {"plain text\r\n", "does not start with"},
      {"{\\rtf1\\ansi abc", "unbalanced braces"},
      {"{\\rtf1\\ansi {\\b abc}", "unbalanced braces"},
      {"{\\rtf1\\ansi abc}}", "unbalanced braces"},
      {"{\\rtf1\\ansi abc\\'4", "truncated \\' escape"},
      {"{\\rtf1\\ansi abc\\'", "truncated \\' escape"},
      {"{\\rtf1\\ansi abc\\'zz}", "hex digits"},
      {"{\\rtf1\\ansi abc\\", "backslash ends"},
      {"{\\rtf1\\ansi \\fs123456789012 a}", "number too long"},
      {"{\\rtf1\\ansi {\\pict\\bin99 ab}}", "truncated \\bin"},
      {"{\\rtf1\\ansi\\ansicpg1250 \\'c0}", "unsupported code page 1250"},
      {"{\\rtf1\\ansi a}{\\b b}", "after the end"},
  };
  for (const Case& c : cases) {
    try {
      ReadRtf(c.rtf);
      ADD_FAILURE() << "no error for " << c.rtf;
    } catch (const ERtfError& e) {
      EXPECT_NE(e.Message().find(c.says), std::string::npos) << c.rtf << " -> " << e.Message();
      // Every message has to begin with the common prefix, checked by finding it at position 0.
      EXPECT_EQ(e.Message().rfind("Invalid RTF document: ", 0), 0u) << e.Message();
    }
  }
}

namespace {

// For example, Nested(3) gives "{\rtf1\ansi {{x}}}": the root group plus two more levels.
std::string Nested(std::size_t depth) {
  // The document's own group counts as the first level.
  return "{\\rtf1\\ansi " + std::string(depth - 1, '{') + "x" + std::string(depth, '}');
}

std::string WithFontName(const std::string& name) {
  return "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 " + name + ";}}\\f0 x}";
}

// The header "{\rtf1\ansi " is 12 bytes and the closing brace 1, so the 'a' padding is bytes - 13
// long.
std::string OfSize(std::size_t bytes) {
  std::string rtf = "{\\rtf1\\ansi ";
  rtf += std::string(bytes - rtf.size() - 1, 'a');
  return rtf + "}";
}

}  // namespace

TEST(Rtf, DocumentsBeyondTheBoundsAreDamaged) {
  struct Case {
    std::string rtf;
    const char* says;
  } cases[] = {
      {OfSize(1048577), "larger than 1048576 bytes"},
      {Nested(129), "nested deeper than 128"},
      {"{\\rtf1\\ansi \\fs2147483647 a}", "font size \\fs2147483647 out of range"},
      {"{\\rtf1\\ansi \\fs3277 a}", "out of range"},
      {"{\\rtf1\\ansi \\fs0 a}", "out of range"},
      {"{\\rtf1\\ansi \\fs-24 a}", "out of range"},
      {"{\\rtf1\\ansi \\fs2147483648 a}", "number out of range"},
      {WithFontName(std::string(256, 'N')), "font name longer than 255"},
      // A name can also grow from escapes.
      {WithFontName("\\tab " + std::string(255, 'N')), "font name longer than 255"},
  };
  for (const Case& c : cases) {
    try {
      ReadRtf(c.rtf);
      ADD_FAILURE() << "no error for " << c.rtf.substr(0, 80);
    } catch (const ERtfError& e) {
      EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
    }
  }
}

TEST(Rtf, DocumentsAtTheBoundsAreRead) {
  // 1048576 - 12 header bytes - 1 closing brace = 1048563 characters of text.
  EXPECT_EQ(ReadRtf(OfSize(1048576)).Paragraphs.at(0).Text().size(), 1048563u);
  EXPECT_EQ(ReadRtf(Nested(128)).Paragraphs.at(0).Text(), "x");
  // Raw blanks around a name only set it apart.
  const std::string longest(255, 'N');
  EXPECT_EQ(ReadRtf(WithFontName("  " + longest + "  ")).Paragraphs.at(0).Format.FontName, longest);

  struct Size {
    const char* word;
    int points;
  } sizes[] = {{"\\fs1", 1}, {"\\fs2", 1}, {"\\fs17", 9}, {"\\fs3276", 1638}, {"\\fs", 12}};
  for (const Size& s : sizes) {
    const std::string rtf = std::string("{\\rtf1\\ansi ") + s.word + " a}";
    EXPECT_EQ(ReadRtf(rtf).Paragraphs.at(0).Format.Size, s.points) << s.word;
  }
}

TEST(Rtf, FontNamesOfAnyBytesSurviveARoundTrip) {
  const std::string names[] = {
      "Tab\there", " Leading and trailing  ", "a;b{c}d\\e", "\x01\x1f\x7f", "Шрифт"_cp,
      "",          std::string(255, 'N'),
  };
  // Each name is tried under Russian, ANSI and default charsets.
  for (int charset : {RUSSIAN_CHARSET, ANSI_CHARSET, DEFAULT_CHARSET}) {
    TRtfDocument doc;
    for (const std::string& name : names)
      doc.AddParagraph("x", Format(name.c_str(), 10, clBlack, charset));
    EXPECT_EQ(ReadRtf(WriteRtf(doc)).Paragraphs, doc.Paragraphs) << charset;
  }
}

TEST(Rtf, WriterKeepsToTheBoundsItReads) {
  TRtfDocument doc;
  doc.AddParagraph("tiny", Format("Arial", 0, clBlack));
  doc.AddParagraph("huge", Format("Arial", 1 << 30, clBlack));
  const auto read = ReadRtf(WriteRtf(doc));
  ASSERT_EQ(read.Paragraphs.size(), 2u);
  // The writer clamps sizes to what the reader accepts: size 0 is read back as 1, and 1 << 30 as
  // 1638, the maximum.
  EXPECT_EQ(read.Paragraphs[0].Format.Size, 1);
  EXPECT_EQ(read.Paragraphs[1].Format.Size, 1638);

  // A name the reader would refuse is not written at all.
  TRtfDocument longName;
  longName.AddParagraph("x", Format(std::string(256, 'N').c_str(), 8, clBlack));
  // WriteRtf throws instead of producing text that ReadRtf would refuse.
  EXPECT_THROW(WriteRtf(longName), ERtfError);
}

// Readers that skip \ansicpg still show Cyrillic: \uN first, and for those
// that know no \u the byte of code page 1251 behind it.
TEST(Rtf, CyrillicIsWrittenAsUnicodeWithTheCodePageByteBehind) {
  TRtfDocument doc;
  doc.AddParagraph("Ая №"_cp, Format("Шрифт"_cp.c_str(), 8, clBlack));
  const std::string rtf = WriteRtf(doc);
  EXPECT_NE(rtf.find("\\u1040\\'c0\\u1103\\'ff \\u8470\\'b9\\par"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\u1064\\'d8\\u1088\\'f0"), std::string::npos) << rtf;  // "Шр" of the name

  // Without the \u words the bytes behind them read as the same text.
  std::string withoutUnicode;
  for (std::size_t i = 0; i < rtf.size();) {
    if (rtf.compare(i, 2, "\\u") == 0 && i + 2 < rtf.size() &&
        (std::isdigit(static_cast<unsigned char>(rtf[i + 2])) || rtf[i + 2] == '-')) {
      // Skips the backslash, the "u" and the first digit or minus sign; the loop below skips the
      // remaining digits.
      i += 3;
      while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) ++i;
    } else {
      withoutUnicode += rtf[i++];
    }
  }
  EXPECT_EQ(ReadRtf(withoutUnicode).Paragraphs, doc.Paragraphs);
}
