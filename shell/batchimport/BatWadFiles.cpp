// The texture files a CSG line includes with "-wadinclude": they make the
// preset's "[WADS]" block.
#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "platform/text/CpLiteral.h"
#include "shell/batchimport/BatConversion.h"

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
    if (OemUpperCase(Words[v]).find(".WAD") == std::string::npos) {
      // The walk ends here: later "-wadinclude" words stay unplaced.
      Conv.ErrorLine(" Ошибка параметра для опции \"wadinclude\". Строка \""_cp + Words[v] +
                     "\" не я вляется представлением пути к файлу текстур(.wad)!"_cp);
      break;
    }
    Dest.Add(QuoteString(Words[v]));
    Words[v].clear();
    i = v;
  }
  Dest.Add("[END_WADS]");
}
