// The tree the system walks: class names, form order, child order, Tag and
// the control's own Enabled flag.
#include <QCoreApplication>

#include "VclFixture.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PageScroller.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/StatusBar.h"
#include "platform/vcl/Timer.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/UserInput.h"

namespace {

using TreeTest = VclTest;

// The test never frees what it makes with new, because the form owns every control and the fixture
// deletes the form in TearDown.
TEST_F(TreeTest, EveryKindCarriesTheFrameworkClassName) {
  auto* group = new TGroupBox(form, "g");
  auto* pages = new TPageControl(form, "pc");
  auto* toolBar = new TToolBar(form, "tb");
  const std::vector<std::pair<TComponent*, const char*>> cases = {
      {form, "TForm"},
      {group, "TGroupBox"},
      {new TCheckBox(group), "TCheckBox"},
      {new TRadioButton(group), "TRadioButton"},
      {new TEdit(group), "TEdit"},
      {new TMaskEdit(group), "TMaskEdit"},
      {new TSpinEdit(group), "TSpinEdit"},
      {new TPBNumEdit(group), "TPBNumEdit"},
      {new TComboBox(group), "TComboBox"},
      {new TListBox(group), "TListBox"},
      {new TCheckListBox(group), "TCheckListBox"},
      {new TButton(group), "TButton"},
      {new TBitBtn(group), "TBitBtn"},
      {new TSpeedButton(group), "TSpeedButton"},
      {new TLabel(group), "TLabel"},
      {new TMemo(group), "TMemo"},
      {new TPanel(form), "TPanel"},
      {pages, "TPageControl"},
      {new TTabSheet(pages), "TTabSheet"},
      {new TPageScroller(form), "TPageScroller"},
      {new TStatusBar(form), "TStatusBar"},
      {toolBar, "TToolBar"},
      {new TToolButton(toolBar), "TToolButton"},
      {new TImage(form), "TImage"},
      {new TTimer(form), "TTimer"},
      {new TMainMenu(form), "TMainMenu"},
      {new TPopupMenu(form), "TPopupMenu"},
  };
  // ClassName gives the framework's class name for each kind, the form and non-visual components
  // included.
  for (const auto& [component, name] : cases) EXPECT_EQ(component->ClassName(), name);
}

// Controls lists a parent's direct children; Components lists everything the form owns. The
// checkbox on the sheet is a child of the sheet, not of the group, yet it is still among the
// form's components.
TEST_F(TreeTest, ChildrenAndComponentsKeepTheOrderOfTheForm) {
  auto* group = new TGroupBox(form, "Group");
  auto* pages = new TPageControl(group, "Pages");
  auto* sheet = new TTabSheet(pages, "Sheet");
  auto* deep = new TCheckBox(sheet, "Deep");
  auto* direct = new TCheckBox(group, "Direct");
  auto* edit = new TMaskEdit(group, "Edit");

  ASSERT_EQ(group->ControlCount(), 3);
  EXPECT_EQ(group->Controls(0), pages);
  EXPECT_EQ(group->Controls(1), direct);
  EXPECT_EQ(group->Controls(2), edit);
  EXPECT_EQ(sheet->Controls(0), deep);
  EXPECT_EQ(deep->Parent(), sheet);
  EXPECT_EQ(sheet->Parent(), pages);

  // The form owns every control, in creation order, however deep.
  ASSERT_EQ(form->ComponentCount(), 6);
  const std::vector<TComponent*> order = {group, pages, sheet, deep, direct, edit};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(form->Components(i), order[static_cast<std::size_t>(i)]);
  // Names are found without regard to case, and a missing name gives nullptr.
  EXPECT_EQ(form->FindComponent("deep"), deep);
  EXPECT_EQ(form->FindComponent("DIRECT"), direct);
  EXPECT_EQ(form->FindComponent("Missing"), nullptr);
  // Controls with an index at or beyond the count raises EListError.
  EXPECT_THROW(group->Controls(3), EListError);

  // A control freed by code leaves both lists.
  delete direct;
  EXPECT_EQ(group->ControlCount(), 2);
  EXPECT_EQ(group->Controls(1), edit);
  EXPECT_EQ(form->FindComponent("Direct"), nullptr);
  EXPECT_EQ(form->ComponentCount(), 5);
}

TEST_F(TreeTest, TagHoldsTheWholeSigned32BitRange) {
  auto* box = new TCheckBox(form);
  // Tag keeps every 32-bit value, both ends of the range included.
  for (std::int32_t tag : {0, -1, -2, -333, 254, INT32_MIN, INT32_MAX}) {
    box->SetTag(tag);
    EXPECT_EQ(box->Tag(), tag);
  }
  // Bits 31 and 30 set beside a low byte.
  box->SetTag(static_cast<std::int32_t>(0xC0000005u));
  // With bits 31 and 30 set, the value is negative and its low byte of 5 is kept.
  EXPECT_EQ(box->Tag() & 0xFF, 5);
  EXPECT_LT(box->Tag(), 0);
}

// Enabled is the control's own flag; EnabledOnScreen also needs every container above it to be
// enabled. Only the latter decides whether a click by the user arrives.
TEST_F(TreeTest, ControlKeepsItsOwnEnabledFlagUnderADisabledContainer) {
  auto* group = new TGroupBox(form);
  auto* pages = new TPageControl(group);
  auto* sheet = new TTabSheet(pages);
  auto* on = new TCheckBox(sheet);
  auto* off = new TCheckBox(sheet);
  off->SetEnabled(false);
  TCounter clicks;
  on->OnClick = clicks.Handler();
  form->Show();

  group->SetEnabled(false);
  EXPECT_TRUE(on->Enabled());
  EXPECT_FALSE(on->EnabledOnScreen());
  // A click on a control that is not enabled on screen neither runs OnClick nor changes the check.
  TUserInput::Click(on);  // greyed out: the user cannot reach it
  EXPECT_EQ(clicks.Count, 0);
  EXPECT_FALSE(on->Checked());

  group->SetEnabled(true);
  EXPECT_TRUE(on->EnabledOnScreen());
  EXPECT_FALSE(off->Enabled());  // its own flag survived the container's change
  EXPECT_FALSE(off->EnabledOnScreen());
  TUserInput::Click(on);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_TRUE(on->Checked());

  // Enabling a control inside a disabled container sets its flag only.
  group->SetEnabled(false);
  // Enabling a control inside a disabled container sets its own flag, but it stays out of the
  // user's reach.
  off->SetEnabled(true);
  EXPECT_TRUE(off->Enabled());
  EXPECT_FALSE(off->EnabledOnScreen());
  TUserInput::Click(off);
  EXPECT_FALSE(off->Checked());
}

// Visible is the control's own flag; Showing also needs the form shown and each container visible.
// Hiding the panel hides the label on screen without clearing the label's flag.
TEST_F(TreeTest, VisibleIsTheOwnFlagAndShowingNeedsTheContainers) {
  auto* panel = new TPanel(form);
  auto* label = new TLabel(panel, "l", "text");
  form->Show();
  EXPECT_TRUE(label->Showing());
  panel->Hide();
  EXPECT_TRUE(label->Visible());
  EXPECT_FALSE(label->Showing());
  panel->Show();
  label->Hide();
  EXPECT_FALSE(label->Showing());
}

// The first sheet is active at first, and only the active sheet is showing. SetActivePage from
// code does not fire OnChange, but a tab picked by the user fires it once. A hidden tab keeps its
// place in Pages and its PageIndex, yet clicking at its position changes nothing.
TEST_F(TreeTest, OnlyTheActiveTabSheetIsShowingAndHiddenTabsStayInTheTree) {
  auto* pages = new TPageControl(form);
  auto* first = new TTabSheet(pages, "First", "One");
  auto* second = new TTabSheet(pages, "Second", "Two");
  form->Show();
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_TRUE(first->Showing());
  EXPECT_FALSE(second->Showing());

  TCounter changes;
  pages->OnChange = changes.Handler();
  pages->SetActivePage(second);
  EXPECT_EQ(pages->ActivePage(), second);
  EXPECT_EQ(changes.Count, 0);  // code, not the user
  TUserInput::SelectTab(pages, 0);
  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_EQ(changes.Count, 1);

  second->SetTabVisible(false);
  EXPECT_FALSE(second->TabVisible());
  EXPECT_EQ(pages->Pages(1), second);
  EXPECT_EQ(second->PageIndex(), 1);
  TUserInput::SelectTab(pages, 1);  // no tab to click
  EXPECT_EQ(pages->ActivePage(), first);
  EXPECT_EQ(first->Caption(), "One");
}

}  // namespace
