/*
 * Checks a path for characters that a quoted command-line word cannot hold, and supplies the text
 * refusing it.
 */
#include "shell/paths/PathParts.h"

#include "platform/text/CpLiteral.h"

bool CarriesOnCommandLine(const std::string& Path) {
  for (char c : Path) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 and 0x7F are refused; bytes from 0x80 up pass.
    if (c == '"' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::string UncarriablePathText() {
  return "Путь содержит кавычку или управляющий символ, которые нельзя передать в командной строке и bat-файле. Путь не принят!"_cp;
}
