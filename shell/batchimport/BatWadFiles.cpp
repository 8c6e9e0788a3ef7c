// The texture files a CSG line includes with "-wadinclude": they make the
// preset's "[WADS]" block.
#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "platform/text/CpLiteral.h"
#include "shell/batchimport/BatConversion.h"

namespace {

bool HasExtension(const std::string& word) {
  const std::size_t folder = word.find_last_of("\\/:");
  return word.find('.', folder == std::string::npos ? 0 : folder + 1) != std::string::npos;
}

}  // namespace

void TakeWadFiles(TBatConversion& Conv, std::vector<std::string>& Words, TStringList& Dest) {
  Dest.Add("[WADS]");
  const std::size_t n = Words.size();
  for (std::size_t i = static_cast<std::size_t>(FirstArgument(Words)); i < n; ++i) {
    if (!SameTextOem(Words[i], "-WADINCLUDE")) continue;
    Words[i].clear();
    const std::size_t v = i + 1;
    if (v >= n || Words[v].empty()) {
      Conv.ErrorLine(" Не найден параметр опции \"wadinclude\""_cp);
      continue;
    }
    const bool wadFile = OemUpperCase(Words[v]).find(".WAD") != std::string::npos;
    if (!wadFile && HasExtension(Words[v])) {
      // A file of another kind; the walk ends here: later "-wadinclude"
      // words stay unplaced.
      Conv.ErrorLine(" Ошибка параметра для опции \"wadinclude\". Строка \""_cp + Words[v] +
                     "\" не я вляется представлением пути к файлу текстур(.wad)!"_cp);
      break;
    }
    // A name without extension is one the tools match against the WAD
    // names ("-wadinclude sablecreek"): listed as the line carries it, the
    // list's items going on the line as they stand.
    const bool bare = !wadFile && Words[v].find(' ') == std::string::npos;
    Dest.Add(bare ? Words[v] : QuoteString(Words[v]));
    Words[v].clear();
    i = v;
  }
  Dest.Add("[END_WADS]");
}
