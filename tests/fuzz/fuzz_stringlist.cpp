// The line-list reader on any bytes: lines hold no line end and no zero
// byte, the list saved and read again is the same, and the key lookup finds
// a line whose key it is.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/text/StringList.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TStringList list;
  list.SetText(bytes);
  for (const std::string& line : list.Lines())
    Check(line.find_first_of(std::string("\r\n\0", 3)) == std::string::npos);

  TStringList again;
  again.SetText(list.Text());
  Check(again.Lines() == list.Lines());

  for (int i = 0; i < list.Count() && i < 8; ++i) {
    const std::string& line = list[i];
    Check(list.IndexOf(line) >= 0 && list.IndexOf(line) <= i);
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const int found = list.IndexOfName(line.substr(0, eq));
    Check(found >= 0 && found <= i);
    const std::string& named = list[found];
    Check(list.Values(line.substr(0, eq)) == named.substr(named.find('=') + 1));
  }
  return 0;
}
