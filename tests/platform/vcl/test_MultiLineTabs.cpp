// Tabs of a multi-line page control wrap into rows within its width, the
// chosen tab's row lies next to the page, and a click on a tab picks it.
#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include "VclFixture.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/ListBox.h"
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
    for (const std::string& caption : {"Первая длинная вкладка"_cp, "Вторая длинная вкладка"_cp,
                                       "Третья"_cp, "Четвёртая вкладка"_cp, "Скрытая"_cp})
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
      EXPECT_GE(rects[i].width(),
                rows->fontMetrics().horizontalAdvance(ToQString(pages->Pages(i)->Caption())))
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
  QMouseEvent press(QEvent::MouseButtonPress, at, rows->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(rows, &press);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes.Count, 1);

  // A disabled sheet's tab is not picked.
  pages->Pages(1)->SetEnabled(false);
  const QPoint second = rows->TabRects(rows->width())[1].center();
  QMouseEvent again(QEvent::MouseButtonPress, second, rows->mapToGlobal(second), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(rows, &again);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes.Count, 1);
}

// Keys as the display server hands them over: the tabs take the focus
// first; the arrows choose among them, the page keys work from anywhere in
// the control, also from a list that has a use of its own for PgDn.
TEST_F(MultiLineTabsTest, TheKeysChooseThePagesAsTheUsersChoice) {
  ASSERT_NE(rows, nullptr);
  auto* list = new TListBox(pages->Pages(2), "list");
  for (const char* s : {"a", "b", "c"}) list->Items().Add(s);
  auto* outside = new TButton(form, "outside", "OK");
  TCounter changes;
  pages->OnChange = changes.Handler();
  QApplication::setActiveWindow(WidgetOf(form));
  rows->setFocus();
  pages->Pages(1)->SetEnabled(false);
  const auto key = [](int code, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(code), mods);
  };
  key(Qt::Key_Right);  // the disabled second tab is passed over
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  key(Qt::Key_End);  // the hidden fifth too
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  key(Qt::Key_Right);  // no further
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  key(Qt::Key_Home);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  key(Qt::Key_Left);
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(changes.Count, 3);

  key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  list->SetFocus();
  key(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  key(Qt::Key_PageDown, Qt::ControlModifier);  // round the end
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  key(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(pages->ActivePageIndex(), 3);
  key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes.Count, 8);

  // Outside the control the keys are not its own; with the tabs hidden,
  // nowhere.
  outside->SetFocus();
  ASSERT_EQ(QApplication::focusWidget(), WidgetOf(outside));
  key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  pages->SetShowTabs(false);
  list->SetFocus();
  key(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages->ActivePageIndex(), 2);
  EXPECT_EQ(changes.Count, 8);
}

TEST_F(MultiLineTabsTest, TheTabsComeFirstOfTheirWindowInTheFocusOrder) {
  // The rows made after the pages' contents and the buttons below.
  TForm window(nullptr, "Window");
  auto* control = new TPageControl(&window, "control");
  for (const char* caption : {"one", "two"})
    new TListBox(new TTabSheet(control, {}, caption), "list");
  new TButton(&window, "ok", "OK");
  control->SetMultiLine(true);
  window.Show();
  // The first widget Tab reaches from the window, as Qt looks for it.
  QWidget* first = nullptr;
  for (QWidget* w = WidgetOf(&window)->nextInFocusChain(); w != WidgetOf(&window) && !first;
       w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled())
      first = w;
  EXPECT_NE(dynamic_cast<TTabRows*>(first), nullptr)
      << (first ? first->metaObject()->className() : "none");
}

TEST_F(MultiLineTabsTest, HidingTheTabsHidesTheRows) {
  ASSERT_NE(rows, nullptr);
  pages->SetShowTabs(false);
  EXPECT_FALSE(rows->isVisible());
  pages->SetShowTabs(true);
  EXPECT_TRUE(rows->isVisible());
}

}  // namespace
