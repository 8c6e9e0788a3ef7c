// Items of combo and list boxes are string lists; the choice and the
// per-item states move with their items.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <functional>

#include "VclFixture.h"
#include "platform/text/Exception.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/UserInput.h"

namespace {

using ListsTest = VclTest;

// Each case edits the same four items a, b, c, d with "c" chosen at index 2, on a combo and a list
// box alike, and expects the choice to follow "c". For example, an insert at 0 moves it to 3, a
// delete at 0 moves it to 1, and removing "c" itself or clearing leaves -1. Put renames in place
// and keeps index 2.
TEST_F(ListsTest, ChoiceFollowsItsItemThroughEditsOfTheList) {
  struct Case {
    const char* what;
    std::function<void(TStringList&)> edit;
    // Here -1 stands for no choice at all.
    int index;  // of "c", chosen before
  };
  const Case cases[] = {
      {"insert before", [](TStringList& l) { l.Insert(0, "x"); }, 3},
      {"insert after", [](TStringList& l) { l.Add("x"); }, 2},
      {"delete before", [](TStringList& l) { l.Delete(0); }, 1},
      {"delete the chosen one", [](TStringList& l) { l.Delete(2); }, -1},
      {"rename the chosen one", [](TStringList& l) { l.Put(2, "C"); }, 2},
      {"clear", [](TStringList& l) { l.Clear(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TComboBox combo(form, "c", TComboBoxStyle::csDropDownList);
    TListBox list(form);
    for (TStringList* items : {&combo.Items(), &list.Items()}) {
      for (const char* s : {"a", "b", "c", "d"}) items->Add(s);
    }
    // Both controls are given the choice before the edit. Each edit then runs on that control's
    // own items, so the two lists stay equal through the case.
    combo.SetItemIndex(2);
    list.SetItemIndex(2);
    c.edit(combo.Items());
    c.edit(list.Items());
    EXPECT_EQ(combo.ItemIndex(), c.index);
    EXPECT_EQ(list.ItemIndex(), c.index);
  }
}

// An index beyond the last item clears the choice rather than being clamped. For both combo styles
// the text empties too, and a list box of one item given index 1 reports -1.
TEST_F(ListsTest, AnIndexPastTheEndChoosesNothing) {
  for (auto style : {TComboBoxStyle::csDropDown, TComboBoxStyle::csDropDownList}) {
    TComboBox combo(form, "c", style);
    combo.Items().Add("one");
    combo.SetItemIndex(0);
    EXPECT_EQ(combo.Text(), "one");
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
  }
  TListBox list(form);
  list.Items().Add("one");
  list.SetItemIndex(1);
  EXPECT_EQ(list.ItemIndex(), -1);
}

// A combo that only picks from its list searches its items with SetText, ignoring letter case, and
// shows the item's own spelling. Text that matches nothing clears both the index and the text.
TEST_F(ListsTest, TextOfAListStyleComboChoosesAnItemLetterCaseIgnored) {
  TComboBox combo(form, "CSGwadconfigpreset", TComboBoxStyle::csOwnerDrawFixed);
  combo.Items().Add("Default");
  combo.Items().Add("Extra");
  combo.SetText("extra");
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(combo.Text(), "Extra");
  combo.SetText("noname");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  // An edit field keeps any text.
  TComboBox edit(form, "Presets", TComboBoxStyle::csDropDown);
  edit.Items().Add("Default");
  edit.SetText("noname");
  EXPECT_EQ(edit.Text(), "noname");
  EXPECT_EQ(edit.ItemIndex(), -1);
  edit.SetText("Default");
  EXPECT_EQ(edit.ItemIndex(), 0);
}

// OnClick counts only what the user does. SetItemIndex from code runs none, while picking the same
// item again and moving the choice with a key each run it once. A double click runs OnDblClick
// without another OnClick.
TEST_F(ListsTest, ListBoxClickRunsForTheUsersChoiceOnly) {
  TListBox list(form);
  for (const char* s : {"a", "b"}) list.Items().Add(s);
  TCounter clicks;
  list.OnClick = clicks.Handler();
  list.SetItemIndex(0);
  EXPECT_EQ(clicks.Count, 0);
  TUserInput::Select(&list, 1);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicks.Count, 1);
  TUserInput::Select(&list, 1);  // the same item clicked again
  EXPECT_EQ(clicks.Count, 2);
  TUserInput::PressKey(&list, VK_UP);  // moving with the keys
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(clicks.Count, 3);
  TCounter doubles;
  list.OnDblClick = doubles.Handler();
  TUserInput::DoubleClick(&list);
  EXPECT_EQ(doubles.Count, 1);
  EXPECT_EQ(clicks.Count, 3);
  list.SetHorizontalExtent(2000);
  EXPECT_EQ(list.HorizontalExtent(), 2000);
}

// Check and enabled states are kept per item. Inserting "new" at 0 shifts the tick from 1 to 2 and
// the disabled flag from 2 to 3, and deleting index 1 shifts them back to 1 and 2.
TEST_F(ListsTest, CheckListStatesMoveWithTheirItemsAndDisabledItemsIgnoreTheUser) {
  TCheckListBox list(form);
  for (const char* s : {"a", "b", "c"}) list.Items().Add(s);
  list.SetChecked(1, true);
  list.SetItemEnabled(2, false);
  list.Items().Insert(0, "new");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_FALSE(list.Checked(0));
  EXPECT_TRUE(list.ItemEnabled(0));
  EXPECT_TRUE(list.Checked(2));
  EXPECT_FALSE(list.ItemEnabled(3));
  list.Items().Delete(1);
  EXPECT_TRUE(list.Checked(1));
  EXPECT_FALSE(list.ItemEnabled(2));

  TCounter checks;
  list.OnClickCheck = checks.Handler();
  // The user cannot tick the disabled item at 2, and that refused try runs no OnClickCheck, so the
  // count is 1 only after the tick at 0.
  TUserInput::SetChecked(&list, 2, true);  // disabled item
  EXPECT_FALSE(list.Checked(2));
  TUserInput::SetChecked(&list, 0, true);
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(checks.Count, 1);
  list.SetChecked(0, false);  // code runs no handler
  EXPECT_EQ(checks.Count, 1);
  // After the delete three items remain, so 3 is one past the end and -1 is before the start; both
  // throw EListError.
  EXPECT_THROW(list.Checked(3), EListError);
  EXPECT_THROW(list.SetItemEnabled(-1, true), EListError);
}

// On screen the check mark is clicked where Qt draws it: the press does not
// move Qt's current item, yet the handler must learn the clicked one.
TEST_F(ListsTest, AClickOnACheckMarkOrSpaceCountsForTheItemItBelongsTo) {
  // The list fills a form of known size, so its rows have places on screen where the simulated
  // clicks land.
  form->SetBounds(0, 0, 240, 160);
  auto* list = new TCheckListBox(form, "Checks");
  list->SetAlign(TAlign::alClient);
  for (const char* s : {"first", "second", "third", "fourth"}) list->Items().Add(s);
  // Item 0 starts chosen, so the first tick on item 2 must move the choice before the handler
  // reads it.
  list->SetItemIndex(0);
  std::vector<std::pair<int, bool>> seen;
  // The handler reads ItemIndex, so each pair in seen shows whether the choice had already moved
  // to the clicked item when OnClickCheck ran.
  list->OnClickCheck = [&](TComponent*) {
    seen.emplace_back(list->ItemIndex(), list->Checked(list->ItemIndex()));
  };
  TCounter clicks;
  list->OnClick = clicks.Handler();
  form->Show();

  TUserInput::SetChecked(list, 2, true);
  TUserInput::SetChecked(list, 3, true);
  TUserInput::SetChecked(list, 2, false);
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {3, true}, {2, false}}));
  // The last tick was on item 2, so it stays chosen; item 0 was never clicked and stays unticked.
  EXPECT_EQ(list->ItemIndex(), 2);
  EXPECT_TRUE(list->Checked(3));
  EXPECT_FALSE(list->Checked(0));
  // Space ticks the chosen item.
  TUserInput::PressKey(list, VK_SPACE);
  // The last click left item 2 unticked, so the key ticks it again and the handler records (2,
  // true).
  EXPECT_TRUE(list->Checked(2));
  EXPECT_EQ(seen.back(), std::make_pair(2, true));
  // Each click on a mark is a click on the list too; the key is none.
  EXPECT_EQ(clicks.Count, 3);
}

