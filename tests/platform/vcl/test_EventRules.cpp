// Which changes run which handlers: the system's option rules depend on
// exactly these.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "VclFixture.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/UserInput.h"

namespace {

using EventRulesTest = VclTest;

// Each case applies its sets in order to a new, unchecked box. A set to the current state runs no
// handler, so the count equals the number of real changes.
TEST_F(EventRulesTest, CheckBoxClickRunsOncePerChangeOfState) {
  struct Case {
    const char* what;
    std::vector<bool> sets;
    int clicks;
    bool final;
  };
  const Case cases[] = {
      {"set to the state it has", {false}, 0, false},
      {"one change", {true}, 1, true},
      {"repeated set", {true, true, true}, 1, true},
      {"there and back", {true, false}, 2, false},
      {"back and forth with repeats", {true, true, false, false, true}, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCheckBox box(form);
    std::vector<bool> seen;
    box.OnClick = [&](TComponent* sender) {
      EXPECT_EQ(sender, &box);
      seen.push_back(box.Checked());  // the handler sees the new state
    };
    for (bool v : c.sets) box.SetChecked(v);
    EXPECT_EQ(static_cast<int>(seen.size()), c.clicks);
    EXPECT_EQ(box.Checked(), c.final);
    // The state flips at each run, starting from unchecked, so the handler sees true, false, true
    // and so on.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i % 2 == 0);
  }
}

// Unlike the combo box, speed button and menu item below, a check box runs OnClick for changes by
// code and by the user alike.
TEST_F(EventRulesTest, CheckBoxClickRunsForTheUserAndCodeAlike) {
  TCheckBox box(form);
  int clicks = 0;
  box.OnClick = [&](TComponent*) { ++clicks; };
  TUserInput::Click(&box);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(clicks, 1);
  box.SetChecked(true);  // already checked by the user
  EXPECT_EQ(clicks, 1);
  box.SetChecked(false);
  EXPECT_EQ(clicks, 2);
  TUserInput::Click(&box);
  EXPECT_EQ(clicks, 3);

  // A handler that changes the state again runs once more for that change,
  // not forever.
  box.OnClick = [&](TComponent*) {
    ++clicks;
    if (box.Checked()) box.SetChecked(false);
  };
  clicks = 0;
  box.SetChecked(false);  // checked -> unchecked: one run
  EXPECT_EQ(clicks, 1);
  TUserInput::Click(&box);  // the user's tick, then the handler's untick
  EXPECT_FALSE(box.Checked());
  // Three runs: one for the set to false, then the user's tick, then the handler's own untick.
  // That nested run finds the box unchecked and stops.
  EXPECT_EQ(clicks, 3);
}

// In all three styles, adding, inserting and deleting items and setting the index or text by code
// run no OnChange. A user's choice runs it once and updates both the index and the text.
TEST_F(EventRulesTest, ComboBoxChangeRunsOnlyForTheUser) {
  for (auto style : {TComboBoxStyle::csDropDown, TComboBoxStyle::csDropDownList,
                     TComboBoxStyle::csOwnerDrawFixed}) {
    SCOPED_TRACE(static_cast<int>(style));
    TComboBox combo(form, "c", style);
    TCounter changes;
    combo.OnChange = changes.Handler();
    combo.Items().Add("one");
    combo.Items().Add("two");
    combo.SetItemIndex(1);
    combo.SetText("one");
    combo.Items().Insert(0, "zero");
    combo.Items().Delete(0);
    EXPECT_EQ(changes.Count, 0);

    TUserInput::Select(&combo, 1);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Text(), "two");
  }
}

TEST_F(EventRulesTest, ComboBoxTypingChangesAndChoiceGoesToOnSelectWhenAssigned) {
  TComboBox combo(form, "c", TComboBoxStyle::csDropDown);
  combo.Items().Add("alpha");
  combo.Items().Add("beta");
  TCounter changes, selects, clicks;
  combo.OnChange = changes.Handler();
  TUserInput::TypeUtf8(&combo, "ab");
  EXPECT_EQ(combo.Text(), "ab");
  EXPECT_EQ(combo.ItemIndex(), -1);
  // "ab" matches no item, so ItemIndex stays -1.
  EXPECT_GE(changes.Count, 2);  // one per typed character

  changes.Count = 0;
  combo.OnSelect = selects.Handler();
  combo.OnClick = clicks.Handler();
  // With OnSelect assigned, a user's choice runs OnSelect and OnClick once each and no OnChange,
  // even though the text changes.
  TUserInput::Select(&combo, 0);
  EXPECT_EQ(selects.Count, 1);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_EQ(changes.Count, 0);
  EXPECT_EQ(combo.Text(), "alpha");
}

TEST_F(EventRulesTest, EditChangeRunsForEveryChangeByUserOrCode) {
  TEdit edit(form);
  TMaskEdit masked(form);
  TMemo memo(form);
  // The same rules are checked on a plain edit, a mask edit and a memo through their shared
  // TControl interface.
  for (TControl* c : std::vector<TControl*>{&edit, &masked, &memo}) {
    SCOPED_TRACE(c->ClassName());
    int changes = 0;
    TNotifyEvent count = [&](TComponent*) { ++changes; };
    if (auto* e = dynamic_cast<TEdit*>(c)) e->OnChange = count;
    if (auto* m = dynamic_cast<TMemo*>(c)) m->OnChange = count;
    c->SetText("abc");
    EXPECT_EQ(changes, 1);
    c->SetText("abc");  // no change
    EXPECT_EQ(changes, 1);
    changes = 0;
    TUserInput::TypeUtf8(c, "xy");
    EXPECT_GE(changes, 2);
    // A memo's text ends its line with CR LF, so typing xy reads back as xy plus CR LF. The memo
    // then holds one line, which is why adding one below gives two.
    EXPECT_EQ(c->Text(), dynamic_cast<TMemo*>(c) ? "xy\r\n" : "xy");
  }
  // A memo's lines edited by code are changes too.
  int changes = 0;
  memo.OnChange = [&](TComponent*) { ++changes; };
  memo.Lines().Add("line");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(memo.Lines().Count(), 2);
}

TEST_F(EventRulesTest, SpinEditChangeRunsForEveryChangeOfTheValue) {
  TSpinEdit spin(form);
  spin.SetMinValue(1);
  spin.SetMaxValue(10);
  int changes = 0;
  spin.OnChange = [&](TComponent*) { ++changes; };
  // Trace: 5 is a change (1), and 5 again is not. A step of 1 gives 6 (2), a step of 100 is held
  // at 10 (3), and typing 7 gives 7 (4).
  spin.SetValue(5);
  spin.SetValue(5);
  EXPECT_EQ(changes, 1);
  TUserInput::Step(&spin, 1);
  EXPECT_EQ(spin.Value(), 6);
  EXPECT_EQ(changes, 2);
  TUserInput::Step(&spin, 100);  // held at the maximum
  EXPECT_EQ(spin.Value(), 10);
  TUserInput::TypeUtf8(&spin, "7");
  EXPECT_EQ(spin.Value(), 7);
  EXPECT_EQ(changes, 4);
}

TEST_F(EventRulesTest, SpeedButtonClickRunsForTheUserOnlyAndGroupsExclude) {
  auto* a = new TSpeedButton(form, "a");
  auto* b = new TSpeedButton(form, "b");
  auto* toggle = new TSpeedButton(form, "t");
  // a and b share group 1, so at most one of them is down. The toggle sits alone in group 10 with
  // AllowAllUp, so it may also be up.
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  toggle->SetGroupIndex(10);
  toggle->SetAllowAllUp(true);
  TCounter clicksA, clicksB, clicksT;
  a->OnClick = clicksA.Handler();
  b->OnClick = clicksB.Handler();
  toggle->OnClick = clicksT.Handler();

  a->SetDown(true);
  EXPECT_TRUE(a->Down());
  EXPECT_EQ(clicksA.Count, 0);  // code runs nothing
  b->SetDown(true);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  b->SetDown(false);  // a group without all-up keeps one down
  EXPECT_TRUE(b->Down());

  TUserInput::Click(a);
  EXPECT_EQ(clicksA.Count, 1);
  EXPECT_TRUE(a->Down());
  EXPECT_FALSE(b->Down());
  TUserInput::Click(a);  // clicking the down button keeps it down
  EXPECT_EQ(clicksA.Count, 2);
  EXPECT_TRUE(a->Down());

  // A lone button with all-up toggles.
  TUserInput::Click(toggle);
  EXPECT_TRUE(toggle->Down());
  TUserInput::Click(toggle);
  EXPECT_FALSE(toggle->Down());
  EXPECT_EQ(clicksT.Count, 2);
  toggle->SetDown(true);
  EXPECT_EQ(clicksT.Count, 2);
  EXPECT_TRUE(a->Down());  // other groups untouched

  // Group 0 is a plain button: never down.
  auto* plain = new TSpeedButton(form, "p");
  plain->SetDown(true);
  EXPECT_FALSE(plain->Down());
}

TEST_F(EventRulesTest, MenuItemClickRunsForTheUserOnly) {
  TPopupMenu menu(form, "menu");
  // The item sits under a submenu so that a disabled parent can be tested. The two radios are
  // given a shared group later.
  auto* windows = new TMenuItem(menu.Items(), "Windows", "Окна");
  auto* item = new TMenuItem(windows, "Agent", "Agent", "F12");
  auto* radio1 = new TMenuItem(windows, "Left", "Left");
  auto* radio2 = new TMenuItem(windows, "Right", "Right");
  TCounter clicks;
  item->OnClick = clicks.Handler();
  // Checking and unchecking by code runs no OnClick.
  item->SetChecked(true);
  item->SetChecked(false);
  EXPECT_EQ(clicks.Count, 0);

  TUserInput::Click(item);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_EQ(clicks.LastSender, item);
  EXPECT_FALSE(item->Checked());  // no self-check without AutoCheck

  item->SetAutoCheck(true);
  TUserInput::Click(item);
  EXPECT_TRUE(item->Checked());

  // Three clicks follow that must be ignored: on a disabled item, under a disabled parent, and on
  // a hidden item. The count stays at 2.
  item->SetEnabled(false);
  TUserInput::Click(item);
  item->SetEnabled(true);
  windows->SetEnabled(false);  // a disabled parent menu cannot be opened
  TUserInput::Click(item);
  windows->SetEnabled(true);
  item->SetVisible(false);
  TUserInput::Click(item);
  EXPECT_EQ(clicks.Count, 2);

  // Radio items that share group index 3 exclude each other, so checking radio2 unchecks radio1.
  for (auto* r : {radio1, radio2}) {
    r->SetRadioItem(true);
    r->SetGroupIndex(3);
  }
  radio1->SetChecked(true);
  radio2->SetChecked(true);
  EXPECT_FALSE(radio1->Checked());
  EXPECT_TRUE(radio2->Checked());
}

// Unlike speed buttons and menu items, a radio button runs OnClick when code checks it. Checking b
// unchecks a without running a's handler, and checking an already checked button runs nothing.
TEST_F(EventRulesTest, RadioButtonClickRunsWhenItBecomesChecked) {
  auto* a = new TRadioButton(form, "a");
  auto* b = new TRadioButton(form, "b");
  TCounter clicksA, clicksB;
  a->OnClick = clicksA.Handler();
  b->OnClick = clicksB.Handler();
  a->SetChecked(true);
  EXPECT_EQ(clicksA.Count, 1);
  TUserInput::Click(b);
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(clicksB.Count, 1);
  EXPECT_EQ(clicksA.Count, 1);
  b->SetChecked(true);
  EXPECT_EQ(clicksB.Count, 1);
}

// The page control asks before every choice of the user's, while the page
// left is still the one shown, and a refusal keeps that page on the tab
// and on the screen; code that sets the page asks nothing.
TEST_F(EventRulesTest, PageControlChangingRunsBeforeTheUsersChoiceAndMayRefuseIt) {
  auto* pages = new TPageControl(form, "pages");
  pages->SetBounds(0, 0, 300, 200);
  auto* first = new TTabSheet(pages, "first", "One");
  auto* second = new TTabSheet(pages, "second", "Two");
  form->Show();
  // The Qt tab bar and tab widget inside the control are found so that tabs can be clicked with
  // real mouse events and the shown page checked directly.
  QTabBar* bar = WidgetOf(pages)->findChild<QTabBar*>();
  const QTabWidget* tabs = WidgetOf(pages)->findChild<QTabWidget*>();
  ASSERT_NE(bar, nullptr);
  bool allow = true;
  std::vector<std::string> events;
  // Each handler logs the active page at the moment it runs. This shows that OnChanging sees the
  // page being left and OnChange sees the new one.
  pages->OnChanging = [&](TComponent* sender, bool& AllowChange) {
    EXPECT_EQ(sender, pages);
    events.push_back("changing from " + pages->ActivePage()->Name());
    AllowChange = allow;
  };
  pages->OnChange = [&](TComponent*) {
    events.push_back("change to " + pages->ActivePage()->Name());
  };
  const auto clickTab = [&](int index) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  };

