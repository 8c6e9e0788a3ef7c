// Children placed one at a time sit where a layout built afresh puts them,
// and pages of a page control that were never shown ask for their room
// when they first appear.
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>
#include <string>
#include <vector>

#include "VclFixture.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Panels.h"

namespace {

using LayoutPlacementTest = VclTest;

// The layout of a container as a list of entries: widgets by name, their
// stretch or grid cell, and the stretches.
std::vector<std::string> Describe(QWidget* client) {
  std::vector<std::string> out;
  QLayout* layout = client->layout();
  if (!layout) {
    for (QObject* child : client->children())
      if (auto* w = qobject_cast<QWidget*>(child))
        out.push_back(w->objectName().toStdString() + "@" + std::to_string(w->x()) + "," +
                      std::to_string(w->y()));
    return out;
  }
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    std::string entry = item->widget() ? item->widget()->objectName().toStdString() : "stretch";
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
      entry += "/" + std::to_string(box->stretch(i));
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
      int row, column, rows, columns;
      grid->getItemPosition(i, &row, &column, &rows, &columns);
      entry += "@" + std::to_string(row) + "," + std::to_string(column);
    }
    out.push_back(entry);
  }
  if (auto* grid = qobject_cast<QGridLayout*>(layout))
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowStretch(row) != 0) out.push_back("row stretch " + std::to_string(row));
  return out;
}

TCheckBox* Box(TWinControl* parent, const std::string& name) {
  auto* box = new TCheckBox(parent, name, name);
  WidgetOf(box)->setObjectName(QString::fromStdString(name));
  box->SetBounds(static_cast<int>(name.size()) * 7, 11, 0, 0);
  return box;
}

TEST_F(LayoutPlacementTest, ChildrenAddedOneByOneSitWhereARebuildPutsThem) {
  struct Case {
    TLayoutKind kind;
    int columns;
  } cases[] = {{TLayoutKind::lkVertical, 1},
               {TLayoutKind::lkHorizontal, 1},
               {TLayoutKind::lkGrid, 2},
               {TLayoutKind::lkGrid, 3},
               {TLayoutKind::lkNone, 1}};
  for (const Case& c : cases) {
    auto* panel = new TPanel(form, "panel");
    panel->SetLayout(c.kind, c.columns);
    auto* other = new TPanel(form, "other");
    auto* top = Box(other, "top");
    top->SetAlign(TAlign::alTop);
    auto* fill = Box(other, "fill");
    fill->SetAlign(TAlign::alClient);

    Box(panel, "a");
    Box(panel, "b")->SetAlign(TAlign::alTop);
    Box(panel, "c");
    // Controls that come with an alignment: a top one goes after the tops,
    // a filling one takes the place of the stretch.
    top->SetParent(panel);
    Box(panel, "d");
    fill->SetParent(panel);
    Box(panel, "e");

    const std::vector<std::string> placed = Describe(WidgetOf(panel));
    panel->SetLayout(c.kind, c.columns);  // built afresh
    EXPECT_EQ(placed, Describe(WidgetOf(panel))) << static_cast<int>(c.kind) << "/" << c.columns;
    delete panel;
    delete other;
  }
}

TEST_F(LayoutPlacementTest, AStretchStaysLastUntilAChildFills) {
  auto* panel = new TPanel(form, "panel");
  Box(panel, "a");
  Box(panel, "b");
  EXPECT_EQ(Describe(WidgetOf(panel)), (std::vector<std::string>{"a/0", "b/0", "stretch/1"}));
  auto* other = new TPanel(form, "other");
  auto* fill = Box(other, "fill");
  fill->SetAlign(TAlign::alClient);
  fill->SetParent(panel);
  Box(panel, "c");
  EXPECT_EQ(Describe(WidgetOf(panel)), (std::vector<std::string>{"a/0", "b/0", "fill/1", "c/0"}));
}

// A page control of a short first page and a tall second one.
struct TwoPages {
  TPageControl* pages;
  TTabSheet* tall;
  TwoPages(TForm* form, bool sizedByCode) {
    pages = new TPageControl(form, "pages");
    if (sizedByCode) pages->SetBounds(0, 0, 300, 200);
    auto* small = new TTabSheet(pages, "small", "Small");
    Box(small, "one");
    tall = new TTabSheet(pages, "tall", "Tall");
    for (int i = 0; i < 20; ++i) Box(tall, "box" + std::to_string(i));
    form->Show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  int HintHeight() const { return WidgetOf(pages)->sizeHint().height(); }
};

TEST_F(LayoutPlacementTest, AHiddenPageOfAPageControlOfFixedSizeAsksForItsRoomWhenFirstShown) {
  TwoPages two(form, true);
  const int before = two.HintHeight();
  two.pages->SetActivePage(two.tall);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const int shown = two.HintHeight();
  EXPECT_GT(shown, before + 15 * 10);
  // Once measured, the page keeps counting when another is shown.
  two.pages->SetActivePageIndex(0);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(two.HintHeight(), shown);
}

TEST_F(LayoutPlacementTest, APageControlSizedByItsPagesCountsEveryPageFromTheStart) {
  TwoPages two(form, false);
  const int before = two.HintHeight();
  two.pages->SetActivePage(two.tall);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(two.HintHeight(), before);
}

}  // namespace
