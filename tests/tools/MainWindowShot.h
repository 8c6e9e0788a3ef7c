#pragma once
// The picture tools' common last step: the shell's main window saved to
// out, and, when whole, the scrolling page shown in full beside it as
// OUT-whole.png. True when the main picture was saved.
#include <QApplication>
#include <QScrollArea>
#include <QString>
#include <QTabWidget>
#include <QWidget>

inline bool SaveMainWindowShot(const QString& out, bool whole) {
  QWidget* shot = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "KVRT SHELL Professional") shot = w;
  const bool saved = shot && shot->grab().save(out);
  if (!saved || !whole) return saved;
  for (QTabWidget* tabs : shot->findChildren<QTabWidget*>()) {
    if (!tabs->isVisible() || !tabs->currentWidget()) continue;
    auto* area =
        tabs->currentWidget()->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (area && area->widget()) {
      QString name = out;
      name.insert(name.endsWith(".png") ? name.size() - 4 : name.size(), "-whole");
      area->widget()->grab().save(name);
      break;
    }
  }
  return saved;
}
