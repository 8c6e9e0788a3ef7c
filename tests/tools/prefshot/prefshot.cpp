// Saves a picture of the options window with the given tab (its index among
// all the pages, 0 when none is given) in front. Nothing is read or written
// but the picture.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "platform/vcl/Application.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/PageControl.h"
#include "shell/windows/PrefWin.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: prefshot OUT.png [TAB]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  auto* prefWin = new TPrefWin;
  const int tab = argc > 2 ? std::atoi(argv[2]) : 0;
  if (tab < 0 || tab >= prefWin->Options->PageCount()) {
    std::fprintf(stderr, "prefshot: no tab %d\n", tab);
    delete prefWin;
    Application->Finalize();
    return 2;
  }
  // As the start-up gives them.
  for (TListBox* list :
       {static_cast<TListBox*>(prefWin->General), static_cast<TListBox*>(prefWin->Confirms),
        static_cast<TListBox*>(prefWin->Interfaces)})
    list->SetHorizontalExtent(1000);
  prefWin->Show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  // After the activation, which brings the first tab to the front.
  prefWin->Options->SetActivePageIndex(tab);
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  QWidget* shot = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8("Настройки")) shot = w;
  const bool saved = shot && shot->grab().save(QString::fromLocal8Bit(argv[1]));
  delete prefWin;
  Application->Finalize();
  if (!saved) std::fprintf(stderr, "prefshot: no picture saved\n");
  return saved ? 0 : 1;
}
