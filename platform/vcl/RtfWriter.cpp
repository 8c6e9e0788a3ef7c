#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/text/Cp1251Table.h"
#include "platform/vcl/Rtf.h"

namespace {

using TFontKey = std::tuple<std::string, int, int>;  // name, character set, pitch

TFontKey FontKeyOf(const TCharFormat& f) { return {f.FontName, f.Charset, f.Pitch}; }

// The tables in the order of first use, with a lookup that keeps writing
// linear in the number of runs.
template <class T>
class TTable {
 public:
  int IndexOrAdd(const T& value) {
    auto [it, added] = index_.try_emplace(value, static_cast<int>(order_.size()));
    if (added) order_.push_back(value);
    return it->second;
  }
  const std::vector<T>& Entries() const { return order_; }

 private:
  std::map<T, int> index_;
  std::vector<T> order_;
};

void AppendHex(std::string& out, unsigned char b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\'";
  out += kDigits[b >> 4];
  out += kDigits[b & 0xF];
}

// One character other than the markup characters. The upper half goes as
// \uN with the byte itself as the fallback: readers that know \u show it
// whatever code page they take \'hh in, the others read the byte in code
// page 1251 (\ansicpg1251, \fcharset204).
void AppendCharacter(std::string& out, unsigned char b) {
  if (b < 0x20 || b == 0x7F) {
    AppendHex(out, b);
  } else if (b >= 0x80) {
    out += "\\u" + std::to_string(static_cast<int16_t>(cp1251::ToUnicode(b)));
    AppendHex(out, b);
  } else {
    out += static_cast<char>(b);
  }
}

void AppendText(std::string& out, const std::string& text) {
  for (char ch : text) {
    if (ch == '\\' || ch == '{' || ch == '}') {
      out += '\\';
      out += ch;
    } else if (ch == '\t') {
      out += "\\tab ";
    } else {
      AppendCharacter(out, static_cast<unsigned char>(ch));
    }
  }
}

// A face name between the blank that ends the control words and the ';'
// that ends the entry. Readers drop raw blanks around a name and know no
// \tab there, so those, the ';' and the markup characters go as \'hh.
void AppendFontName(std::string& out, const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  const auto last = name.find_last_not_of(' ');
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(name[i]);
    const bool outerBlank = b == ' ' && (first == std::string::npos || i < first || i > last);
    if (outerBlank || b == ';' || b == '\\' || b == '{' || b == '}')
      AppendHex(out, b);
    else
      AppendCharacter(out, b);
  }
}

int WrittenSize(int points) { return std::clamp(points, kRtfMinFontSize, kRtfMaxFontSize); }

std::string FormatWords(const TCharFormat& f, int font, int color) {
  std::string words = "\\plain\\f" + std::to_string(font) + "\\fs" +
                      std::to_string(WrittenSize(f.Size) * 2) + "\\cf" + std::to_string(color);
  if (f.Bold) words += "\\b";
  if (f.Italic) words += "\\i";
  if (f.Underline) words += "\\ul";
  if (f.StrikeOut) words += "\\strike";
  return words + " ";
}

}  // namespace

std::string WriteRtf(const TRtfDocument& document) {
  TTable<TFontKey> fonts;
  TTable<TColor> colors;
  auto visit = [&](const TCharFormat& f) {
    if (f.FontName.size() > kRtfMaxFontName)
      throw ERtfError("A font name longer than " + std::to_string(kRtfMaxFontName) +
                      " bytes cannot be written");
    fonts.IndexOrAdd(FontKeyOf(f));
    colors.IndexOrAdd(f.Color & 0xFFFFFF);
  };
  for (const TRtfParagraph& p : document.Paragraphs) {
    visit(p.Format);
    for (const TRtfRun& run : p.Runs) visit(run.Format);
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1{\\fonttbl";
  const auto& fontEntries = fonts.Entries();
  for (std::size_t i = 0; i < fontEntries.size(); ++i) {
    const auto& [name, charset, pitch] = fontEntries[i];
    out += "{\\f" + std::to_string(i) + "\\fnil\\fprq" + std::to_string(pitch) + "\\fcharset" +
           std::to_string(charset) + " ";
    AppendFontName(out, name);
    out += ";}";
  }
  // Index 0 is the automatic colour; every colour used is written out.
  out += "}\r\n{\\colortbl ;";
  for (TColor c : colors.Entries())
    out += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
           "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
  out += "}\r\n\\pard";

  auto words = [&](const TCharFormat& f) {
    return FormatWords(f, fonts.IndexOrAdd(FontKeyOf(f)),
                       colors.IndexOrAdd(f.Color & 0xFFFFFF) + 1);
  };
  for (const TRtfParagraph& p : document.Paragraphs) {
    if (p.Runs.empty()) out += words(p.Format);
    for (const TRtfRun& run : p.Runs) {
      out += words(run.Format);
      AppendText(out, run.Text);
    }
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}
