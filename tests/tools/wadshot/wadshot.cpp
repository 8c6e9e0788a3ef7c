// Saves a picture of the CSG page with both WAD lists filled: the include
// list's sheet or the wad.cfg editor's sheet, the whole scrolling page in
// OUT-whole.png. Nothing is written but the pictures.
#include <QApplication>
#include <QWidget>
#include <cstdio>

#include "common/qx_defines.h"
#include "common/qx_wadcfg.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/PrefWin.h"
#include "tests/tools/MainWindowShot.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wadshot OUT.png [0|1]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  auto* prefWin = Application->CreateForm<TPrefWin>();
  auto* win = new TQXWin;
  win->SetCaption("KVRT SHELL Professional");
  TStringList description;
  description.SetText(LoadResourceBytes("EXEFILE", BuiltInDescriptionName("KVRT 2.5.3-1.7.dvn")));
  const std::array<TStringList, 6> blocks = ReadToolBlocks(description);
  for (int tool = 1; tool <= 5; ++tool) {
    win->ToolCfgLists[tool]->Items().SetText(blocks[tool].Text());
    win->InstallToolOptions(tool, true);
  }
  auto* include = dynamic_cast<TCheckBox*>(win->FindComponent("CSGWadinclude"));
  include->SetChecked(true);
  auto* list = dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));
  list->Items().SetText(
      "\"C:\\Half-Life\\valve\\halflife.wad\"\r\n\"C:\\Half-Life\\valve\\decals.wad\"\r\n");
  // The editor as a good read leaves it, without a file.
  auto* groups = dynamic_cast<TComboBox*>(win->FindComponent("CSGwadconfigpreset"));
  groups->Items().SetText("halflife\r\ncstrike\r\n");
  WadCfgGroups = {
      "\"C:\\Half-Life\\valve\\halflife.wad\"\r\ninclude \"C:\\Half-Life\\valve\\xeno.wad\"",
      "\"C:\\Half-Life\\cstrike\\cs_dust.wad\""};
  if (auto* box = dynamic_cast<TCheckBox*>(win->FindComponent("CSGwadcfgfile")))
    box->SetChecked(true);
  groups->SetItemIndex(0);
  win->CSGwadconfigpresetSelect(groups);
  if (auto* box = dynamic_cast<TCheckBox*>(win->FindComponent("CSGwadconfig"))) {
    // Ticked without its read: only its dependents follow.
    box->OnClick = nullptr;
    box->SetChecked(true);
    win->UpdateOptionDependents(box);
  }
  win->UpdateWadConfigButtons();
  if (argc > 2 && argv[2][0] == '1')
    dynamic_cast<TPageControl*>(win->FindComponent("WADcontrol"))->SetActivePageIndex(1);
  win->Page->SetActivePageIndex(1);
  StartupCompleted = true;
  win->Show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  const bool saved = SaveMainWindowShot(QString::fromLocal8Bit(argv[1]), true);
  delete win;
  (void)prefWin;
  Application->Finalize();
  return saved ? 0 : 1;
}