// Turning sorting on reorders the existing items ignoring case, so Bravo comes before charlie, and
// the choice follows "Bravo" from 1 to 0. Later Add and Insert both land at their sorted place, so
// Insert(0, "Echo") ends last. The choice moves to 1 because "alpha" now comes before it.
TEST_F(ListsTest, SortedComboKeepsItsItemsInOrderWithoutRegardToCaseAndTheChoiceWithItsItem) {
  TComboBox combo(form, "c", TComboBoxStyle::csDropDown);
  for (const char* s : {"delta", "Bravo", "charlie"}) combo.Items().Add(s);
  combo.SetItemIndex(1);
  combo.SetSorted(true);
  EXPECT_EQ(combo.Items().Lines(), (std::vector<std::string>{"Bravo", "charlie", "delta"}));
  EXPECT_EQ(combo.ItemIndex(), 0);
  combo.Items().Add("alpha");
  combo.Items().Insert(0, "Echo");
  EXPECT_EQ(combo.Items().Lines(),
            (std::vector<std::string>{"alpha", "Bravo", "charlie", "delta", "Echo"}));
  EXPECT_EQ(combo.Text(), "Bravo");
  EXPECT_EQ(combo.ItemIndex(), 1);
}

// OnKeyPress may change the key, and setting it to 0 drops the key, so typing "a=b" leaves "ab".
TEST_F(ListsTest, KeysTypedIntoAComboPassItsKeyPressRule) {
  TComboBox combo(form, "c", TComboBoxStyle::csDropDown);
  combo.OnKeyPress = [](TComponent*, char& key) {
    if (key == '=') key = 0;
  };
  TUserInput::TypeUtf8(&combo, "a=b");
  EXPECT_EQ(combo.Text(), "ab");
}

