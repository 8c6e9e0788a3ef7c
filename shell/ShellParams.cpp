/*
 * Converts the command-line words once into system form and keeps them in two parallel vectors
 * that ParamStr and ParamInSystemForm read by number from 1. SetShellParams must run before either
 * reader; it skips argv[0] and empties the earlier lists first, so a second call replaces
 * everything.
 */
#include "shell/ShellParams.h"

#include "platform/os/Paths.h"
#include "platform/text/Cp1251.h"
#include "platform/text/CpLiteral.h"

const std::string UnheldCommandLineFileText =
    "Имя файла, указанного в командной строке, содержит символы вне кодовой страницы 1251. "
    "Файл не может быть открыт!"_cp;

namespace {
std::vector<std::string> g_params;
std::vector<bool> g_unheld;
}  // namespace

void SetShellParams(int argc, char** argv) {
  g_params.clear();
  g_unheld.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    std::string param;
    bool unheld = false;
    try {
      // A word starting with "/" is taken as a native absolute path and turned into Windows form;
      // any other word is recoded from UTF-8 to CP1251.
      param = !word.empty() && word[0] == '/' ? ToWindowsPath(word) : Utf8ToCp1251(word);
    } catch (const std::exception&) {
      // A name CP1251 cannot hold names no file the system can open.
      param.clear();
      // The empty text still takes a slot, so the numbers of later parameters do not shift.
      unheld = true;
    }
    g_params.push_back(param);
    g_unheld.push_back(unheld);
  }
}

std::string ParamStr(int n) {
  // Any n out of range, 0 and negatives included, gives the empty text.
  if (n < 1 || n > static_cast<int>(g_params.size())) return {};
  return g_params[n - 1];
}

bool ParamInSystemForm(int n) {
  // A number with no parameter counts as held, so false comes only for a parameter that was given
  // but could not be converted.
  if (n < 1 || n > static_cast<int>(g_unheld.size())) return true;
  return !g_unheld[n - 1];
}
