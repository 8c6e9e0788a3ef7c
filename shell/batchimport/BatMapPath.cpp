// The map path of a tool line: its first argument or its last word, the
// user choosing when both could be; and the words left over after it.
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/batch/BatCurrentFolder.h"
#include "shell/batchimport/BatConversion.h"
#include "shell/cmdline/MapName.h"

namespace {

void Take(TBatConversion& conv, std::string& word) {
  // "...\maps\qxbox", as most batch files name the map, is qxbox.map; a
  // relative one is stored whole, so the check, the tools and the copies
  // all find the same file.
  conv.General.SetMapPath(MapFileOfWord(conv, word));
  word.clear();
  conv.MapFound = true;
}

// A switch ("-qbism", "-bumpmaps") is never the map, known to the
// description or not.
bool IsMapCandidate(const std::string& word) { return !word.empty() && word[0] != '-'; }

}  // namespace

std::string MapFileOfWord(const TBatConversion& Conv, const std::string& Word) {
  return MapFileOf(ResolveBatPath(Conv.Folder, Word));
}

bool TakeMapPath(TBatConversion& Conv, std::vector<std::string>& Words, int Stage) {
  const std::string& stageName = CompilerNames[Stage];
  const int n = static_cast<int>(Words.size());
  const bool remarked = FirstArgument(Words) == 2;
  const int j = remarked && n > 2 ? 2 : 1;
  std::string& a = Words[static_cast<std::size_t>(j)];
  std::string& z = Words[static_cast<std::size_t>(n - 1)];
  const bool first = IsMapCandidate(a);
  const bool last = IsMapCandidate(z);
  if (j < n - 1 && a != z) {
    if (Conv.MapFound) return true;
    if (first && !last) {
      Take(Conv, a);
    } else if (!first && last) {
      Take(Conv, z);
    } else if (first && last) {
      switch (Conv.Choices.ChooseMapPath(stageName, a, z)) {
        case TMapPathChoice::First: Take(Conv, a); break;
        case TMapPathChoice::Second: Take(Conv, z); break;
        case TMapPathChoice::Skip: break;
        case TMapPathChoice::Cancel: return false;
      }
    }
    return true;
  }
  if ((!first && !last) || (n == 2 && remarked)) {
    Conv.ErrorLine(" В строке запуска компилятора "_cp + stageName +
                   " не указан путь к файлу карты!"_cp);
  } else if (j == n - 1 && !Conv.MapFound) {
    Take(Conv, a);
  }
  return true;
}

void ReportUnplacedWords(const TBatConversion& Conv, const std::vector<std::string>& Words,
                         int Stage) {
  for (std::size_t i = static_cast<std::size_t>(FirstArgument(Words)); i < Words.size(); ++i) {
    const std::string& w = Words[i];
    if (w.empty() || w == Conv.General.MapPath || MapFileOfWord(Conv, w) == Conv.General.MapPath)
      continue;
    Conv.ErrorLine(" Неизвестная опция \""_cp + w + "\" компилятора "_cp + CompilerNames[Stage] +
                   "!");
  }
}
