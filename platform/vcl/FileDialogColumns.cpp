#include "platform/vcl/qt/FileDialogColumns.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

// The room the cells of the rows shown need beyond what the view has.
int MissingWidth(const QTreeView& view) {
  const QAbstractItemView& cells = view;
  const QHeaderView* header = view.header();
  int needed = 0;
  for (int column = 0; column < header->count(); ++column)
    if (!header->isSectionHidden(column))
      needed += std::max(cells.sizeHintForColumn(column), header->sectionSizeHint(column));
  return needed - view.viewport()->width();
}

void Widen(QFileDialog& dialog, const QTreeView& view) {
  // The list view lays its names out in columns of their own width.
  if (dialog.viewMode() != QFileDialog::Detail) return;
  const int missing = MissingWidth(view);
  if (missing <= 0) return;
  int width = dialog.width() + missing;
  if (const QScreen* screen = dialog.screen()) {
    // The window manager's frame takes a little of the screen too.
    const int frame = dialog.isVisible() ? dialog.frameGeometry().width() - dialog.width() : 0;
    width = std::min(width, screen->availableGeometry().width() - frame);
  }
  if (width <= dialog.width()) return;
  const int grown = width - dialog.width();
  dialog.resize(width, dialog.height());
  // A dialog on screen grows to both sides, and stays on its screen.
  if (!dialog.isVisible() || !dialog.screen()) return;
  const QRect area = dialog.screen()->availableGeometry();
  const QRect frame = dialog.frameGeometry();
  const int left = std::clamp(frame.x() - grown / 2, area.left(),
                              std::max(area.left(), area.right() + 1 - frame.width()));
  dialog.move(left, frame.y());
}

}  // namespace

void FitFileDialogColumns(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  // The folder is read in the background and its rows come in batches: the
  // width is looked at once they have settled (a folder opened later too).
  auto* settle = new QTimer(&dialog);
  settle->setSingleShot(true);
  settle->setInterval(0);
  QObject::connect(settle, &QTimer::timeout, &dialog, [&dialog, view] { Widen(dialog, *view); });
  const auto look = [settle] { settle->start(); };
  QAbstractItemModel* model = view->model();
  QObject::connect(model, &QAbstractItemModel::rowsInserted, settle, look);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, settle, look);
}
