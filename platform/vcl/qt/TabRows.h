#pragma once
// The tabs of a page control in as many rows as its width needs, so that
// no caption is cut or scrolled away; the row of the chosen tab lies next
// to the page. It shows the tab widget's own tabs (texts, visibility,
// enabled state, current tab) and picks a tab as a click on the tab bar
// would. Refresh after a tab's text, visibility or enabled state changes.
#include <QRect>
#include <QVector>
#include <QWidget>

class QTabWidget;

// The next tab (step 1) or the one before (-1), round the end, chosen as
// the user's choice; hidden and disabled tabs are passed over.
void ChooseNeighbourPage(QTabWidget* tabs, int step);

// The rows take the focus like a tab bar: the arrows, Home and End choose
// among the tabs.
class TTabRows : public QWidget {
 public:
  explicit TTabRows(QTabWidget* tabs);
  void Refresh();
  // Where each tab lies for the given width (an empty rectangle for a
  // hidden tab), and how many rows that takes.
  QVector<QRect> TabRects(int width, int* rows = nullptr) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  int TabWidth(int index) const;
  int RowHeight() const;
  QTabWidget* tabs_;
};
