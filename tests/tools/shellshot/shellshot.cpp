// Saves a picture of the shell's main window: the controls filled from the
// built-in settings as the start-up fills them, the tool pages bound to the
// built-in description of the settings' toolset, no agent connected. A page
// name (General, CSG, BSP, VIS, NETVIS, RAD, LOG) picks the page shown;
// the whole of a page that scrolls also goes to OUT-whole.png.
// Nothing is written but the picture and no program is started.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "common/qx_defines.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/PrefWin.h"
#include "tests/tools/MainWindowShot.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: shellshot OUT.png [PAGE]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  auto* prefWin = Application->CreateForm<TPrefWin>();
  auto* win = new TQXWin;
  win->Ini->Items().SetText(LoadResourceBytes("EXEFILE", "INI"));
  GeneralOptions = win->Ini->Items().Values("General");
  win->SetCaption("KVRT SHELL Professional");
  win->StatusBar->Panels(1).SetText(win->Ini->Items().Values("Last Preset").empty()
                                        ? "\xc1\xe5\xe7\xfb\xec\xff\xed\xed\xfb\xe9.qxp"
                                        : "");
  win->DrovanType->SetItemIndex(
      win->DrovanType->Items().IndexOf(win->Ini->Items().Values("DROVAN VERSION")));
  win->StatusBar->Panels(5).SetText(win->DrovanType->Text());
  win->DefaultCompilePathes();
  win->LoadTabAlign();
  // The description straight from its built-in copy: no file is restored.
  TStringList description;
  description.SetText(
      LoadResourceBytes("EXEFILE", BuiltInDescriptionName(win->DrovanType->Text() + ".dvn")));
  const std::array<TStringList, 6> blocks = ReadToolBlocks(description);
  for (int tool = 1; tool <= 5; ++tool) {
    win->ToolCfgLists[tool]->Items().SetText(blocks[tool].Text());
    win->InstallToolOptions(tool, true);
  }
  win->CONFIG->Items().Assign(description);
  win->ShowToolsetInfo();
  if (argc > 2) {
    const QString page = QString::fromLocal8Bit(argv[2]);
    int index = -1;
    for (int i = 0; i < 7; ++i)
      if (QString::fromStdString(win->Pages[i]->Name()).compare(page, Qt::CaseInsensitive) == 0)
        index = i;
    if (index < 0) {
      std::fprintf(stderr, "shellshot: no page %s\n", argv[2]);
      return 2;
    }
    win->Page->SetActivePageIndex(index);
  }
  // The start-up of the real program does not run here.
  StartupCompleted = true;
  win->Show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const bool saved = SaveMainWindowShot(QString::fromLocal8Bit(argv[1]), argc > 2);
  delete win;
  (void)prefWin;
  Application->Finalize();
  if (!saved) std::fprintf(stderr, "shellshot: no picture saved\n");
  return saved ? 0 : 1;
}
