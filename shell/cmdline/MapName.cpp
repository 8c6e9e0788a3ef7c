#include "shell/cmdline/MapName.h"

std::string MapPathNoExt(std::string_view MapPath) {
  const std::size_t dot = MapPath.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(MapPath);
  const std::size_t slash = MapPath.rfind('\\');
  if (slash != std::string_view::npos && slash > dot) return std::string(MapPath);
  return std::string(MapPath.substr(0, dot));
}

std::string MapBaseName(std::string_view MapPath) {
  const std::string noExt = MapPathNoExt(MapPath);
  const std::size_t slash = noExt.rfind('\\');
  return slash == std::string::npos ? noExt : noExt.substr(slash + 1);
}

std::string MapFileOf(std::string_view MapPath) {
  // A folder names no map file.
  if (MapPath.empty() || MapPath.back() == '\\' || MapPath.back() == ':' ||
      MapPathNoExt(MapPath) != MapPath)
    return std::string(MapPath);
  return std::string(MapPath) + ".map";
}