// The drop-down list of a combo, made by Qt when first wanted.
bool HasDropDownList(QWidget* combo) {
  // The container is found by its class name as a string, because it is a private Qt class with no
  // public type to cast to.
  for (QFrame* frame : combo->findChildren<QFrame*>())
    if (QString(frame->metaObject()->className()) == "QComboBoxPrivateContainer") return true;
  return false;
}

// Before its first opening the combo has no container. One open-and-close makes it in either
// style, with a view that holds both items.
TEST_F(ListsTest, AComboMakesItsListWhenItFirstOpensWhateverItsStyle) {
  for (auto style : {TComboBoxStyle::csDropDown, TComboBoxStyle::csDropDownList}) {
    TComboBox combo(form, "c", style);
    combo.Items().Add("one");
    combo.Items().Add("two");
    form->Show();
    EXPECT_FALSE(HasDropDownList(WidgetOf(&combo)));
    TUserInput::DropDownAndClose(&combo);
    EXPECT_TRUE(HasDropDownList(WidgetOf(&combo)));
    EXPECT_EQ(static_cast<QComboBox*>(WidgetOf(&combo))->view()->model()->rowCount(), 2);
  }
  // An edit field made editable later still takes typed text.
  TComboBox later(form, "later", TComboBoxStyle::csDropDownList);
  // Switching from the list style to csDropDown after creation must still leave an editor that
  // takes typed text.
  later.SetStyle(TComboBoxStyle::csDropDown);
  TUserInput::TypeUtf8(&later, "typed");
  EXPECT_EQ(later.Text(), "typed");
}

// What a list shows, read back from its widget.
std::vector<std::string> Shown(const TControl* control) {
  // Texts are read from the Qt widget itself rather than from Items, so a test can compare the
  // two. Any other kind of widget gives an empty list.
  std::vector<std::string> lines;
  if (auto* combo = qobject_cast<QComboBox*>(WidgetOf(control))) {
    for (int i = 0; i < combo->count(); ++i) lines.push_back(combo->itemText(i).toStdString());
  } else if (auto* list = qobject_cast<QListWidget*>(WidgetOf(control))) {
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  }
  return lines;
}

// Each step applies one kind of edit to every control's items in turn, then compares what the
// widget shows with Lines. The sorted combo must also hold its items in order after every step.
TEST_F(ListsTest, TheWidgetShowsTheItemsAfterEveryKindOfChange) {
  const TStringList source{"p", "q", "r"};
  const std::vector<std::function<void(TStringList&)>> edits = {
      [](TStringList& l) { l.Add("m"); },
      [](TStringList& l) { l.Add("b"); },
      [](TStringList& l) { l.Insert(0, "k"); },
      [](TStringList& l) { l.Insert(3, "a"); },
      [](TStringList& l) { l.Put(1, "z"); },
      [](TStringList& l) { l.Delete(2); },
      [&](TStringList& l) { l.AddLines(source, 0, 3); },
      [](TStringList& l) { l.DeleteLines(1, 2); },
      [](TStringList& l) {
        // Assigning a copy with one item changed and one inserted covers a replacement that
        // differs from the current list in only a few places.
        TStringList other = l;
        other.Put(1, "y");
        other.Insert(2, "x");
        l.Assign(other);
      },
      [](TStringList& l) { l.SetText(l.Text() + "n\r\n"); },
      [](TStringList& l) { l.Clear(); },
      [](TStringList& l) { l.SetText("c\r\nd\r\n"); },
  };
  TComboBox dropDown(form, "d", TComboBoxStyle::csDropDown);
  TComboBox dropDownList(form, "l", TComboBoxStyle::csDropDownList);
  TComboBox sorted(form, "s", TComboBoxStyle::csDropDown);
  sorted.SetSorted(true);
  TListBox list(form);
  TCheckListBox checks(form);
  TListBox multi(form);
  multi.SetMultiSelect(true);
  const std::vector<std::pair<TControl*, TStringList*>> controls = {
      {&dropDown, &dropDown.Items()}, {&dropDownList, &dropDownList.Items()},
      {&sorted, &sorted.Items()},     {&list, &list.Items()},
      {&checks, &checks.Items()},     {&multi, &multi.Items()}};
  // The steps build on one another: each edit starts from the items the previous step left, and
  // these differ between the sorted combo and the other controls.
  for (std::size_t step = 0; step < edits.size(); ++step) {
    for (const auto& [control, items] : controls) {
      edits[step](*items);
      EXPECT_EQ(Shown(control), items->Lines()) << control->Name() << " step " << step;
    }
    const std::vector<std::string> sortedLines = sorted.Items().Lines();
    EXPECT_TRUE(std::is_sorted(sortedLines.begin(), sortedLines.end())) << "step " << step;
  }
}

