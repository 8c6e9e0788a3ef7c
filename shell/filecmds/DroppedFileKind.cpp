/*
 * Classifies a dropped file by its name alone. The folder is stripped, then the name is tried
 * against a fixed list of masks in order, and the first match picks the kind. Both sides are
 * upper-cased before a recursive matcher walks them.
 */
#include "shell/filecmds/DroppedFileKind.h"

#include "platform/os/Paths.h"
#include "platform/text/AnsiCase.h"
#include "shell/paths/PathParts.h"

namespace {

bool Match(const std::string& name, std::size_t n, const std::string& mask, std::size_t m) {
  while (m < mask.size()) {
    // A '*' tries every split: it takes from zero characters up to the rest of the name, and the
    // remaining mask must match what follows.
    if (mask[m] == '*') {
      for (std::size_t k = n; k <= name.size(); ++k)
        if (Match(name, k, mask, m + 1)) return true;
      return false;
    }
    if (n >= name.size() || (mask[m] != '?' && mask[m] != name[n])) return false;
    ++n;
    ++m;
  }
  // The mask has run out, so all of the name must be used: "A.MAP" against "*.MA" fails here.
  return n == name.size();
}

}  // namespace

bool MatchesFileMask(const std::string& Name, const std::string& Mask) {
  return Match(AnsiUpperCase(Name), 0, AnsiUpperCase(Mask), 0);
}

TDroppedFileKind DroppedFileKindOf(const std::string& Path) {
  // In this order: "netvis.exe" before "*vis.exe".
  static const struct {
    const char* Mask;
    TDroppedFileKind Kind;
  } kRules[] = {
      {"*.bat", TDroppedFileKind::Config}, {"*.qxp", TDroppedFileKind::Config},
      {"*.map", TDroppedFileKind::Map},    {"*csg.exe", TDroppedFileKind::CSG},
      {"*bsp.exe", TDroppedFileKind::BSP}, {"netvis.exe", TDroppedFileKind::NETVIS},
      {"*vis.exe", TDroppedFileKind::VIS}, {"*rad.exe", TDroppedFileKind::RAD},
      {"hl.exe", TDroppedFileKind::Game},
  };
  const std::string name = ExtractFileName(Path);
  for (const auto& rule : kRules)
    if (MatchesFileMask(name, rule.Mask)) return rule.Kind;
  return TDroppedFileKind::Unknown;
}
