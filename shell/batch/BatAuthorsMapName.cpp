/*
 * Finds, before the variable expansion, the lines that keep a %MAPNAME% reference below an
 * author's SET MAPNAME line, and later writes the author's value into them. FindAuthorsMapNameRefs
 * walks the list once, tracking the value in force and how many SET MAPNAME lines came before.
 * Each recorded index therefore matches the list once those lines are gone, and
 * PutInAuthorsMapName must run on that later list.
 */
#include "shell/batch/BatAuthorsMapName.h"

#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatSetLine.h"

namespace {

const std::string kReference = "%MAPNAME%";

bool IsMapNameSet(const TBatSetLine& set) {
  return set.Kind == TBatSetKind::Variable && SameTextOem(set.Name, "MAPNAME");
}

}  // namespace

std::vector<TAuthorsMapNameRef> FindAuthorsMapNameRefs(const TBatLineList& Lines) {
  std::vector<TAuthorsMapNameRef> refs;
  bool set = false;
  std::string value;
  std::size_t removed = 0;
  for (std::size_t i = 0; i < Lines.size(); ++i) {
    const TBatLine& line = Lines[i];
    const TBatSetLine setLine = ReadBatSetLine(line.Text);
    // A malformed SET line ends the expansion, so no reference below it is collected either.
    if (setLine.Kind == TBatSetKind::Malformed) break;
    if (IsMapNameSet(setLine)) {
      set = true;
      value = setLine.Value;
      ++removed;
      continue;
    }
    // Only lines the expansion leaves untouched count: another SET line or a disabled line; an
    // enabled plain line has its reference replaced during the expansion.
    const bool leftAsIs = setLine.Kind != TBatSetKind::None || !line.Enabled;
    if (set && leftAsIs && OemUpperCase(line.Text).find(kReference) != std::string::npos)
      refs.push_back({i - removed, value});
  }
  return refs;
}

void PutInAuthorsMapName(TBatLineList& Lines, const std::vector<TAuthorsMapNameRef>& Refs,
                         const std::string& OwnValue) {
  for (const TAuthorsMapNameRef& ref : Refs) {
    // An index past the list's end is skipped.
    if (ref.Line >= Lines.size()) continue;
    // The value was recorded with its quoted blanks protected, so they become blanks again before
    // it is compared with OwnValue.
    const std::string value = ReplaceNameSimbol(ref.Value, '"', ProtectedBlank, ' ');
    if (value == OwnValue) continue;
    std::string& text = Lines[ref.Line].Text;
    text = ReplaceText(text, kReference, value, false);
  }
}