// A multi-select list and a check list get the same five items with "b" and "d" marked, then the
// same edits. After each step both must mark the same texts.
TEST_F(ListsTest, SelectionsAndMarksMoveWithTheirItems) {
  TListBox multi(form);
  multi.SetMultiSelect(true);
  TCheckListBox checks(form);
  for (TStringList* items : {&multi.Items(), &checks.Items()})
    for (const char* s : {"a", "b", "c", "d", "e"}) items->Add(s);
  multi.SetSelected(1, true);
  multi.SetSelected(3, true);
  checks.SetChecked(1, true);
  checks.SetChecked(3, true);
  const auto selected = [&] {
    std::vector<std::string> on;
    for (int i = 0; i < multi.Count(); ++i)
      if (multi.Selected(i)) on.push_back(multi.Items()[i]);
    return on;
  };
  const auto checked = [&] {
    std::vector<std::string> on;
    for (int i = 0; i < checks.Count(); ++i)
      if (checks.Checked(i)) on.push_back(checks.Items()[i]);
    return on;
  };
  const std::vector<std::function<void(TStringList&)>> edits = {
      [](TStringList& l) { l.Insert(0, "x"); },
      [](TStringList& l) { l.Delete(2); },    // "b" goes
      [](TStringList& l) { l.Put(3, "D"); },  // "d" edited in place keeps its mark
      [](TStringList& l) { l.Add("f"); },
      [](TStringList& l) {
        TStringList other{"x", "a", "c", "D", "g", "f"};
        l.Assign(other);  // "e" replaced by "g"
      },
  };
  // These are the marked texts after each step. Deleting index 2 after the insert at 0 removes
  // "b", Put keeps the mark of "d" under "D", and an Assign that keeps "D" at its place keeps the
  // mark too.
  const std::vector<std::vector<std::string>> expected = {{"b", "d"}, {"d"}, {"D"}, {"D"}, {"D"}};
  for (std::size_t step = 0; step < edits.size(); ++step) {
    edits[step](multi.Items());
    edits[step](checks.Items());
    EXPECT_EQ(selected(), expected[step]) << "step " << step;
    EXPECT_EQ(checked(), expected[step]) << "step " << step;
  }
  // New items come enabled and unticked.
  checks.Items().AddLines(TStringList{"h", "i"}, 0, 2);
  // The two added items land at 6 and 7, after the six assigned ones.
  EXPECT_FALSE(checks.Checked(6));
  EXPECT_TRUE(checks.ItemEnabled(7));
}

// A wrapped item is as tall as the lines its text needs at the list's
// width, and the list is never scrolled across, whatever extent it has.
TEST_F(ListsTest, WrappedItemsTakeTheLinesTheirWidthNeeds) {
  // With wrapping, an item's height depends on the list's width. At 150 pixels the long text must
  // take at least twice the height of a one-line item and still fit in the viewport. No horizontal
  // bar shows, even though the extent of 1000 is kept and read back.
  TCheckListBox list(form);
  list.SetWrapItems(true);
  list.Items().Add("short");
  list.Items().Add("a long item of many words that cannot stand on one line of a narrow list");
  list.SetHorizontalExtent(1000);
  list.SetBounds(0, 0, 150, 300);
  form->Show();
  // Several event passes let the layout and item sizes settle before they are measured.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  auto* view = qobject_cast<QListWidget*>(WidgetOf(&list));
  ASSERT_NE(view, nullptr);
  const QRect shortItem = view->visualItemRect(view->item(0));
  const QRect longItem = view->visualItemRect(view->item(1));
  EXPECT_GE(longItem.height(), 2 * shortItem.height());
  EXPECT_TRUE(view->viewport()->rect().contains(longItem));
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
  EXPECT_EQ(list.HorizontalExtent(), 1000);
}

}  // namespace
