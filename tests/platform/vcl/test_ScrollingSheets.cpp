// Tab sheets whose content scrolls, and page scrollers that ask for the room
// their content needs.
#include <QApplication>

#include "VclFixture.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PageScroller.h"
#include "platform/vcl/Panels.h"

namespace {

using ScrollingSheetTest = VclTest;

// A sheet far too low for a group of twelve boxes and a scroller of five.
struct TallSheet {
  TGroupBox* group;
  TPageScroller* scroller;
  TPanel* panel;
  TallSheet(TForm* form, bool scrollable) {
    auto* pages = new TPageControl(form, "pages");
    pages->SetBounds(0, 0, 300, 120);
    auto* sheet = new TTabSheet(pages, "sheet", "Sheet");
    if (scrollable) sheet->SetScrollable();
    group = new TGroupBox(sheet, "group", "Group");
    for (int i = 0; i < 12; ++i)
      new TCheckBox(group, "box" + std::to_string(i), "Option " + std::to_string(i));
    scroller = new TPageScroller(sheet, "scroller");
    panel = new TPanel(scroller, "panel");
    for (int i = 0; i < 5; ++i)
      new TCheckBox(panel, "inner" + std::to_string(i), "Inner " + std::to_string(i));
    form->Show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
};

TEST_F(ScrollingSheetTest, ContentKeepsTheHeightItAsksFor) {
  TallSheet tall(form, true);
  // Twelve boxes never fit in 120 pixels: the sheet scrolls instead.
  EXPECT_GT(tall.group->Height(), 120);
  EXPECT_GE(tall.scroller->Height(), tall.panel->Height());
  EXPECT_GT(tall.panel->Height(), 5 * 10);
}

TEST_F(ScrollingSheetTest, AFixedSheetSqueezesItsContent) {
  TallSheet tall(form, false);
  EXPECT_LE(tall.group->Height(), 120);
}

TEST_F(ScrollingSheetTest, OnlyAnEmptySheetBecomesScrollable) {
  auto* pages = new TPageControl(form, "pages");
  auto* sheet = new TTabSheet(pages, "sheet", "Sheet");
  auto* box = new TCheckBox(sheet, "box", "Box");
  sheet->SetScrollable();
  auto* later = new TCheckBox(sheet, "later", "Later");
  form->Show();
  QApplication::processEvents();
  ASSERT_EQ(sheet->ControlCount(), 2);
  EXPECT_TRUE(box->Showing());
  EXPECT_TRUE(later->Showing());
}

}  // namespace
