/*
 * Parses and prints numbers in the framework's text forms. StrToInt and StrToFloat wrap their Try
 * parsers and raise EConvertError. TryStrToFloat checks the syntax with ',' as separator, rewrites
 * the number in C form and hands it to strtold_l under a cached "C" locale. FloatToStr rounds to
 * 15 significant digits with to_chars and lays the digits out itself; FloatToStrDot swaps its
 * separator for a point.
 */
#include "platform/text/NumberText.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/CharClass.h"
#include "platform/text/Exception.h"

namespace {

// Only spaces are skipped before the sign, and nothing may follow the digits.
bool TryParseInt(const std::string& s, int& value) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  bool hex = false;
  if (i < n && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A sign or hex prefix with no digits after it, or an empty or all-blank text, fails here.
  if (i == n) return false;

  if (hex) {
    // Hex names a 32-bit pattern: "$FFFFFFFF" is -1, as the framework reads it.
    std::uint64_t acc = 0;
    for (; i < n; ++i) {
      const int d = HexValue(s[i]);
      if (d < 0) return false;
      acc = acc * 16 + static_cast<unsigned>(d);
      // Checked after every digit, so leading zeros are fine but a ninth significant hex digit
      // fails.
      if (acc > 0xFFFFFFFFull) return false;
    }
    std::uint32_t bits = static_cast<std::uint32_t>(acc);
    // The sign negates the 32-bit pattern: "-$1" gives 0xFFFFFFFF, which reads as -1.
    if (negative) bits = 0u - bits;
    value = static_cast<std::int32_t>(bits);
    return true;
  }

  // The negative side allows one more: "-2147483648" fits, but "2147483648" fails.
  const std::uint64_t limit = negative ? 2147483648ull : 2147483647ull;
  std::uint64_t acc = 0;
  for (; i < n; ++i) {
    if (!IsDigit(s[i])) return false;
    acc = acc * 10 + static_cast<unsigned>(s[i] - '0');
    if (acc > limit) return false;
  }
  value = negative ? static_cast<int>(-static_cast<std::int64_t>(acc)) : static_cast<int>(acc);
  return true;
}

// The "C" locale, so that strtold never sees the process's decimal point.
locale_t CLocale() {
  // Created once on first use; a null result makes every float parse fail.
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return loc;
}

}  // namespace

int StrToInt(const std::string& s) {
  int value = 0;
  if (!TryParseInt(s, value)) throw EConvertError("'" + s + "' is not a valid integer value");
  return value;
}

bool TryStrToFloat(const std::string& s, Extended& value) {
  // Checked here by the system's own rules, then handed on in the C form.
  std::size_t i = 0;
  const std::size_t n = s.size();
  std::string c;
  while (i < n && s[i] == ' ') ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) c += s[i++];
  std::size_t digits = 0;
  // digits counts both sides of the separator, so "5," and ",5" are accepted but a bare "," is
  // not.
  for (; i < n && IsDigit(s[i]); ++i, ++digits) c += s[i];
  if (i < n && s[i] == DecimalSeparator) {
    c += '.';
    for (++i; i < n && IsDigit(s[i]); ++i, ++digits) c += s[i];
  }
  if (digits == 0) return false;
  // The exponent needs at least one digit: "1E" and "1E+" fail.
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    c += 'e';
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) c += s[i++];
    std::size_t expDigits = 0;
    for (; i < n && IsDigit(s[i]); ++i, ++expDigits) c += s[i];
    if (expDigits == 0) return false;
  }
  while (i < n && s[i] == ' ') ++i;
  // Only blanks may follow, so "1,5x" fails. Example: " -1,5E3 " is handed on as "-1.5e3".
  if (i != n) return false;

  const locale_t loc = CLocale();
  if (loc == static_cast<locale_t>(nullptr)) return false;
  errno = 0;
  char* end = nullptr;
  const long double v = strtold_l(c.c_str(), &end, loc);
  if (end != c.c_str() + c.size()) return false;
  if (errno == ERANGE && std::isinf(v)) return false;  // beyond the range of Extended
  value = v;  // an underflow reads as zero or the nearest tiny value
  return true;
}

Extended StrToFloat(const std::string& s) {
  Extended value = 0;
  if (!TryStrToFloat(s, value))
    throw EConvertError("'" + s + "' is not a valid floating point value");
  return value;
}

std::string IntToStr(long long value) { return std::to_string(value); }

std::string FloatToStr(Extended value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";

  // 15 significant digits, rounded; the exponent is taken after rounding so
  // that 999999999999999.5 becomes "1E15".
  char buf[64];
  // Precision 14 after the point gives 15 significant digits: 123.45 gives "1.23450000000000e+02".
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t ePos = sci.find('e');
  std::string digits;
  std::size_t k = 0;
  const bool negative = sci[0] == '-';
  if (negative) k = 1;
  for (; k < ePos; ++k)
    if (sci[k] != '.') digits += sci[k];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

  std::string out = negative ? "-" : "";
  // Fixed notation covers exponents -5..14; 1e20 gives "1E20".
  if (exponent < -5 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) out += DecimalSeparator + digits.substr(1);
    out += 'E';
    out += std::to_string(exponent);  // "-7" or "20": no '+'
  } else if (exponent < 0) {
    out += "0";
    out += DecimalSeparator;
    out += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    // intLen digits go before the separator: 123.45 gives "123,45", and 1500 has digits "15"
    // padded to "1500".
    const std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intLen) {
      out += digits + std::string(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen);
      out += DecimalSeparator;
      out += digits.substr(intLen);
    }
  }
  return out;
}

std::string FloatToStrDot(Extended value) {
  std::string text = FloatToStr(value);
  for (char& c : text)
    if (c == DecimalSeparator) c = '.';
  return text;
}
