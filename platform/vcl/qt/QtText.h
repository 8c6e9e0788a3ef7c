#pragma once
// Text at the widget boundary (inside the layer only): the system's CP1251
// strings become QString on the way to a widget; text coming back from the
// user that CP1251 cannot hold is refused.
#include <QString>
#include <string>

#include "platform/text/Cp1251.h"

inline QString ToQString(const std::string& text) {
  const std::u16string u = Cp1251ToUtf16(text);
  return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

// False when CP1251 cannot hold the text.
inline bool TryFromQString(const QString& text, std::string& out) {
  return TryUtf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())),
                          out);
}

// Raises ECodePageError when CP1251 cannot hold the text.
inline std::string FromQString(const QString& text) {
  return Utf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}

// The error box for input that CP1251 cannot hold (the conversion's own
// message); the caller has already put the old text back.
void RefuseText(const QString& text);
