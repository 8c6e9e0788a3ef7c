/*
 * Copies a check list's items and their enabled and checked states into a plain line list, and
 * writes such a list back, so the batch routines work without the window.
 */
#include "shell/batch/BatLineCheckList.h"

TBatLineList ReadBatLines(const TCheckListBox& List) {
  TBatLineList lines;
  lines.reserve(static_cast<std::size_t>(List.Count()));
  for (int i = 0; i < List.Count(); ++i)
    lines.push_back({List.Items()[i], List.ItemEnabled(i), List.Checked(i)});
  return lines;
}

void WriteBatLines(TCheckListBox& List, const TBatLineList& Lines) {
  std::vector<std::string> texts;
  std::vector<bool> checked, enabled;
  texts.reserve(Lines.size());
  checked.reserve(Lines.size());
  enabled.reserve(Lines.size());
  for (const TBatLine& line : Lines) {
    texts.push_back(line.Text);
    checked.push_back(line.Checked);
    enabled.push_back(line.Enabled);
  }
  // All texts are assigned in one step before the states are set, so the states meet one item per
  // line.
  List.Items().AssignLines(std::move(texts));
  List.SetStates(checked, enabled);
}
