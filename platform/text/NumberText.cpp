// Placeholder until the number layer lands.
#include "platform/text/NumberText.h"

#include "platform/text/Exception.h"

int StrToInt(const std::string& s) { return std::stoi(s); }
Extended StrToFloat(const std::string& s) { return std::stold(s); }
bool TryStrToFloat(const std::string&, Extended&) { return false; }
std::string IntToStr(long long value) { return std::to_string(value); }
std::string FloatToStr(Extended value) { return std::to_string(static_cast<double>(value)); }
