#include <algorithm>
#include <cstdint>

#include "platform/text/Cp1251Table.h"
#include "platform/vcl/Rtf.h"

namespace {

struct TFontKey {
  std::string Name;
  int Charset;
  int Pitch;
  bool operator==(const TFontKey&) const = default;
};

TFontKey FontKeyOf(const TCharFormat& f) { return {f.FontName, f.Charset, f.Pitch}; }

template <class T>
int IndexOrAdd(std::vector<T>& table, const T& value) {
  auto it = std::find(table.begin(), table.end(), value);
  if (it != table.end()) return static_cast<int>(it - table.begin());
  table.push_back(value);
  return static_cast<int>(table.size() - 1);
}

void AppendHex(std::string& out, unsigned char b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[b >> 4];
  out += kDigits[b & 0xF];
}

// Text of one run. A font of the ANSI character set would make a reader take
// \'hh in code page 1252, so its upper half goes as \uN with '?' for readers
// that do not know \u.
void AppendText(std::string& out, const std::string& text, int charset) {
  for (char ch : text) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (ch == '\\' || ch == '{' || ch == '}') {
      out += '\\';
      out += ch;
    } else if (ch == '\t') {
      out += "\\tab ";
    } else if (b < 0x20 || b == 0x7F) {
      AppendHex(out, b);
    } else if (b >= 0x80 && charset == ANSI_CHARSET) {
      out += "\\u" + std::to_string(static_cast<int16_t>(cp1251::ToUnicode(b))) + "?";
    } else if (b >= 0x80) {
      AppendHex(out, b);
    } else {
      out += ch;
    }
  }
}

std::string FormatWords(const TCharFormat& f, int font, int color) {
  std::string words = "\\plain\\f" + std::to_string(font) + "\\fs" + std::to_string(f.Size * 2) +
                      "\\cf" + std::to_string(color);
  if (f.Bold) words += "\\b";
  if (f.Italic) words += "\\i";
  if (f.Underline) words += "\\ul";
  if (f.StrikeOut) words += "\\strike";
  return words + " ";
}

}  // namespace

std::string WriteRtf(const TRtfDocument& document) {
  std::vector<TFontKey> fonts;
  std::vector<TColor> colors;
  auto visit = [&](const TCharFormat& f) {
    IndexOrAdd(fonts, FontKeyOf(f));
    IndexOrAdd(colors, f.Color & 0xFFFFFF);
  };
  for (const TRtfParagraph& p : document.Paragraphs) {
    visit(p.Format);
    for (const TRtfRun& run : p.Runs) visit(run.Format);
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil\\fprq" + std::to_string(fonts[i].Pitch) +
           "\\fcharset" + std::to_string(fonts[i].Charset) + " ";
    // A ';' would end the name early; \'3b keeps it.
    std::string name;
    AppendText(name, fonts[i].Name, fonts[i].Charset);
    for (char ch : name) {
      if (ch == ';') out += "\\'3b";
      else out += ch;
    }
    out += ";}";
  }
  // Index 0 is the automatic colour; every colour used is written out.
  out += "}\r\n{\\colortbl ;";
  for (TColor c : colors)
    out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
           "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
  out += "}\r\n\\uc1\\pard";

  auto words = [&](const TCharFormat& f) {
    return FormatWords(f, IndexOrAdd(fonts, FontKeyOf(f)), IndexOrAdd(colors, f.Color & 0xFFFFFF) + 1);
  };
  for (const TRtfParagraph& p : document.Paragraphs) {
    if (p.Runs.empty()) out += words(p.Format);
    for (const TRtfRun& run : p.Runs) {
      out += words(run.Format);
      AppendText(out, run.Text, run.Format.Charset);
    }
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}
