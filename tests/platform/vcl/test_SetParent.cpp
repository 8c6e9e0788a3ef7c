// Moving a control to another container: the child lists, the owner, and
// what the user can reach afterwards.
#include "VclFixture.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/UserInput.h"

namespace {

using SetParentTest = VclTest;

TEST_F(SetParentTest, ControlLeavesItsOldContainerAndComesLastInTheNewOne) {
  auto* from = new TPanel(form, "from");
  auto* to = new TPanel(form, "to");
  auto* first = new TCheckBox(from, "first");
  auto* moved = new TCheckBox(from, "moved");
  auto* last = new TCheckBox(from, "last");
  auto* there = new TCheckBox(to, "there");
  const int components = form->ComponentCount();

  moved->SetParent(to);
  EXPECT_EQ(moved->Parent(), to);
  ASSERT_EQ(from->ControlCount(), 2);
  EXPECT_EQ(from->Controls(0), first);
  EXPECT_EQ(from->Controls(1), last);
  ASSERT_EQ(to->ControlCount(), 2);
  EXPECT_EQ(to->Controls(0), there);
  EXPECT_EQ(to->Controls(1), moved);
  // The form still owns it, once.
  EXPECT_EQ(moved->Owner(), form);
  EXPECT_EQ(form->ComponentCount(), components);
  EXPECT_EQ(form->FindComponent("moved"), moved);

  // The same parent again, or none, changes nothing.
  moved->SetParent(to);
  moved->SetParent(nullptr);
  EXPECT_EQ(moved->Parent(), to);
  EXPECT_EQ(to->ControlCount(), 2);
}

TEST_F(SetParentTest, MovedControlFollowsItsNewContainerOnScreen) {
  auto* pages = new TPageControl(form, "pages");
  auto* one = new TTabSheet(pages, "one");
  auto* two = new TTabSheet(pages, "two");
  auto* box = new TCheckBox(one, "box");
  TCounter clicks;
  box->OnClick = clicks.Handler();
  form->Show();
  two->SetEnabled(false);

  box->SetParent(two);
  EXPECT_FALSE(box->EnabledOnScreen());
  TUserInput::Click(box);  // greyed with its new sheet
  EXPECT_EQ(clicks.Count, 0);

  pages->SetActivePage(two);
  two->SetEnabled(true);
  TUserInput::Click(box);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_TRUE(box->Checked());

  // A control hidden by its own flag stays hidden where it goes.
  box->Hide();
  box->SetParent(one);
  EXPECT_FALSE(box->Visible());
  box->Show();
  pages->SetActivePage(one);
  EXPECT_TRUE(box->Showing());
}

TEST_F(SetParentTest, MovedControlOutlivesItsOldContainer) {
  auto* from = new TPanel(form, "from");
  auto* to = new TPanel(form, "to");
  auto* box = new TCheckBox(from, "box");
  auto* line = new TBevel(from, "line");
  TCounter clicks;
  box->OnClick = clicks.Handler();
  form->Show();
  box->SetParent(to);
  line->SetParent(to);
  delete from;
  EXPECT_EQ(line->Parent(), to);
  EXPECT_EQ(line->ClassName(), "TBevel");
  TUserInput::Click(box);  // its widget went along
  EXPECT_EQ(clicks.Count, 1);
}

// A control moved into a container made after it outlives that container
// when the form frees its components, last made first: the container lets
// go of it, so its own end touches nothing freed.
TEST_F(SetParentTest, AContainerFreedBeforeItsChildrenLetsGoOfThem) {
  auto* box = new TCheckBox(form, "box");
  auto* panel = new TPanel(form, "panel");
  box->SetParent(panel);
  ASSERT_EQ(panel->ControlCount(), 1);

  delete panel;
  EXPECT_EQ(box->Parent(), nullptr);
  EXPECT_EQ(form->FindComponent("box"), box);
  box->SetVisible(false);
  box->SetEnabled(false);
  EXPECT_FALSE(box->Showing());
  delete box;
  EXPECT_EQ(form->FindComponent("box"), nullptr);
}

}  // namespace
