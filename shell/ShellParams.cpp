#include "shell/ShellParams.h"

#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"

namespace {
std::vector<std::string> g_params;
}  // namespace

void SetShellParams(int argc, char** argv) {
  g_params.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    std::string param;
    try {
      param = !word.empty() && word[0] == '/' ? ToWindowsPath(word) : Utf8ToCp1251(word);
    } catch (const std::exception&) {
      // A name CP1251 cannot hold names no file the system can open.
      param.clear();
    }
    g_params.push_back(param);
  }
}

std::string ParamStr(int n) {
  if (n < 1 || n > static_cast<int>(g_params.size())) return {};
  return g_params[n - 1];
}
