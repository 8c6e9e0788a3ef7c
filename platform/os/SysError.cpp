#include "platform/os/SysError.h"

#include <locale.h>
#include <string.h>

std::string SysErrorMessage(int errorCode) {
  // The "C" locale keeps the text untranslated even after setlocale(LC_ALL, "").
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  if (cLocale != static_cast<locale_t>(0)) return strerror_l(errorCode, cLocale);
  return "Error " + std::to_string(errorCode);
}
