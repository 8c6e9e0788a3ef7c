// A list box shown anew whole when a long stretch of its items changes: the
// widget still shows every item, and the check marks, enabled flags and
// selections of the items kept stay with them.
#include <QListWidget>
#include <ostream>
#include <string>
#include <vector>

#include "VclFixture.h"
#include "platform/vcl/ListBox.h"

namespace {

using ListLongChangesTest = VclTest;

struct TRow {
  std::string Text;
  bool Checked, Enabled, Selected;
  bool operator==(const TRow&) const = default;
};

void PrintTo(const TRow& row, std::ostream* out) {
  *out << row.Text << (row.Checked ? " checked" : "") << (row.Enabled ? "" : " disabled")
       << (row.Selected ? " selected" : "");
}

// What the widget shows, row by row.
std::vector<TRow> Rows(const TListBox& list) {
  std::vector<TRow> rows;
  auto* widget = qobject_cast<QListWidget*>(WidgetOf(&list));
  for (int i = 0; i < widget->count(); ++i) {
    const QListWidgetItem* item = widget->item(i);
    rows.push_back({item->text().toStdString(), item->checkState() == Qt::Checked,
                    (item->flags() & Qt::ItemIsEnabled) != 0, item->isSelected()});
  }
  return rows;
}

TStringList Numbered(const std::string& prefix, int from, int count) {
  TStringList lines;
  for (int i = from; i < from + count; ++i) lines.Add(prefix + std::to_string(i));
  return lines;
}

TEST_F(ListLongChangesTest, ItemsKeptKeepTheirStatesWhenALongStretchIsReplaced) {
  TCheckListBox checks(form, "Checks");
  TListBox multi(form, "Multi");
  multi.SetMultiSelect(true);
  for (TListBox* list : {static_cast<TListBox*>(&checks), &multi})
    list->Items().Assign(Numbered("old ", 0, 200));
  checks.SetItemIndex(198);
  multi.SetItemIndex(150);
  for (int i : {3, 150, 198}) {
    checks.SetChecked(i, true);
    checks.SetItemEnabled(i + 1, false);
    multi.SetSelected(i, true);
  }

  // The first 5 and the last 2 stay; 193 lines in between become 100 new.
  TStringList changed = Numbered("old ", 0, 5);
  changed.AddLines(Numbered("new ", 0, 100), 0, 100);
  changed.AddLines(Numbered("old ", 198, 2), 0, 2);
  checks.Items().Assign(changed);
  multi.Items().Assign(changed);

  std::vector<TRow> want;
  for (int i = 0; i < changed.Count(); ++i) want.push_back({changed[i], false, true, false});
  std::vector<TRow> wantChecks = want, wantMulti = want;
  wantChecks[3].Checked = true;
  wantChecks[4].Enabled = false;
  wantChecks[105].Checked = true;
  wantChecks[106].Enabled = false;
  wantChecks[105].Selected = true;
  wantMulti[3].Selected = true;
  wantMulti[105].Selected = true;
  EXPECT_EQ(Rows(checks), wantChecks);
  EXPECT_EQ(Rows(multi), wantMulti);
  EXPECT_EQ(checks.ItemIndex(), 105);
  EXPECT_TRUE(checks.Checked(105));
  EXPECT_FALSE(checks.ItemEnabled(106));
  EXPECT_EQ(multi.ItemIndex(), -1);  // its item was replaced

  // A long stretch put in front of the others, and all taken away again.
  checks.Items().Insert(0, "head");
  TStringList front = Numbered("front ", 0, 50);
  front.AddLines(checks.Items(), 0, checks.Count());
  checks.Items().Assign(front);
  ASSERT_EQ(checks.Count(), 50 + 1 + 107);
  EXPECT_EQ(Rows(checks)[50].Text, "head");
  EXPECT_TRUE(Rows(checks)[54].Checked);
  EXPECT_TRUE(checks.Checked(54));
  checks.Items().Clear();
  EXPECT_TRUE(Rows(checks).empty());
}

}  // namespace
