/*
 * Turns one description line and the values found for it into a preset line. The line is the key
 * before "=", with its fourth character set to the state, then the value in the form its field
 * kind needs. Lines that are neither option nor parameter pass through unchanged, and "~" lines
 * become their key switched on. An empty result tells the caller that the values do not fit this
 * line.
 */
#include "shell/batchimport/QxpOptionLine.h"

#include <vector>

#include "common/qx_SpecStr.h"
#include "common/qx_ValTypesProc.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/NumberText.h"
#include "platform/text/SplitAt.h"

namespace {

bool IsOptionLead(char c) { return c >= '0' && c <= '4'; }

std::string WithState(std::string key, char state) {
  // Keys of three characters or fewer are returned unchanged.
  if (key.size() > 3) key[3] = state;
  return key;
}

}  // namespace

std::string OptionToQxpLine(const std::string& Desc, const std::string& Values, char State,
                            const std::string& OptContext) {
  const std::string key = CopyBeforeChar(Desc, '=');
  const std::string spec = CopyAfterChar(Desc, "=");
  // Any State other than '+' counts as off.
  char state = State == '+' ? '+' : '-';
  const char lead = Desc.empty() ? '\0' : Desc[0];
  if (lead != '#' && !IsOptionLead(lead)) {
    // A "~" line keeps only its key, with state '+' and no "=" or value.
    if (lead == '~') return WithState(key, '+');
    return Desc;
  }

  const std::string context = "Создание qxp-представления опции "_cp + OptContext;
  const std::string kind = Desc.size() >= 3 ? Desc.substr(1, 2) : std::string();
  std::string out;
  // A check box fits only a value equal to its spec text: spec "nocsg" with value "NOCSG" gives
  // state '+'. No value gives '-'.
  if (kind == "CH") {
    if (Values.empty())
      state = '-';
    else if (SameTextOem(Values, spec))
      state = '+';
    else
      return {};
    return WithState(key, state);
  }
  if (kind == "ED") {
    GetFieldInt(spec, 1, '|', 1024, context);
    out = Values.empty() ? GetField(spec, 2, '|') : Values;
  } else if (kind == "NE") {
    GetFieldInt(spec, 1, ' ', 12, context);
    GetFieldFloat(spec, 3, ' ', 0, context);
    const Extended min = GetFieldFloat(spec, 2, ' ', 0, context);
    const Extended def = GetFieldFloat(spec, 4, ' ', min, context);
    // Batch files carry the tools' point; the comma of older files is read too.
    out = FloatToStr(StrToFloatDotChecked(Values, context, def));
  } else if (kind == "SP") {
    GetFieldInt(spec, 1, ' ', 12, context);
    GetFieldInt(spec, 3, ' ', 0, context);
    const int min = GetFieldInt(spec, 2, ' ', 0, context);
    const int def = GetFieldInt(spec, 4, ' ', min, context);
    // A value beyond the field's range is a bad word of the file, not the
    // end of the import.
    out = IntToStr(StrToIntOrDefault(Values, def, context));
  } else if (kind == "CO") {
    if (spec.find('|') == std::string::npos) {
      out = Values;
    } else {
      // With items "a|b|c", value "B" writes "1". An empty value writes the last item's own text,
      // and an unknown value rejects the line.
      const std::vector<std::string> items = SplitAt(spec, '|');
      int index = -1;
      for (std::size_t i = 0; i < items.size() && index < 0; ++i)
        if (SameTextOem(items[i], Values)) index = static_cast<int>(i);
      if (index >= 0)
        out = IntToStr(index);
      else if (Values.empty())
        out = items.back();
      else
        return {};
    }
    // A combo that matched on an option line counts as set; parameter lines keep the State passed
    // in.
    if (IsOptionLead(lead)) state = '+';
  }
  return WithState(key, state) + "=" + out;
}
