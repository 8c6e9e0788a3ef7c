// A tool line's words matched against its stage's description block: each
// description line gives one preset line; an option takes the switch that
// names it, and its parameter line the values behind that switch.
#include "common/qx_SpecStr.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"
#include "shell/batchimport/BatConversion.h"
#include "shell/batchimport/QxpOptionLine.h"

namespace {

// Only a check box's switch name or a choice among named items can be
// matched by a switch; an option line of a text, a number or a free combo
// would take any switch for its value and hide it from the report of
// unknown words.
bool NamesSwitches(const std::string& d) {
  const std::string kind = d.size() >= 3 ? d.substr(1, 2) : std::string();
  if (kind == "CH") return true;
  return kind == "CO" && CopyAfterChar(d, "=").find('|') != std::string::npos;
}

}  // namespace

void WalkToolDescription(TBatConversion& Conv, std::vector<std::string>& Words, int Stage,
                         TStringList& Dest) {
  const std::string ofStage = " компилятора "_cp + CompilerNames[Stage];
  const int n = static_cast<int>(Words.size());
  // Carried from line to line: the next word to look at, the end of the
  // last matched option's values, how many it takes, its name and state.
  // A parameter line with no option line above it takes no values.
  int p = 1;
  int end = 0;
  int count = 0;
  std::string name;
  char state = '-';
  const TStringList& block = Conv.ConvDVNblock;
  for (int i = 0; i < block.Count(); ++i) {
    const std::string& d = block.Get(i);
    const char lead = d.empty() ? '\0' : d[0];
    const bool option = lead >= '0' && lead <= '4';
    const std::string optContext = "\"" + (option ? CopyAfterChar(d, "=") : name) + "\"" + ofStage;
    std::string r = OptionToQxpLine(d, "", '-', optContext);
    if (option) {
      count = lead - '0';
      name = CopyAfterChar(d, "=");
      p = 1;
      state = '-';
      bool matched = false;
      if (!NamesSwitches(d)) p = n;
      for (; p < n && !matched; ++p) {
        const std::string& w = Words[static_cast<std::size_t>(p)];
        if (w.empty() || w[0] != '-') continue;
        const std::string fit = OptionToQxpLine(d, w.substr(1), '-', optContext);
        if (fit.empty()) continue;
        r = fit;
        Words[static_cast<std::size_t>(p)].clear();
        state = '+';
        matched = true;
      }
      if (matched) {
        end = p + count;
        if (end > n) {
          end = n;
          Conv.ErrorLine("  Неверный параметр опции "_cp + name);
        }
      } else {
        end = n;
      }
    } else if (lead == '#') {
      std::string values;
      for (; p < end; ++p) {
        std::string& w = Words[static_cast<std::size_t>(p)];
        if (w.empty()) continue;
        values = count >= 2 ? values + " " + w : w;
        w.clear();
      }
      r = OptionToQxpLine(d, values, state, optContext);
      if (r.empty()) r = OptionToQxpLine(d, "", state, name + ofStage);
      p = 1;
    }
    Dest.Add(r);
  }
}
