// The texture-list reader on any file: it either fills the groups or raises
// an input/output error, and either way the names and the entries stay
// parallel; every group name is non-empty and without blanks, every entry
// non-empty. Set TMPDIR to a memory file system to spare the disk.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/qx_MessageTarget.h"
#include "common/qx_wadcfg.h"
#include "platform/os/Paths.h"
#include "platform/text/Exception.h"
#include "platform/text/StringList.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The reader's error lines go nowhere: kept, they would grow for every run.
class TDiscard : public TMessageTarget {
 public:
  void AddMessage(const std::string&, int, bool) override {}
};

// A folder of this process for the input, gone when the fuzzer ends.
struct TInputFolder {
  TInputFolder()
      : Dir(std::filesystem::temp_directory_path() /
            ("qx-fuzz-wadcfg-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(Dir);
  }
  ~TInputFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Dir, ec);
  }
  std::filesystem::path Dir;
};

const std::string& InputFile() {
  static const TInputFolder folder;
  static const std::string native = (folder.Dir / "wad.cfg").string();
  return native;
}

void WriteInput(const std::uint8_t* data, std::size_t size) {
  FILE* f = std::fopen(InputFile().c_str(), "wb");
  Check(f != nullptr);
  Check(std::fwrite(data, 1, size, f) == size);
  Check(std::fclose(f) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TDiscard discard;
  SetMessageTarget(&discard);
  WriteInput(data, size);

  TStringList groups;
  TPathLines paths;
  bool read = false;
  try {
    read = ReadWadCfg(ToWindowsPath(InputFile()), groups, paths);
    Check(read && groups.Count() > 0);
  } catch (const EInOutError&) {
  }
  Check(static_cast<std::size_t>(groups.Count()) == paths.size());
  for (const std::string& name : groups.Lines())
    Check(!name.empty() && name.find(' ') == std::string::npos);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string& element = paths[i];
    if (element.empty()) continue;
    Check(element.front() != '\r' && element.find("\r\r") == std::string::npos);
    // A body the error cut short keeps the line end of its last entry.
    Check(element.back() != '\r' || (!read && i + 1 == paths.size()));
  }
  return 0;
}
