// Placeholder until the path layer lands.
#include "platform/os/Paths.h"

#include <algorithm>

#include "platform/text/Cp1251.h"

std::string ToNativePath(const std::string& path) {
  std::string p = Cp1251ToUtf8(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}
std::string ToNativeExecutablePath(const std::string& path) { return ToNativePath(path); }
std::string ToWindowsPath(const std::string& nativePath) { return Utf8ToCp1251(nativePath); }
bool IsAbsolutePath(const std::string& path) {
  return (path.size() >= 2 && path[1] == ':') || (!path.empty() && path[0] == '/');
}
std::string ProgramFolderNative() { return "./"; }
std::string ProgramFolder() { return ".\\"; }
void SetProgramFolderNative(const std::string&) {}
std::string GetCurrentDir() { return ".\\"; }
bool SetCurrentDir(const std::string&) { return false; }
