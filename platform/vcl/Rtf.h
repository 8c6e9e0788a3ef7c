#pragma once
// The subset of RTF the rich-text edit saves and loads: paragraphs of CP1251
// text in runs of one character format each (font, size, style, colour,
// character set, pitch). No Qt, so it can be tested and used anywhere.
//
// Paragraphs: every \par (and \line) ends one; text after the last \par is a
// last paragraph only when it holds characters. The writer ends every
// paragraph with \par, so n lines written read back as n lines, and a
// document from the platform's rich-text control (which also ends its last
// line with \par) reads as the lines it showed.
//
// Text: bytes of a font of the ANSI character set (0) are read in code page
// 1252, of the Russian one (204) in 1251, all others in the document's code
// page (\ansicpg; 1251 or 1252, the RTF default being 1252); \uN reads the
// character N and skips the \ucN fallback characters after it. Every
// character is then held in CP1251; one that CP1251 cannot hold is refused
// (ECodePageError), never replaced.
//
// Formats: \cf0 (the automatic colour) and a colour the table does not
// define read as black; a font the table does not define leaves the font as
// it was; \fs in half points is rounded up to whole points. Destinations
// this edit does not show (style sheet, information, pictures, {\*\...})
// are skipped whole.
//
// Bounds: the files read here are small (the colour file of the message
// window), so a document beyond the limits below is damaged; reading takes
// time linear in the document. The writer keeps to the limits of fonts and
// sizes, so a document it writes reads back whole while it stays within
// kRtfMaxDocumentSize.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/text/Exception.h"
#include "platform/vcl/CharFormat.h"

struct TRtfRun {
  std::string Text;  // CP1251, no line breaks
  TCharFormat Format;
  bool operator==(const TRtfRun&) const = default;
};

struct TRtfParagraph {
  // The format of the first character; for an empty paragraph the format
  // in force at its end.
  TCharFormat Format;
  std::vector<TRtfRun> Runs;  // adjacent runs differ in format
  std::string Text() const;
  bool operator==(const TRtfParagraph&) const = default;
};

struct TRtfDocument {
  std::vector<TRtfParagraph> Paragraphs;
  // Appends a paragraph of one run (an empty text gives an empty paragraph).
  void AddParagraph(const std::string& text, const TCharFormat& format);
};

// A document that is not RTF or is damaged (unbalanced braces, a truncated
// escape, an unsupported code page, a limit passed).
class ERtfError : public Exception {
 public:
  using Exception::Exception;
};

inline constexpr std::size_t kRtfMaxDocumentSize = 1 << 20;  // bytes
inline constexpr std::size_t kRtfMaxGroupDepth = 128;        // nested braces
inline constexpr std::size_t kRtfMaxFontName = 255;          // bytes of a face name
// Font sizes in points a control can show (\fs1 .. \fs3276 in half points).
inline constexpr int kRtfMinFontSize = 1;
inline constexpr int kRtfMaxFontSize = 1638;

// The whole document as RTF bytes. Sizes outside kRtfMinFontSize ..
// kRtfMaxFontSize are written as the nearest one; a face name longer than
// kRtfMaxFontName raises ERtfError, since it could not be read back.
std::string WriteRtf(const TRtfDocument& document);

// Raises ERtfError on a damaged document and ECodePageError on a character
// that CP1251 cannot hold.
TRtfDocument ReadRtf(const std::string& bytes);

// True when the bytes start as an RTF document does ("{\rtf").
bool LooksLikeRtf(const std::string& bytes);
