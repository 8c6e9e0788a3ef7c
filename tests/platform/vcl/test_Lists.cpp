// Items of combo and list boxes are string lists; the choice and the
// per-item states move with their items.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>

#include "VclFixture.h"
#include "platform/text/Exception.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/UserInput.h"

namespace {

using ListsTest = VclTest;

TEST_F(ListsTest, ChoiceFollowsItsItemThroughEditsOfTheList) {
  struct Case {
    const char* what;
    std::function<void(TStringList&)> edit;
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
    combo.SetItemIndex(2);
    list.SetItemIndex(2);
    c.edit(combo.Items());
    c.edit(list.Items());
    EXPECT_EQ(combo.ItemIndex(), c.index);
    EXPECT_EQ(list.ItemIndex(), c.index);
  }
}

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
  TUserInput::SetChecked(&list, 2, true);  // disabled item
  EXPECT_FALSE(list.Checked(2));
  TUserInput::SetChecked(&list, 0, true);
  EXPECT_TRUE(list.Checked(0));
  EXPECT_EQ(checks.Count, 1);
  list.SetChecked(0, false);  // code runs no handler
  EXPECT_EQ(checks.Count, 1);
  EXPECT_THROW(list.Checked(3), EListError);
  EXPECT_THROW(list.SetItemEnabled(-1, true), EListError);
}

TEST_F(ListsTest, SortedComboKeepsItsItemsInOrderWithoutRegardToCaseAndTheChoiceWithItsItem) {
  TComboBox combo(form, "c", TComboBoxStyle::csDropDown);
  for (const char* s : {"delta", "Bravo", "charlie"}) combo.Items().Add(s);
  combo.SetItemIndex(1);
  combo.SetSorted(true);
  EXPECT_EQ(combo.Items().Lines(), (std::vector<std::string>{"Bravo", "charlie", "delta"}));
  EXPECT_EQ(combo.ItemIndex(), 0);
  combo.Items().Add("alpha");
  combo.Items().Insert(0, "Echo");
  EXPECT_EQ(combo.Items().Lines(), (std::vector<std::string>{"alpha", "Bravo", "charlie", "delta", "Echo"}));
  EXPECT_EQ(combo.Text(), "Bravo");
  EXPECT_EQ(combo.ItemIndex(), 1);
}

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
  for (QFrame* frame : combo->findChildren<QFrame*>())
    if (QString(frame->metaObject()->className()) == "QComboBoxPrivateContainer") return true;
  return false;
}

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
  later.SetStyle(TComboBoxStyle::csDropDown);
  TUserInput::TypeUtf8(&later, "typed");
  EXPECT_EQ(later.Text(), "typed");
}

}  // namespace
