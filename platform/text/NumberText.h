#pragma once
// Number <-> text as the framework converts them. The decimal separator is
// fixed to ',' (the regional setting the system was made for), never taken
// from the process locale, so files read and write the same everywhere.
#include <string>

using Extended = long double;

inline constexpr char DecimalSeparator = ',';

// Decimal integer with optional leading blanks and sign (also "$1F" and
// "0x1F" hex, as the framework accepts); 32-bit range. Otherwise raises
// EConvertError "'<S>' is not a valid integer value".
int StrToInt(const std::string& s);

// Real with ',' as the decimal separator, optional surrounding blanks, sign
// and exponent. Otherwise raises EConvertError
// "'<S>' is not a valid floating point value".
Extended StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, Extended& value);

std::string IntToStr(long long value);

// General format: shortest text of up to 15 significant digits, fixed
// notation unless the exponent is below -5 or 15 and above ("1E20", "1E-7").
std::string FloatToStr(Extended value);

// FloatToStr with a point as the decimal mark: numbers as the compile tools
// read them, whatever the system's separator.
std::string FloatToStrDot(Extended value);
