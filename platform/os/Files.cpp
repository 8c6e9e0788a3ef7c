// Placeholder until the path layer lands.
#include "platform/os/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/os/Paths.h"
#include "platform/text/Exception.h"

std::string ReadFileBytes(const std::string& fileName) {
  std::ifstream in(ToNativePath(fileName), std::ios::binary);
  if (!in) throw EFOpenError("Cannot open file \"" + fileName + "\".");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFileAtomic(const std::string& fileName, std::string_view bytes) {
  std::ofstream out(ToNativePath(fileName), std::ios::binary | std::ios::trunc);
  if (!out) throw EFCreateError("Cannot create file \"" + fileName + "\".");
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& f) { return std::filesystem::is_regular_file(ToNativePath(f)); }
bool DirectoryExists(const std::string& d) { return std::filesystem::is_directory(ToNativePath(d)); }
bool ForceDirectories(const std::string& d) {
  std::error_code ec;
  std::filesystem::create_directories(ToNativePath(d), ec);
  return DirectoryExists(d);
}
bool DeleteFile(const std::string& f) {
  std::error_code ec;
  return std::filesystem::remove(ToNativePath(f), ec);
}
bool CopyFile(const std::string&, const std::string&, bool) { return false; }
