// Saves a picture of the agent's window as a shell would find it: the
// commands on and a few quick presets in the list. The window is built but
// its start-up does not run, so no message is sent and nothing is started.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "agent/TQXAgentWin.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: agentshot OUT.png\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  auto* agent = new TQXAgentWin(nullptr);
  agent->SetCaption("KVRT SHELL Agent");
  agent->EnableControls(true);
  agent->Presets->Items().Add("de_dust2 final");
  agent->Presets->SetItemIndex(0);
  agent->Show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  QWidget* shot = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "KVRT SHELL Agent") shot = w;
  const bool saved = shot && shot->grab().save(QString::fromLocal8Bit(argv[1]));
  delete agent;
  Application->Finalize();
  if (!saved) std::fprintf(stderr, "agentshot: no picture saved\n");
  return saved ? 0 : 1;
}
