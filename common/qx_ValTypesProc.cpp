/*
 * Turns number texts into int or Extended with a fallback. Each converter checks the text first;
 * on a bad text, ReportBadNumber writes an error line and then a warning naming the default, and
 * the default is returned. Integer texts must pass IsBadNumber's character rules and
 * BeyondInteger's range test before StrToInt runs. Reals go to the platform's TryStrToFloat and
 * must come out finite. StrToIntOrDefault wraps StrToIntChecked to catch the one conversion error
 * those checks let through.
 */
#include "common/qx_ValTypesProc.h"

#include <algorithm>
#include <cmath>

#include "common/qx_SpecStr.h"
#include "common/qx_SpecSysProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"

namespace {

constexpr int kInteger = 1;
constexpr int kReal = 2;

void ReportBadNumber(const std::string& text, const std::string& defaultText,
                     const std::string& context) {
  AddErrorMessage(
      "["_cp + context + "] Невозможно преобразование строки \""_cp + text + "\" в число!"_cp,
      false);
  AddWarningMessage("["_cp + context + "] Автозамена строки \""_cp + text + "\" на \""_cp +
                        defaultText + "\" - значение по умолчанию!"_cp,
                    false);
}

// A text the check lets through whose digits 32 bits cannot hold: a bad
// number like any other (a lone "-" is left to the conversion's error).
bool BeyondInteger(const std::string& t) {
  // Leading '-' and '0' are skipped, so "-000123" is judged by its three digits. A text made only
  // of those characters ("-", "0", "-0") is never out of range.
  const std::size_t first = t.find_first_not_of("-0");
  if (first == std::string::npos) return false;
  const std::string digits = t.substr(first);
  // Eleven or more significant digits are always out of range; exactly ten are compared with the
  // limit for the sign.
  if (digits.size() > 10) return true;
  // "2147483648" is out of range but "-2147483648" is not, because the negative limit is one
  // larger.
  const unsigned long long limit = t.front() == '-' ? 2147483648ull : 2147483647ull;
  return digits.size() == 10 && std::stoull(digits) > limit;
}

// The controls hold doubles: a value beyond them would show as INF.
bool TryFiniteFloat(const std::string& s, Extended& value) {
  return TryStrToFloat(s, value) && std::isfinite(static_cast<double>(value));
}

// A point read as the system's decimal mark.
std::string WithDecimalSeparator(std::string s) {
  std::replace(s.begin(), s.end(), '.', DecimalSeparator);
  return s;
}

}  // namespace

// A kind other than 1 or 2 skips the per-character loop, so only the '-' and '.' shape rules
// apply.
bool IsBadNumber(const std::string& s, int kind) {
  if (s.empty()) return true;
  const auto minuses = std::count(s.begin(), s.end(), '-');
  const auto points = std::count(s.begin(), s.end(), '.');
  if (minuses > 1 || points > 1) return true;
  if (s.front() == '.' || s.back() == '.') return true;
  // A single '-' must be the first character: "1-2" fails here, while "-12" passes.
  if (minuses == 1 && s.front() != '-') return true;
  for (const char c : s) {
    const bool digit = c >= '0' && c <= '9';
    if (kind == kInteger && !digit && c != '-') return true;
    if (kind == kReal && !digit && c != '-' && c != '.') return true;
  }
  return false;
}

int StrToIntChecked(const std::string& s, int def, const std::string& context) {
  const std::string t = RemoveChar(s, ' ');
  // Blanks go before the check, so " 1 2 " reads as 12.
  const bool bad = IsBadNumber(t, kInteger) || BeyondInteger(t);
  if (!bad) return StrToInt(t);
  // The test is on the original text: a text of blanks only leaves t empty and is reported, while
  // an empty s is not.
  if (!s.empty()) ReportBadNumber(s, IntToStr(def), context);
  return def;
}

int StrToIntOrDefault(const std::string& s, int def, const std::string& context) {
  try {
    return StrToIntChecked(s, def, context);
  } catch (const EConvertError&) {
    // The lone "-" the check lets through.
    ReportBadNumber(s, IntToStr(def), context);
    return def;
  }
}

int GetFieldInt(const std::string& s, int n, char sep, int def, const std::string& context) {
  const std::string f = GetField(s, n, sep);
  // Unlike StrToIntChecked, blanks are kept and an empty field is reported. A field of "-" passes
  // both tests, so StrToInt raises and nothing here catches it.
  if (!IsBadNumber(f, kInteger) && !BeyondInteger(f)) return StrToInt(f);
  ReportBadNumber(f, IntToStr(def), context);
  return def;
}

Extended GetFieldFloat(const std::string& s, int n, char sep, Extended def,
                       const std::string& context) {
  return StrToFloatChecked(GetField(s, n, sep), context, def);
}

Extended StrToFloatChecked(const std::string& s, const std::string& context, Extended def) {
  if (s.empty()) return def;
  Extended value = 0;
  // A text that converts but overflows to infinity, such as "1e400", fails here and is reported.
  if (TryFiniteFloat(s, value)) return value;
  ReportBadNumber(s, FloatToStr(def), context);
  return def;
}

Extended StrToFloatDot(const std::string& s) { return StrToFloat(WithDecimalSeparator(s)); }

Extended StrToFloatDotChecked(const std::string& s, const std::string& context, Extended def) {
  if (s.empty()) return def;
  Extended value = 0;
  // Only the converted copy carries the system's mark; the report below shows s unchanged.
  if (TryFiniteFloat(WithDecimalSeparator(s), value)) return value;
  ReportBadNumber(s, FloatToStr(def), context);
  return def;
}
