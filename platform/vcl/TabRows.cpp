/*
 * Draws a QTabWidget's tabs as wrapped rows in a widget of its own, with the chosen tab's row
 * placed last, next to the page, and lets keys and the mouse choose among the tab widget's tabs.
 * Refresh, painting and hit-testing all lay out through TabRects, so they agree. Refresh sets the
 * fixed height from the row count when the current tab changes or the widget is resized.
 * ChooseNeighbourPage steps to the neighbouring choosable tab with wrap-around.
 */
#include "platform/vcl/qt/TabRows.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

bool Choosable(const QTabWidget* tabs, int index) {
  return tabs->isTabVisible(index) && tabs->isTabEnabled(index);
}

// The first choosable tab from from + step on, going by step; -1 when none.
int ChoosableTab(const QTabWidget* tabs, int from, int step, bool wrap) {
  // With no tabs the loop does not run, so wrapping never takes a modulo by zero. At most count
  // steps are taken, so a full circle without a choosable tab ends with -1.
  const int count = tabs->count();
  for (int i = 1, index = from; i <= count; ++i) {
    index += step;
    // The wrap folds negative indexes too: with count 4, from 0 and step -1, (-1 % 4 + 4) % 4
    // gives 3.
    if (wrap) index = (index % count + count) % count;
    if (index < 0 || index >= count) return -1;
    if (Choosable(tabs, index)) return index;
  }
  return -1;
}

void Choose(QTabWidget* tabs, int index) {
  // -1 chooses nothing, and choosing the current tab again emits nothing.
  if (index >= 0 && index != tabs->currentIndex()) tabs->setCurrentIndex(index);
}

}  // namespace

void ChooseNeighbourPage(QTabWidget* tabs, int step) {
  if (tabs->isEnabled()) Choose(tabs, ChoosableTab(tabs, tabs->currentIndex(), step, true));
}

TTabRows::TTabRows(QTabWidget* tabs) : tabs_(tabs) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusPolicy(Qt::StrongFocus);
  QObject::connect(tabs_, &QTabWidget::currentChanged, this, [this](int) { Refresh(); });
  Refresh();
}

// Measured as the platform's tab bar measures its tabs.
static QSize TabSize(const QWidget* widget, const QString& text) {
  QStyleOptionTab option;
  option.initFrom(widget);
  option.shape = QTabBar::RoundedNorth;
  option.text = text;
  const int hframe = widget->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, widget);
  const int vframe = widget->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, widget);
  const QFontMetrics& fm = widget->fontMetrics();
  // The text is measured with mnemonics shown, then the style adds its own tab frame around these
  // contents.
  const QSize contents(fm.size(Qt::TextShowMnemonic, text).width() + hframe, fm.height() + vframe);
  return widget->style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, widget);
}

int TTabRows::TabWidth(int index) const { return TabSize(this, tabs_->tabText(index)).width(); }

// Every row takes its height from "M", so all rows are equally high whatever their texts.
int TTabRows::RowHeight() const { return TabSize(this, "M").height(); }

