// Cost of filling the controls' lists from long files: a wad.cfg of N
// groups opened in the group editor, and a full preset with N entries in
// its "[WADS]" block loaded onto the pages, for N = 1,000, 10,000 and
// 100,000. Beside each, as a plain baseline measured in the same run, the
// same file read into a line list.
//
//   bench_ListFill [ROUNDS] [MAX]    (defaults 7 and 100000)
//
// Runs offscreen in a program folder of its own and prints the median and
// the fastest run in milliseconds for each size up to MAX.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchProgramFolder.h"
#include "BenchTiming.h"
#include "common/qx_GCR.h"
#include "common/qx_MessageTarget.h"
#include "common/qx_defines.h"
#include "common/qx_wadcfg.h"
#include "platform/os/Paths.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ListBox.h"
#include "shell/QXWin.h"
#include "shell/batfiles/BatTemplateOrder.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/PrefWin.h"

namespace {

std::string WadPath(int i) {
  return "\"C:\\Games\\Half-Life\\valve\\textures" + std::to_string(i) + ".wad\"";
}

// N groups of two entries each, as the editor writes them.
std::string MakeWadCfg(int groups) {
  std::string text = "//Wad.cfg file created by KVRT SHELL Professional\r\n";
  for (int g = 0; g < groups; ++g) {
    text += "group" + std::to_string(g) + "\r\n{\r\n";
    text += WadPath(2 * g) + "\r\ninclude " + WadPath(2 * g + 1) + "\r\n}\r\n\r\n";
  }
  return text;
}

// The full preset of the pages as they stand, its "[WADS]" block holding
// N entries.
std::string MakePreset(TQXWin& win, const std::string& folder, int entries) {
  win.SaveFullPreset("bench", ProgramDir, "base.qxp", false);
  std::ifstream in(folder + "/base.qxp", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string wads;
  for (int i = 0; i < entries; ++i) wads += WadPath(i) + "\r\n";
  const std::size_t at = text.find("[END_WADS]");
  text.insert(at, wads);
  return text;
}

void Report(const std::string& what, const std::vector<double>& times) {
  std::printf("%-46s median %10.3f ms   fastest %10.3f ms   (%zu runs)\n", what.c_str(),
              times[times.size() / 2], times.front(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int most = argc > 2 ? std::max(1000, std::atoi(argv[2])) : 100000;
  const std::string folder = MakeBenchProgramFolder();
  if (folder.empty()) return 1;
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);

  // Any box would mean the commands did not run as measured.
  TNotedBoxes boxes;
  TMessageRecorder messages;
  SetMessageTarget(&messages);

  ProgramDir = ToWindowsPath(folder + "/");
  const std::string toolset = "KVRT 2.5.3-1.7";
  RestoreBuiltInDescription(ToolsetDescriptionPath(toolset + ".dvn"));

  auto* prefWin = new TPrefWin;
  auto* batFormWin = new TBatFormWin;
  auto* win = new TQXWin;
  win->Ini->Items().SetText(LoadResourceBytes("EXEFILE", "INI"));
  SettingsList = &win->Ini->Items();
  BatTemplateList = &batFormWin->BatList->Items();
  ResetBatTemplate(*BatTemplateList);
  win->DrovanType->SetText(toolset);
  win->SelectToolset(toolset, true, false);
  StartupCompleted = true;
  win->Show();
  QApplication::processEvents();
  // The editor reads wad.cfg from the program folder.
  if (auto* option = dynamic_cast<TCheckBox*>(win->FindComponent("CSGwadcfgfile")))
    option->SetChecked(false);
  auto* groups = dynamic_cast<TComboBox*>(win->FindComponent("CSGwadconfigpreset"));
  auto* include = dynamic_cast<TListBox*>(win->FindComponent("_CSGWadincludeList"));

  bool ran = true;
  for (int n = 1000; n <= most; n *= 10) {
    const std::string wadCfg = folder + "/wad.cfg";
    std::ofstream(wadCfg, std::ios::binary) << MakeWadCfg(n);
    include->Items().Clear();
    const std::string preset = MakePreset(*win, folder, n);
    std::ofstream(folder + "/big.qxp", std::ios::binary) << preset;
    const std::string count = std::to_string(n);

    const auto readWad = Milliseconds(rounds, [&] {
      TStringList lines;
      lines.LoadFromFile(ProgramDir + "wad.cfg");
    });
    const auto openWad = Milliseconds(rounds, [&] {
      win->CSGwadconfigOPENWADCFGClick(nullptr);
      QApplication::processEvents();
    });
    ran = ran && groups->Items().Count() == n;
    const auto readPreset = Milliseconds(rounds, [&] {
      TStringList lines;
      lines.LoadFromFile(ProgramDir + "big.qxp");
    });
    const auto loadPreset = Milliseconds(rounds, [&] {
      ran = win->LoadPresetFile("", "", ProgramDir, "big.qxp") && ran;
      QApplication::processEvents();
    });
    ran = ran && include->Items().Count() == n;

    std::printf("%s items\n", count.c_str());
    Report("  wad.cfg read into a line list", readWad);
    Report("  wad.cfg opened in the group editor", openWad);
    Report("  full preset read into a line list", readPreset);
    Report("  full preset loaded onto the pages", loadPreset);
    std::fflush(stdout);
  }

  delete win;
  delete batFormWin;
  delete prefWin;
  SetMessageTarget(nullptr);
  std::filesystem::remove_all(folder);
  if (boxes.Shown || !ran || !messages.Lines.empty()) {
    std::fprintf(stderr, "the commands did not run as measured: %s\n",
                 boxes.Shown ? "a box was shown"
                 : !ran      ? "a list was not filled"
                             : messages.Lines[0].Text.c_str());
    return 1;
  }
  return 0;
}
