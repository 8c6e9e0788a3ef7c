// The page-button panel as the user sees it: the five use boxes on it, each
// beside its tool's page button, whichever page is shown and wherever the
// panel stands.
#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

#include "ShellFixture.h"
#include "common/qx_stages.h"
#include "platform/text/CpLiteral.h"

namespace {

struct TWidgetOf : TControl {
  static QWidget* Of(const TControl* control) { return (control->*(&TWidgetOf::Widget))(); }
};
QWidget* WidgetOf(const TControl* control) { return TWidgetOf::Of(control); }

class PageButtonPanel : public ShellTest {
 protected:
  PageButtonPanel() {
    // Shown without the start-up that the first activation runs.
    win->OnActivate = nullptr;
    win->OnShow = nullptr;
    win->Show();
    QApplication::processEvents();
  }
  ~PageButtonPanel() override { win->Hide(); }

  QRect InWindow(const TControl* control) const {
    QWidget* widget = WidgetOf(control);
    return {widget->mapTo(WidgetOf(win), QPoint(0, 0)), widget->size()};
  }
  // The part of the panel the scroller shows.
  QRect ScrollerView() const {
    auto* area = qobject_cast<QScrollArea*>(WidgetOf(win->PageScroller));
    QWidget* view = area ? area->viewport() : WidgetOf(win->PageScroller);
    return {view->mapTo(WidgetOf(win), QPoint(0, 0)), view->size()};
  }
};

TEST_F(PageButtonPanel, UseBoxesStandBesideTheirPageButtonsOnEveryPageInBothPlacements) {
  for (const bool right : {false, true}) {
    right ? win->MMenuTabRightClick(win->MMenuTabRight) : win->MMenuTabLeftClick(win->MMenuTabLeft);
    for (int page = 0; page <= 6; ++page) {
      SCOPED_TRACE(testing::Message() << (right ? "right" : "left") << ", page " << page);
      win->Page->SetActivePageIndex(page);
      QApplication::processEvents();
      const QRect view = ScrollerView();
      const QRect pages = InWindow(win->Page);
      for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(CompilerNames[stage]);
        TCheckBox* use = win->UseBoxes[stage];
        TSpeedButton* button = win->PageToolButtons[stage];
        ASSERT_EQ(use->Parent(), win->PageButtonsControl);
        EXPECT_TRUE(use->Showing());
        const QRect box = InWindow(use);
        const QRect face = InWindow(button);
        // Left of its own button, on the same row, apart from it.
        EXPECT_LE(box.right(), face.left());
        EXPECT_GE(box.top(), face.top());
        EXPECT_LE(box.bottom(), face.bottom());
        // Whole, in the part the scroller shows, clear of the pages.
        for (const QRect& r : {box, face}) {
          EXPECT_TRUE(view.contains(r))
              << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
          EXPECT_FALSE(r.intersects(pages));
        }
        EXPECT_GE(box.width(), WidgetOf(use)->sizeHint().width());
        EXPECT_GE(face.width(), WidgetOf(button)->sizeHint().width());
        // No other tool's row reaches into this one.
        for (int other = 1; other <= 5; ++other)
          if (other != stage) {
            EXPECT_FALSE(box.intersects(InWindow(win->PageToolButtons[other]))) << other;
          }
      }
    }
  }
}

TEST_F(PageButtonPanel, UseBoxesKeepTheirHintsAndThePageButtonsTheirGroup) {
  const char* const tools[6] = {"", "hlcsg", "hlbsp", "hlvis", "netvis", "hlrad"};
  for (int stage = 1; stage <= 5; ++stage) {
    EXPECT_EQ(win->UseBoxes[stage]->Hint(),
              "Включить/отключить запуск компилятора "_cp + tools[stage]);
    EXPECT_TRUE(win->UseBoxes[stage]->Checked());
    EXPECT_EQ(win->FindComponent(std::string(tools[stage] + (stage == 4 ? 0 : 2)) + "use"),
              win->UseBoxes[stage]);
  }
  // The boxes between the buttons leave one group of page buttons.
  win->PageToolButtons[STAGE_RAD]->SetDown(true);
  EXPECT_FALSE(win->PageGeneral->Down());
  win->PageLOG->SetDown(true);
  EXPECT_FALSE(win->PageToolButtons[STAGE_RAD]->Down());
}

}  // namespace