  // These sets by code run no OnChange either.
  pages->SetActivePage(second);
  pages->SetActivePage(first);
  EXPECT_TRUE(events.empty());

  clickTab(1);
  EXPECT_EQ(events, (std::vector<std::string>{"changing from first", "change to second"}));
  events.clear();
  TUserInput::SelectTab(pages, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"changing from second", "change to first"}));
  events.clear();

  allow = false;
  clickTab(1);
  TUserInput::SelectTab(pages, 1);
  // A mouse click and TUserInput::SelectTab each ask once. After each refusal, the active page,
  // the bar's index, the tab widget's page and the visible widget all still agree on first.
  EXPECT_EQ(events, (std::vector<std::string>{"changing from first", "changing from first"}));
  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_EQ(bar->currentIndex(), 0);
  EXPECT_EQ(tabs->currentWidget(), WidgetOf(first));
  EXPECT_TRUE(WidgetOf(first)->isVisible());
  EXPECT_FALSE(WidgetOf(second)->isVisible());

  // Refused once, the next choice goes as asked.
  events.clear();
  allow = true;
  clickTab(1);
  EXPECT_EQ(events, (std::vector<std::string>{"changing from first", "change to second"}));
  EXPECT_TRUE(WidgetOf(second)->isVisible());
}

}  // namespace
