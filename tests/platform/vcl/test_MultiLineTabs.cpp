// Tabs of a multi-line page control wrap into rows within its width, the
// chosen tab's row lies next to the page, and a click on a tab picks it.
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>

#include "VclFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/qt/QtText.h"
#include "platform/vcl/qt/TabRows.h"

namespace {

class MultiLineTabsTest : public VclTest {
 protected:
  // Four long captions that cannot share one row of 220 pixels, and a
  // hidden fifth.
  MultiLineTabsTest() {
    pages = new TPageControl(form, "pages");
    pages->SetBounds(0, 0, 220, 200);
    for (const std::string& caption : {"Первая длинная вкладка"_cp, "Вторая длинная вкладка"_cp, "Третья"_cp,
                                       "Четвёртая вкладка"_cp, "Скрытая"_cp})
      new TTabSheet(pages, {}, caption);
    pages->Pages(4)->SetTabVisible(false);
    pages->SetMultiLine(true);
    form->Show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    for (QWidget* w : QApplication::allWidgets())
      if (auto* r = dynamic_cast<TTabRows*>(w)) rows = r;
  }

  void ExpectEveryShownTabWithinTheWidthAndApart() {
    int count = 0;
    const QVector<QRect> rects = rows->TabRects(rows->width(), &count);
    EXPECT_GT(count, 1);
    EXPECT_TRUE(rects[4].isEmpty());
    for (int i = 0; i < 4; ++i) {
      EXPECT_FALSE(rects[i].isEmpty()) << i;
      EXPECT_GE(rects[i].left(), 0) << i;
      // A tab wider than the row would be cut: none of these is.
      EXPECT_LE(rects[i].right(), rows->width() - 1) << i;
      EXPECT_GE(rects[i].width(), rows->fontMetrics().horizontalAdvance(
                                      ToQString(pages->Pages(i)->Caption())))
          << i;
      for (int j = 0; j < i; ++j) EXPECT_FALSE(rects[i].intersects(rects[j])) << i << " " << j;
    }
    // The chosen tab touches the page.
    const int current = pages->ActivePageIndex();
    EXPECT_EQ(rects[current].bottom(), rows->height() - 1);
  }

  TPageControl* pages = nullptr;
  TTabRows* rows = nullptr;
};

TEST_F(MultiLineTabsTest, TabsWrapWithinTheWidthAndTheChosenRowTouchesThePage) {
  ASSERT_NE(rows, nullptr);
  ExpectEveryShownTabWithinTheWidthAndApart();
  pages->SetActivePageIndex(3);
  ExpectEveryShownTabWithinTheWidthAndApart();
  pages->SetActivePageIndex(0);
  ExpectEveryShownTabWithinTheWidthAndApart();
}

TEST_F(MultiLineTabsTest, AClickOnATabPicksItAsTheUsersChoice) {
  ASSERT_NE(rows, nullptr);
  TCounter changes;
  pages->OnChange = changes.Handler();
  const QPoint at = rows->TabRects(rows->width())[2].center();
  QMouseEvent press(QEvent::MouseButtonPress, at, rows->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(rows, &press);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes.Count, 1);

  // A disabled sheet's tab is not picked.
  pages->Pages(1)->SetEnabled(false);
  const QPoint second = rows->TabRects(rows->width())[1].center();
  QMouseEvent again(QEvent::MouseButtonPress, second, rows->mapToGlobal(second), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(rows, &again);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes.Count, 1);
}

TEST_F(MultiLineTabsTest, HidingTheTabsHidesTheRows) {
  ASSERT_NE(rows, nullptr);
  pages->SetShowTabs(false);
  EXPECT_FALSE(rows->isVisible());
  pages->SetShowTabs(true);
  EXPECT_TRUE(rows->isVisible());
}

}  // namespace
