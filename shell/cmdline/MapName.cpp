#include "shell/cmdline/MapName.h"

#include "platform/os/Paths.h"

std::string MapPathNoExt(std::string_view MapPath) {
  const std::size_t dot = MapPath.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(MapPath);
  // A dot in a folder's name is no extension.
  if (dot < ExtractFilePath(std::string(MapPath)).size()) return std::string(MapPath);
  return std::string(MapPath.substr(0, dot));
}

std::string MapBaseName(std::string_view MapPath) { return ExtractFileName(MapPathNoExt(MapPath)); }

std::string MapFileOf(std::string_view MapPath) {
  // A folder names no map file.
  if (MapPath.empty() || MapPath.back() == '\\' || MapPath.back() == '/' || MapPath.back() == ':' ||
      MapPathNoExt(MapPath) != MapPath)
    return std::string(MapPath);
  return std::string(MapPath) + ".map";
}
