#include "shell/batch/BatVariables.h"

#include "common/qx_SpecStr.h"
#include "common/qx_StrCase.h"
#include "shell/batch/BatSetLine.h"

namespace {

// A batch interpreter reads no longer line. Without a bound, a value that
// refers to its own name twice, set on line after line, would double the
// line at every one of them and take all memory.
constexpr std::size_t kMaxExpandedLine = 8191;

// One table entry, ready for replacing.
struct TVariable {
  std::string Value;
  std::string QuotedRef;        // "%NAME%" in double quotes (Quoted only)
  std::string FoldedQuotedRef;  // QuotedRef folded
  std::string Ref;              // what a reference looks like
  std::string FoldedRef;        // Ref folded, to skip lines that cannot hold it
};

// The length of the text once every ref in it is replaced by a value of
// valueSize characters (a longer value is put in behind each reference
// found, so the references are counted one after another).
std::size_t LengthAfterReplacing(const std::string& folded, const std::string& foldedRef,
                                 std::size_t valueSize) {
  if (valueSize <= foldedRef.size()) return folded.size();
  std::size_t count = 0;
  for (std::size_t at = folded.find(foldedRef); at != std::string::npos;
       at = folded.find(foldedRef, at + foldedRef.size()))
    ++count;
  return folded.size() + count * (valueSize - foldedRef.size());
}

TVariable MakeVariable(const std::string& name, const std::string& value, bool quoted) {
  TVariable v;
  v.Value = value;
  if (quoted) {
    v.Ref = "%" + name + "%";
    v.QuotedRef = "\"" + v.Ref + "\"";
    v.FoldedQuotedRef = OemUpperCase(v.QuotedRef);
  } else {
    v.Ref = PercentWrap(name);
  }
  v.FoldedRef = OemUpperCase(v.Ref);
  return v;
}

void Expand(std::string& text, const std::vector<TVariable>& variables) {
  if (variables.empty() || text.find('%') == std::string::npos) return;
  std::string folded = OemUpperCase(text);
  for (const TVariable& v : variables) {
    // Both forms of a reference hold Ref; a line without it stays as it is.
    if (v.FoldedRef.empty() || folded.find(v.FoldedRef) == std::string::npos) continue;
    // A replacement that would pass the line limit is not made: the line
    // keeps what the ones before gave it.
    const auto replace = [&](const std::string& ref, const std::string& foldedRef) {
      if (LengthAfterReplacing(folded, foldedRef, v.Value.size()) > kMaxExpandedLine) return false;
      text = ReplaceText(text, ref, v.Value, false);
      folded = OemUpperCase(text);
      return true;
    };
    if (!v.QuotedRef.empty() && !replace(v.QuotedRef, v.FoldedQuotedRef)) return;
    if (!replace(v.Ref, v.FoldedRef)) return;
  }
}

}  // namespace

void ExpandBatVariables(TBatLineList& List, bool Quoted, TStringList& Table) {
  std::vector<std::string> entries;
  std::vector<TVariable> variables;
  std::vector<std::string> names;
  std::size_t kept = 0;
  std::size_t i = 0;
  for (; i < List.size(); ++i) {
    TBatLine& line = List[i];
    const TBatSetLine set = ReadBatSetLine(line.Text);
    if (set.Kind == TBatSetKind::Malformed) break;
    if (set.Kind == TBatSetKind::Variable) {
      entries.push_back(set.Word);
      // Set again, a variable holds its latest value from here on, as the
      // interpreter has it; its place in the order stays.
      std::size_t at = 0;
      while (at < names.size() && !SameTextOem(names[at], set.Name)) ++at;
      if (at == names.size()) {
        names.push_back(set.Name);
        variables.push_back(MakeVariable(set.Name, set.Value, Quoted));
      } else {
        variables[at].Value = set.Value;
      }
      if (SameTextOem(set.Name, "MAPNAME")) continue;
    } else if (set.Kind == TBatSetKind::None && line.Enabled) {
      Expand(line.Text, variables);
    }
    if (kept != i) List[kept] = std::move(line);
    ++kept;
  }
  // Lines from a malformed SET line on stay as they are.
  for (; i < List.size(); ++i, ++kept)
    if (kept != i) List[kept] = std::move(List[i]);
  List.resize(kept);

  TStringList table;
  for (const std::string& entry : entries) table.Add(entry);
  Table.Assign(table);
}
