#pragma once
// Conversion between the system's 8-bit texts (CP1251) and Unicode. Only the
// layer converts: file names on their way to the OS, and texts on their way
// to and from the widgets.
#include <string>
#include <string_view>

// Always succeeds: every byte has its character.
std::string Cp1251ToUtf8(std::string_view text);
std::u16string Cp1251ToUtf16(std::string_view text);

// Fails (false, out untouched) on text that CP1251 cannot hold or that is not
// valid UTF-8 / UTF-16: such input is refused, never turned into '?'.
bool TryUtf8ToCp1251(std::string_view text, std::string& out);
bool TryUtf16ToCp1251(std::u16string_view text, std::string& out);

// The same, raising ECodePageError with the offending text.
std::string Utf8ToCp1251(std::string_view text);
std::string Utf16ToCp1251(std::u16string_view text);
