#include "platform/os/SysError.h"

#include <locale.h>
#include <string.h>

#include "platform/text/Cp1251.h"

std::string SysErrorMessage(int errorCode) {
  // The "C" locale keeps the text untranslated even after setlocale(LC_ALL, "").
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (cLocale != static_cast<locale_t>(0)) return strerror_l(errorCode, cLocale);
  return "Error " + std::to_string(errorCode);
}

namespace {

// The environment's language with UTF-8 text, whatever code set the
// environment names: the conversion below reads UTF-8 only.
locale_t UserMessagesLocale() {
  locale_t user = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return user;
  if (locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", user); utf8 != static_cast<locale_t>(0))
    return utf8;
  return user;
}

}  // namespace

std::string SysErrorText(int errorCode) {
  static const locale_t user = UserMessagesLocale();
  if (user != static_cast<locale_t>(0)) {
    std::string text;
    if (TryUtf8ToCp1251(strerror_l(errorCode, user), text)) return text;
  }
  return SysErrorMessage(errorCode);
}
