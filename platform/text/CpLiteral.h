/*
 * Turns a UTF-8 string literal into CP1251 bytes at compile time. The literal becomes a Utf8Source
 * template argument. ConvertedLength counts its code points to size the array, Convert fills that
 * array through cp1251::FromUnicode, and kConverted keeps one static array per literal. A throw
 * inside these constexpr functions, for bad UTF-8 or a character with no byte, makes the build
 * fail.
 */
#pragma once
// "Ошибка"_cp: a UTF-8 source literal turned into its CP1251 bytes while
// compiling. A character that CP1251 cannot hold stops the build.
#include <array>
#include <cstddef>
#include <string>

#include "platform/text/Cp1251Table.h"

namespace cpliteral {

// The literal is copied into a class-type value so that it can serve as a template argument.
template <std::size_t N>
struct Utf8Source {
  char bytes[N]{};
  constexpr Utf8Source(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
  constexpr std::size_t size() const { return N - 1; }  // without the NUL
};

// Decodes one UTF-8 sequence at i; advances i.
constexpr char32_t DecodeAt(const char* s, std::size_t n, std::size_t& i) {
  const unsigned char b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t c = 0;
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
    throw "invalid UTF-8 in a _cp literal";
  if (i + extra >= n + 1) throw "truncated UTF-8 in a _cp literal";
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) throw "invalid UTF-8 in a _cp literal";
    c = (c << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return c;
}

// One CP1251 byte per code point, so the code-point count is the output size: "Ошибка" gives 6.
template <Utf8Source S>
constexpr std::size_t ConvertedLength() {
  std::size_t i = 0, len = 0;
  while (i < S.size()) {
    DecodeAt(S.bytes, S.size(), i);
    ++len;
  }
  return len;
}

template <Utf8Source S>
constexpr auto Convert() {
  std::array<char, ConvertedLength<S>()> out{};
  std::size_t i = 0, o = 0;
  while (i < S.size()) {
    const int b = cp1251::FromUnicode(DecodeAt(S.bytes, S.size(), i));
    if (b < 0) throw "a character of this _cp literal has no place in code page 1251";
    out[o++] = static_cast<char>(static_cast<unsigned char>(b));
  }
  return out;
}

template <Utf8Source S>
inline constexpr auto kConverted = Convert<S>();

}  // namespace cpliteral

template <cpliteral::Utf8Source S>
inline std::string operator""_cp() {
  // The array holds no NUL, so the size is passed explicitly; only the std::string is built at run
  // time.
  constexpr const auto& bytes = cpliteral::kConverted<S>;
  return std::string(bytes.data(), bytes.size());
}
