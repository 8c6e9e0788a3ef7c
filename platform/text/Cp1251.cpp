/*
 * Converts between CP1251 bytes and UTF-8 or UTF-16 through the cp1251 table functions. Decoding
 * looks up each byte and cannot fail. Encoding decodes each UTF-8 sequence or UTF-16 unit, asks
 * FromUnicode for its byte, and stops at the first malformed or unmappable one. The Try forms
 * leave out untouched on failure, and the throwing forms wrap them.
 */
#include "platform/text/Cp1251.h"

#include "platform/text/Cp1251Table.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"

namespace {

// ToUnicode yields a byte below 0x80, a value in 0x0410..0x044F or a char16_t from the table, so
// three bytes always suffice.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Next code point of UTF-8 text, or -1 on a malformed sequence.
long NextUtf8(std::string_view s, std::size_t& i) {
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra;
  char32_t c;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else
    return -1;
  // All extra continuation bytes must lie inside s: a two-byte lead at the last position fails
  // here.
  if (i + extra >= s.size()) return -1;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return -1;
    c = (c << 6) | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  // Example: C0 80 decodes to 0 with extra 1, which is below 0x80, so it is refused.
  if (c < kMin[extra]) return -1;  // overlong form
  i += extra + 1;
  return static_cast<long>(c);
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Cyrillic letters take two UTF-8 bytes each, hence the doubled reserve.
  out.reserve(text.size() * 2);
  for (unsigned char b : text) AppendUtf8(out, cp1251::ToUnicode(b));
  return out;
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Every value ToUnicode returns is below 0x10000, so one UTF-16 unit holds it.
  for (unsigned char b : text) out += static_cast<char16_t>(cp1251::ToUnicode(b));
  return out;
}

bool TryUtf8ToCp1251(std::string_view text, std::string& out) {
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const long c = NextUtf8(text, i);
    if (c < 0) return false;
    const int b = cp1251::FromUnicode(static_cast<char32_t>(c));
    // Code points above the BMP, surrogate values and anything else outside the table all get -1
    // from FromUnicode here.
    if (b < 0) return false;
    result += static_cast<char>(b);
  }
  // Reached only when every character converted, so a failure leaves out as it was.
  out = std::move(result);
  return true;
}

bool TryUtf16ToCp1251(std::u16string_view text, std::string& out) {
  std::string result;
  result.reserve(text.size());
  for (char16_t c : text) {
    // Surrogates never name a CP1251 character.
    const int b = (c >= 0xD800 && c <= 0xDFFF) ? -1 : cp1251::FromUnicode(c);
    if (b < 0) return false;
    result += static_cast<char>(b);
  }
  out = std::move(result);
  return true;
}

// The offending text itself cannot go into the CP1251 message.
std::string Utf8ToCp1251(std::string_view text) {
  std::string out;
  if (!TryUtf8ToCp1251(text, out))
    throw ECodePageError("Текст содержит символы вне кодовой страницы 1251"_cp);
  return out;
}

std::string Utf16ToCp1251(std::u16string_view text) {
  std::string out;
  if (!TryUtf16ToCp1251(text, out))
    throw ECodePageError("Текст содержит символы вне кодовой страницы 1251"_cp);
  return out;
}
