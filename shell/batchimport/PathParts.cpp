/*
 * Splits a path at its last separator, a drive's colon counting as one.
 */
#include "shell/batchimport/PathParts.h"

std::string FileNamePart(const std::string& Path) {
  const std::size_t sep = Path.find_last_of("\\/:");
  return sep == std::string::npos ? Path : Path.substr(sep + 1);
}

std::string FolderPart(const std::string& Path) {
  const std::size_t sep = Path.find_last_of("\\/:");
  // Example: "C:\maps\a.map" gives "C:\maps\", and "C:a.map" gives "C:".
  return sep == std::string::npos ? std::string() : Path.substr(0, sep + 1);
}
