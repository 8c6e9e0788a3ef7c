#include "shell/batch/BatLineCheckList.h"

TBatLineList ReadBatLines(const TCheckListBox& List) {
  TBatLineList lines;
  lines.reserve(static_cast<std::size_t>(List.Count()));
  for (int i = 0; i < List.Count(); ++i)
    lines.push_back({List.Items()[i], List.ItemEnabled(i), List.Checked(i)});
  return lines;
}

void WriteBatLines(TCheckListBox& List, const TBatLineList& Lines) {
  TStringList texts;
  for (const TBatLine& line : Lines) texts.Add(line.Text);
  List.Items().Assign(texts);
  for (int i = 0; i < List.Count(); ++i) {
    const TBatLine& line = Lines[static_cast<std::size_t>(i)];
    if (List.ItemEnabled(i) != line.Enabled) List.SetItemEnabled(i, line.Enabled);
    if (List.Checked(i) != line.Checked) List.SetChecked(i, line.Checked);
  }
}
