// Saves a picture of the shell's main window: the controls filled from the
// built-in settings as the start-up fills them, no agent connected. Nothing
// is written but the picture and no program is started.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "common/qx_defines.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/windows/PrefWin.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: shellshot OUT.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  auto* prefWin = Application->CreateForm<TPrefWin>();
  auto* win = new TQXWin;
  win->Ini->Items().SetText(LoadResourceBytes("EXEFILE", "INI"));
  GeneralOptions = win->Ini->Items().Values("General");
  win->SetCaption("KVRT SHELL Professional");
  win->StatusBar->Panels(1).SetText(win->Ini->Items().Values("Last Preset").empty() ? "\xc1\xe5\xe7\xfb\xec\xff\xed\xed\xfb\xe9.qxp" : "");
  win->DrovanType->SetItemIndex(win->DrovanType->Items().IndexOf(win->Ini->Items().Values("DROVAN VERSION")));
  win->StatusBar->Panels(5).SetText(win->DrovanType->Text());
  win->DefaultCompilePathes();
  win->LoadTabAlign();
  // The start-up of the real program does not run here.
  StartupCompleted = true;
  win->Show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  QWidget* shot = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "KVRT SHELL Professional") shot = w;
  const bool saved = shot && shot->grab().save(QString::fromLocal8Bit(argv[1]));
  delete win;
  (void)prefWin;
  Application->Finalize();
  if (!saved) std::fprintf(stderr, "shellshot: no picture saved\n");
  return saved ? 0 : 1;
}
