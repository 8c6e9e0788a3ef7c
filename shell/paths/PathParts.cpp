#include "shell/paths/PathParts.h"

#include "platform/text/CpLiteral.h"

std::string FolderPartOf(const std::string& Path) {
  const std::size_t at = Path.rfind('\\');
  return at == std::string::npos ? std::string() : Path.substr(0, at + 1);
}

std::string FileNamePartOf(const std::string& Path) { return Path.substr(FolderPartOf(Path).size()); }

std::string FolderWithoutBackslash(const std::string& Path) {
  const std::string folder = FolderPartOf(Path);
  return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
}

bool CarriesOnCommandLine(const std::string& Path) {
  for (char c : Path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

std::string UncarriablePathText() {
  return "Путь содержит кавычку или управляющий символ, которые нельзя передать в командной строке и bat-файле. Путь не принят!"_cp;
}