QVector<QRect> TTabRows::TabRects(int width, int* rowCount) const {
  // Fill rows left to right; a tab wider than the whole row gets a row of
  // its own.
  QVector<QRect> rects(tabs_->count());
  // rowOf -1 marks hidden tabs; their rects stay empty, so painting skips them and clicks never
  // hit them.
  QVector<int> rowOf(tabs_->count(), -1);
  int row = 0, x = 0;
  for (int i = 0; i < tabs_->count(); ++i) {
    if (!tabs_->isTabVisible(i)) continue;
    const int w = TabWidth(i);
    // A new row starts only after a tab already sits in the row. With width 200 and three tabs of
    // 80, the third finds x = 160, and 160 + 80 > 200 moves it to row 1.
    if (x > 0 && x + w > width) {
      ++row;
      x = 0;
    }
    rects[i] = QRect(x, 0, w, 0);
    rowOf[i] = row;
    x += w;
  }
  // When no tab is visible the count is 0, and Refresh then gives the widget a height of 0.
  const int rows = x > 0 || row > 0 ? row + 1 : 0;
  if (rowCount) *rowCount = rows;
  // The chosen tab's row moves next to the page; the rows above it keep
  // their order.
  const int current = tabs_->currentIndex();
  // With no current tab or a hidden one, the last row counts as chosen, so the order is kept.
  const int chosenRow = current >= 0 && rowOf[current] >= 0 ? rowOf[current] : rows - 1;
  const int h = RowHeight();
  for (int i = 0; i < tabs_->count(); ++i) {
    if (rowOf[i] < 0) continue;
    // With 3 rows and row 0 chosen, row 0 goes to place 2, row 1 to 0 and row 2 to 1.
    const int place =
        rowOf[i] == chosenRow ? rows - 1 : (rowOf[i] > chosenRow ? rowOf[i] - 1 : rowOf[i]);
    rects[i].setTop(place * h);
    rects[i].setHeight(h);
  }
  return rects;
}

void TTabRows::Refresh() {
  int rows = 0;
  TabRects(std::max(width(), 1), &rows);
  const int h = rows * RowHeight();
  // The height is set only when it differs, and it is rows times the row height.
  if (height() != h || minimumHeight() != h) setFixedHeight(h);
  update();
}

void TTabRows::resizeEvent(QResizeEvent*) { Refresh(); }

void TTabRows::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QVector<QRect> rects = TabRects(width());
  const int current = tabs_->currentIndex();
  const auto draw = [&](int i) {
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.rect = rects[i];
    option.text = tabs_->tabText(i);
    option.position = QStyleOptionTab::Middle;
    if (i == current) option.state |= QStyle::State_Selected;
    // A tab looks disabled when it or the whole tab widget is.
    if (!tabs_->isTabEnabled(i) || !tabs_->isEnabled()) option.state &= ~QStyle::State_Enabled;
    style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
  };
  for (int i = 0; i < rects.size(); ++i)
    if (!rects[i].isEmpty() && i != current) draw(i);
  // The chosen tab last, so that it stands over its neighbours.
  if (current >= 0 && current < rects.size() && !rects[current].isEmpty()) {
    draw(current);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      // The focus frame is drawn inside the chosen tab's rect.
      focus.rect = rects[current].adjusted(3, 3, -3, -2);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
}

void TTabRows::keyPressEvent(QKeyEvent* event) {
  const int current = tabs_->currentIndex();
  int chosen = -1;
  // A key with any modifier other than the keypad one goes to the base handler unhandled.
  if (event->modifiers() & ~Qt::KeypadModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
    // No wrap here: Left on the first choosable tab chooses nothing. Home searches forward from -1
    // so that tab 0 is tried, and End searches backward from count.
    case Qt::Key_Up: chosen = ChoosableTab(tabs_, current, -1, false); break;
    case Qt::Key_Right:
    case Qt::Key_Down: chosen = ChoosableTab(tabs_, current, 1, false); break;
    case Qt::Key_Home: chosen = ChoosableTab(tabs_, -1, 1, false); break;
    case Qt::Key_End: chosen = ChoosableTab(tabs_, tabs_->count(), -1, false); break;
    default: QWidget::keyPressEvent(event); return;
  }
  // The arrow, Home and End keys are consumed even when the tab widget is disabled; they then
  // choose nothing.
  if (tabs_->isEnabled()) Choose(tabs_, chosen);
}

void TTabRows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !tabs_->isEnabled()) return;
  const QVector<QRect> rects = TabRects(width());
  for (int i = 0; i < rects.size(); ++i)
    if (rects[i].contains(event->position().toPoint()) && tabs_->isTabEnabled(i)) {
      // The first enabled tab under the point is chosen, and the currentChanged that follows lets
      // Refresh move its row next to the page.
      tabs_->setCurrentIndex(i);
      return;
    }
}
