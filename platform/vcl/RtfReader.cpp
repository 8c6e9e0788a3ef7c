/*
 * Reads RTF bytes in one pass into a TRtfDocument of paragraphs and runs. Read walks the bytes:
 * braces save and restore a TState holding the destination and character properties, backslashes
 * go through ControlWord to ControlSymbol or Word, and other bytes go to Literal. Text passes
 * through Byte, Character and Append, which turn it into CP1251 and add it either to the current
 * paragraph or to the face name being read in the font table. Font and colour entries are stored
 * as their semicolons arrive, and a format cache keyed by TFormatKey rebuilds the TCharFormat only
 * when something it depends on changes. Damage throws ERtfError through Fail.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string_view>

#include "platform/text/CharClass.h"
#include "platform/text/Cp1251Table.h"
#include "platform/vcl/Rtf.h"

namespace {

// The upper half of code page 1252 below 0xA0; from 0xA0 on it is Latin-1.
// The five unassigned bytes keep their own value.
constexpr std::array<char16_t, 32> kCp1252High80 = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// Text builds paragraphs, FontTable builds font entries, ColorTable reacts only to colour
// components and ';', and Skip drops everything except \bin.
enum class TDest { Text, FontTable, ColorTable, Skip };

// Saved at '{' and restored at '}', so a group's format and destination end with the group.
struct TState {
  TDest Dest = TDest::Text;
  int Font = -1;  // -1: the default font (\deff)
  // 24 half points, which CurrentFormat turns into (24+1)/2 = 12 points.
  int HalfPoints = 24;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  // An index into colors_; 0 and indexes past the table read as black in CurrentFormat.
  int Color = 0;
  int Uc = 1;
};

struct TFontEntry {
  std::string Name;
  int Charset = ANSI_CHARSET;
  int Pitch = DEFAULT_PITCH;
};

// What the character format of the text depends on. Comparing it costs no
// copy of the face name, so text of one format is read in linear time.
struct TFormatKey {
  // The resolved font number, so -1 and an explicit \f equal to \deff give the same key.
  int Font = 0;
  int HalfPoints = 0;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  int Color = 0;
  unsigned Tables = 0;  // changes whenever the font or colour table does
  bool operator==(const TFormatKey&) const = default;
};

// A match makes the current group a Skip destination, and since Dest lives in TState its contents
// are dropped up to the matching '}'.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      "stylesheet",   "info",      "pict",     "object",     "header",    "headerl",
      "headerr",      "headerf",   "footer",   "footerl",    "footerr",   "footerf",
      "footnote",     "pntext",    "pntxta",   "pntxtb",     "listtable", "listoverridetable",
      "revtbl",       "rsidtbl",   "xmlnstbl", "themedata",  "filetbl",   "colorschememapping",
      "latentstyles", "datastore", "fldinst",  "nonshppict", "generator"};
  for (std::string_view w : kWords)
    if (w == word) return true;
  return false;
}

class TReader {
 public:
  // Keeps a reference, so the bytes must outlive the reader; ReadRtf holds them for the whole
  // call.
  explicit TReader(const std::string& s) : s_(s) {}

  TRtfDocument Read() {
    if (!LooksLikeRtf(s_)) Fail("the document does not start with {\\rtf");
    if (s_.size() > kRtfMaxDocumentSize)
      Fail("the document is larger than " + std::to_string(kRtfMaxDocumentSize) + " bytes", 0);
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '{') {
        ++pos_;
        // Once the outermost group has closed, another group or control word fails, while plain
        // bytes after it (such as a trailing line break) are ignored below.
        if (done_) Fail("text after the end of the document", pos_ - 1);
        // The check comes before the push, so stack_ never holds more than kRtfMaxGroupDepth saved
        // states.
        if (stack_.size() >= kRtfMaxGroupDepth)
          Fail("groups nested deeper than " + std::to_string(kRtfMaxGroupDepth), pos_ - 1);
        stack_.push_back(st_);
        skipFallback_ = 0;
      } else if (c == '}') {
        if (stack_.empty()) Fail("unbalanced braces: '}' without its '{'");
        ++pos_;
        CloseGroup();
      } else if (c == '\\') {
        if (done_) Fail("text after the end of the document");
        ControlWord();
      } else {
        ++pos_;
        if (!done_) Literal(static_cast<unsigned char>(c), true);
      }
    }
    // For example "{\rtf1 a" ends with one open group and fails.
    if (!stack_.empty())
      Fail("unbalanced braces: the document ends inside " + std::to_string(stack_.size()) +
           " open group(s)");
    // A last paragraph with no runs is dropped, so a document ending in "\par}" adds no empty
    // line.
    if (!para_.Runs.empty()) EndParagraph();
    return std::move(doc_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) { Fail(what, pos_); }
  // By default the offset is pos_, which is already past what was consumed; callers pass start so
  // the offset points at the backslash.
  [[noreturn]] void Fail(const std::string& what, std::size_t at) {
    throw ERtfError("Invalid RTF document: " + what + " (offset " + std::to_string(at) + ")");
  }

  void CloseGroup() {
    // A font entry whose ';' never came is still stored when its group closes, as in "{\f0
    // Arial}".
    if (st_.Dest == TDest::FontTable && fontPending_) CommitFont();
    st_ = stack_.back();
    stack_.pop_back();
    skipFallback_ = 0;
    // Closing the outermost group marks the document as ended.
    if (stack_.empty()) done_ = true;
  }

  // One control word or control symbol; pos_ is at the backslash.
  void ControlWord() {
    const std::size_t start = pos_++;
    if (pos_ >= s_.size()) Fail("a backslash ends the document", start);
    const char c = s_[pos_];
    // A backslash followed by anything but a letter is a one-character control symbol.
    if (!IsAsciiLetter(c)) {
      ++pos_;
      ControlSymbol(c, start);
      return;
    }
    const std::size_t wordStart = pos_;
    while (pos_ < s_.size() && IsAsciiLetter(s_[pos_])) ++pos_;
    const std::string_view word(s_.data() + wordStart, pos_ - wordStart);
    if (word.size() > 32) Fail("control word too long", start);
    bool hasParam = false;
    long long param = 0;
    bool negative = false;
    // A '-' counts as a sign only when a digit follows it.
    if (pos_ < s_.size() && s_[pos_] == '-' && pos_ + 1 < s_.size() && IsDigit(s_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    const std::size_t digitsStart = pos_;
    while (pos_ < s_.size() && IsDigit(s_[pos_])) {
      // Ten digits at most, so param cannot overflow a long long; the range check below then
      // limits it to ±0x7FFFFFFF.
      if (pos_ - digitsStart >= 10) Fail("number too long", start);
      param = param * 10 + (s_[pos_] - '0');
      ++pos_;
      hasParam = true;
    }
    // Only one blank after a control word is its delimiter and is consumed; any further blank is
    // text.
    if (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    if (negative) param = -param;
    if (param > 0x7FFFFFFF || param < -0x7FFFFFFFLL) Fail("number out of range", start);
    Word(word, hasParam, static_cast<int>(param));
  }

  void ControlSymbol(char c, std::size_t start) {
    switch (c) {
      // Two hex digits make one byte, for example 'e' and '0' give 14*16+0 = 224, which Byte
      // decodes in the current font's code page.
      case '\'': {
        if (pos_ + 2 > s_.size()) Fail("truncated \\' escape", start);
        const int hi = HexValue(s_[pos_]);
        const int lo = HexValue(s_[pos_ + 1]);
        if (hi < 0 || lo < 0) Fail("\\' escape without two hex digits", start);
        pos_ += 2;
        Byte(static_cast<unsigned char>(hi * 16 + lo));
        return;
      }
      case '\\':
      case '{':
      // An escaped brace or backslash is text, and raw is false so it stays part of a face name
      // even at its ends.
      case '}': Literal(static_cast<unsigned char>(c), false); return;
      // Marks the current group as a destination to skip, whatever control word follows.
      case '*': st_.Dest = TDest::Skip; return;
      case '~': Character(0x00A0); return;
      case '_': Character(u'-'); return;
      // A backslash before a raw CR or LF ends the paragraph, as \par does.
      case '\r':
      case '\n': Word("par", false, 0); return;
      default:  // \- optional hyphen, \| \: and the like: nothing to show
        skipFallback_ = 0;
        return;
    }
  }

  void Word(std::string_view word, bool hasParam, int param) {
    skipFallback_ = 0;
    // \bin is honoured even in skipped groups because its data may hold braces; \bin5 with three
    // bytes left fails, and \bin without a number skips nothing.
    if (word == "bin") {
      // Binary data: skipped whatever the destination.
      if (param < 0 || static_cast<std::size_t>(param) > s_.size() - pos_)
        Fail("truncated \\bin data");
      pos_ += static_cast<std::size_t>(param);
      return;
    }
    // Inside a skipped destination nothing else counts.
    if (st_.Dest == TDest::Skip) return;
    if (word == "fonttbl") {
      st_.Dest = TDest::FontTable;
      return;
    }
    if (word == "colortbl") {
      st_.Dest = TDest::ColorTable;
      return;
    }
    if (IsSkippedDestination(word)) {
      st_.Dest = TDest::Skip;
      return;
    }

    if (st_.Dest == TDest::FontTable) {
      if (word == "f") {
        if (fontPending_) CommitFont();
        fontPending_ = true;
        fontIndex_ = param;
        StartFont();
      } else if (word == "fcharset") {
        font_.Charset = param;
      } else if (word == "fprq") {
        font_.Pitch = param;
      } else if (word == "u") {
        Unicode(param);
        skipFallback_ = st_.Uc;
      } else if (word == "tab") {
        Character(u'\t');
      }
      return;
    }
    if (st_.Dest == TDest::ColorTable) {
      // A colour component seen in an entry marks the entry as defined; an entry with none is
      // automatic.
      const int v = std::clamp(param, 0, 255);
      if (word == "red") {
        red_ = v;
        colorSet_ = true;
      } else if (word == "green") {
        green_ = v;
        colorSet_ = true;
      } else if (word == "blue") {
        blue_ = v;
        colorSet_ = true;
      }
      return;
    }

    // \b and \b1 turn a style on, \b0 turns it off.
    const bool on = !hasParam || param != 0;
    if (word == "rtf" || word == "pard") return;
    // \mac, \pc and \pca set code pages that Byte cannot decode, so their high bytes fail unless
    // the font's charset is ANSI or Russian.
    if (word == "ansi")
      codePage_ = 1252;
    else if (word == "mac")
      codePage_ = 10000;
    else if (word == "pc")
      codePage_ = 437;
    else if (word == "pca")
      codePage_ = 850;
    else if (word == "ansicpg")
      codePage_ = param;
    else if (word == "deff")
      deff_ = param;
    else if (word == "plain") {
      const TState keep = st_;
      st_ = TState{};
      st_.Dest = keep.Dest;
      st_.Uc = keep.Uc;
    } else if (word == "f") {
      // A font number missing from the table leaves the font as it was.
      if (fonts_.count(param)) st_.Font = param;
    } else if (word == "fs") {
      // \fs without a number keeps the size; the allowed range is 1 to 3276 half points.
      if (hasParam) {
        if (param < 1 || param > 2 * kRtfMaxFontSize)
          Fail("font size \\fs" + std::to_string(param) + " out of range");
        st_.HalfPoints = param;
      }
    } else if (word == "cf")
      st_.Color = param;
    else if (word == "b")
      st_.Bold = on;
    else if (word == "i")
      st_.Italic = on;
    else if (word == "strike")
      st_.StrikeOut = on;
    else if (word == "ulnone")
      st_.Underline = false;
    else if (word.substr(0, 2) == "ul" && word != "ulc")
      st_.Underline = on;
    else if (word == "uc")
      st_.Uc = std::max(param, 0);
    else if (word == "u") {
      Unicode(param);
      skipFallback_ = st_.Uc;
    } else if (word == "par" || word == "line")
      EndParagraph();
    else if (word == "tab")
      Character(u'\t');
    else if (word == "emdash")
      Character(0x2014);
    else if (word == "endash")
      Character(0x2013);
    else if (word == "lquote")
      Character(0x2018);
    else if (word == "rquote")
      Character(0x2019);
    else if (word == "ldblquote")
      Character(0x201C);
    else if (word == "rdblquote")
      Character(0x201D);
    else if (word == "bullet")
      Character(0x2022);
  }

  // A character of the document as it stands (raw) or escaped by a
  // backslash.
  void Literal(unsigned char b, bool raw) {
    // ';' ends a table entry: in the font table it stores the font.
    if (st_.Dest == TDest::FontTable && b == ';') {
      CommitFont();
      return;
    }
    if (st_.Dest == TDest::ColorTable && b == ';') {
      // "\red255\green0\blue0;" adds RgbColor(255,0,0); a bare ';' adds black marked automatic.
      // tables_ changes so the format cache is rebuilt.
      colors_.push_back(RgbColor(red_, green_, blue_));
      autoColor_.push_back(!colorSet_);
      ++tables_;
      red_ = green_ = blue_ = 0;
      colorSet_ = false;
      return;
    }
    // Raw CR, LF and NUL are not text; line breaks come only from \par and \line.
    if (b == '\r' || b == '\n' || b == 0) return;
    Byte(b, raw);
  }

  // A byte of text in the code page of the current font.
  void Byte(unsigned char b, bool raw = false) {
    // Fallback bytes are dropped here whatever the destination.
    if (skipFallback_ > 0) {
      --skipFallback_;
      return;
    }
    // Colour-table and skipped bytes are dropped.
    if (st_.Dest != TDest::Text && st_.Dest != TDest::FontTable) return;
    if (b < 0x80) {
      Append(static_cast<char>(b), raw);
      return;
    }
    int cp = codePage_;
    // In the font table the entry's own \fcharset decides, so a face name decodes in its own code
    // page; a Russian font gives 1251 and an ANSI one 1252, and other fonts use the document code
    // page.
    const int charset = st_.Dest == TDest::FontTable ? font_.Charset : CurrentFontCharset();
    if (charset == ANSI_CHARSET)
      cp = 1252;
    else if (charset == RUSSIAN_CHARSET)
      cp = 1251;
    // Bytes of 1251 are already CP1251 and go in unchanged; bytes of 1252 become a Unicode
    // character (from 0xA0 the byte value itself) that Character converts back to CP1251 or
    // refuses.
    if (cp == 1251)
      Append(static_cast<char>(b));
    else if (cp == 1252)
      Character(b >= 0xA0 ? char32_t(b) : char32_t(kCp1252High80[b - 0x80]));
    else
      Fail("unsupported code page " + std::to_string(cp));
  }

  void Unicode(int param) {
    const int code = param < 0 ? param + 0x10000 : param;
    Character(static_cast<char32_t>(code));
  }

  void Character(char32_t c) {
    if (st_.Dest != TDest::Text && st_.Dest != TDest::FontTable) return;
    // Surrogate code points are refused outright; for others FromUnicode returns a negative value
    // when CP1251 lacks the character, and the message names it, as in U+4E2D.
    const int b = (c >= 0xD800 && c <= 0xDFFF) ? -1 : cp1251::FromUnicode(c);
    if (b < 0) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      throw ECodePageError("The rich text holds a character that code page 1251 cannot hold (" +
                           std::string(code) + ")");
    }
    Append(static_cast<char>(b));
  }

  void Append(char b, bool raw = false) {
    if (st_.Dest == TDest::FontTable) {
      // Name bytes count only while an entry is open after \f.
      if (!fontPending_) return;
      // Blanks that stand raw around a face name only set it apart; an
      // escaped blank (\'20) belongs to the name.
      if (!raw || b != ' ') {
        if (nameFirst_ == std::string::npos) nameFirst_ = font_.Name.size();
        nameEnd_ = font_.Name.size() + 1;
      }
      font_.Name += b;
      return;
    }
    const TCharFormat& f = Format();
    // A new run starts in an empty paragraph, or when format_ was rebuilt since the last byte and
    // differs from the last run's format; equal serials skip the comparison of face names. A
    // rebuild to the same format, as after \b then \b0, continues the run.
    if (para_.Runs.empty() || (runSerial_ != formatSerial_ && !(para_.Runs.back().Format == f)))
      para_.Runs.push_back(TRtfRun{{}, f});
    runSerial_ = formatSerial_;
    para_.Runs.back().Text += b;
  }

  void CommitFont() {
    if (!fontPending_) return;
    std::string& name = font_.Name;
    // An entry with no name bytes gets an empty name.
    name = nameFirst_ == std::string::npos ? std::string()
                                           : name.substr(nameFirst_, nameEnd_ - nameFirst_);
    if (name.size() > kRtfMaxFontName)
      Fail("a font name longer than " + std::to_string(kRtfMaxFontName) + " bytes");
    // A repeated font number replaces the earlier entry.
    fonts_[fontIndex_] = font_;
    ++tables_;
    fontPending_ = false;
    StartFont();
  }

  void StartFont() {
    font_ = TFontEntry{};
    nameFirst_ = std::string::npos;
    nameEnd_ = 0;
  }

  const TFontEntry* CurrentFont() const {
    // -1 resolves to \deff; a number missing from the table gives no font, and its charset becomes
    // DEFAULT_CHARSET.
    auto it = fonts_.find(st_.Font < 0 ? deff_ : st_.Font);
    return it == fonts_.end() ? nullptr : &it->second;
  }

  int CurrentFontCharset() const {
    const TFontEntry* font = CurrentFont();
    return font ? font->Charset : DEFAULT_CHARSET;
  }

  TFormatKey CurrentKey() const {
    // tables_ is part of the key, so table entries stored after text was read still rebuild the
    // format even when the state is unchanged.
    return TFormatKey{st_.Font < 0 ? deff_ : st_.Font,
                      st_.HalfPoints,
                      st_.Bold,
                      st_.Italic,
                      st_.Underline,
                      st_.StrikeOut,
                      st_.Color,
                      tables_};
  }

  // The format of text at this point, made again only when what it depends
  // on has changed.
  const TCharFormat& Format() {
    const TFormatKey key = CurrentKey();
    if (!formatValid_ || !(key == formatKey_)) {
      format_ = CurrentFormat();
      formatKey_ = key;
      formatValid_ = true;
      // Counts rebuilds; Append compares it with runSerial_ to decide whether the format needs
      // comparing.
      ++formatSerial_;
    }
    return format_;
  }

  TCharFormat CurrentFormat() const {
    TCharFormat f;
    if (const TFontEntry* font = CurrentFont()) {
      f.FontName = font->Name;
      f.Charset = font->Charset;
      f.Pitch = font->Pitch;
    }
    // Half points round up: \fs23 and \fs24 both give 12 points, \fs1 gives 1.
    f.Size = (st_.HalfPoints + 1) / 2;
    f.Bold = st_.Bold;
    f.Italic = st_.Italic;
    f.Underline = st_.Underline;
    f.StrikeOut = st_.StrikeOut;
    const bool known = st_.Color > 0 && st_.Color < static_cast<int>(colors_.size());
    // Colour 0, an index past the table and an automatic entry all read as black.
    f.Color = known && !autoColor_[st_.Color] ? colors_[st_.Color] : clBlack;
    return f;
  }

  void EndParagraph() {
    // \par and \line inside the font table or a skipped group end no paragraph.
    if (st_.Dest != TDest::Text) return;
    // An empty paragraph takes the format in force when it ends.
    para_.Format = para_.Runs.empty() ? Format() : para_.Runs.front().Format;
    doc_.Paragraphs.push_back(std::move(para_));
    para_ = TRtfParagraph{};
  }

  const std::string& s_;
  std::size_t pos_ = 0;
  bool done_ = false;
  std::vector<TState> stack_;
  TState st_;
  int skipFallback_ = 0;
  // 1252 until \ansi, \ansicpg or another code page word changes it.
  int codePage_ = 1252;
  int deff_ = 0;

  // Fonts by their \f number; a std::map so lookups of any number work without a dense table.
  std::map<int, TFontEntry> fonts_;
  bool fontPending_ = false;
  int fontIndex_ = 0;
  TFontEntry font_;
  std::size_t nameFirst_ = std::string::npos;  // the name without its raw blanks
  std::size_t nameEnd_ = 0;
  // Counts entries stored in either table; only feeds TFormatKey.
  unsigned tables_ = 0;

  TCharFormat format_;
  TFormatKey formatKey_;
  bool formatValid_ = false;
  unsigned formatSerial_ = 0;  // of format_
  unsigned runSerial_ = 0;     // format_ of the last run was checked at this serial

  // colors_ and autoColor_ grow together, so one index reads both.
  std::vector<TColor> colors_;
  std::vector<bool> autoColor_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorSet_ = false;

  TRtfDocument doc_;
  // The paragraph being built; it is added to doc_ at \par, \line or the end of reading.
  TRtfParagraph para_;
};

}  // namespace

// A fresh reader per call, so no state carries from one document to the next.
TRtfDocument ReadRtf(const std::string& bytes) { return TReader(bytes).Read(); }
