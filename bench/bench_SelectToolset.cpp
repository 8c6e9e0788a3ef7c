// Cost of one toolset selection with defaults: the description loaded and
// all five tool pages bound, the window on screen, each run changing between
// "KVRT 2.5.3-1.7" and "QTOOLS". Beside it, as a bare baseline measured in the
// same run, an empty form created, shown and freed.
//
//   bench_SelectToolset [ROUNDS]      (default 50)
//
// Runs offscreen in a program folder of its own and prints the median and
// the fastest run in milliseconds.
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchProgramFolder.h"
#include "BenchTiming.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "shell/QXWin.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/PrefWin.h"

namespace {

void Report(const char* what, const std::vector<double>& times) {
  std::printf("%-40s median %8.3f ms   fastest %8.3f ms   (%zu runs)\n", what,
              times[times.size() / 2], times.front(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  const std::string folder = MakeBenchProgramFolder();
  if (folder.empty()) return 1;
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);

  // Any box would mean the selection did not run as measured.
  TNotedBoxes boxes;

  ProgramDir = ToWindowsPath(folder + "/");
  // Each run changes the toolset, so that the defaults change what is shown.
  const char* toolsets[] = {"KVRT 2.5.3-1.7", "QTOOLS"};
  for (const char* name : toolsets)
    RestoreBuiltInDescription(ToolsetDescriptionPath(std::string(name) + ".dvn"));
  const char* toolset = toolsets[0];
  auto* prefWin = new TPrefWin;
  auto* win = new TQXWin;
  win->DrovanType->SetText(toolset);
  // On screen, as at start-up: the pages' layouts follow every change.
  StartupCompleted = true;
  win->Show();
  QApplication::processEvents();

  const auto bare = Milliseconds(rounds, [] {
    auto* form = new TForm(nullptr, "Bare");
    form->Show();
    delete form;
  });
  int next = 1;
  const auto select = Milliseconds(rounds, [&] {
    win->DrovanType->SetText(toolsets[next]);
    win->SelectToolset(toolsets[next], true, false);
    QApplication::processEvents();
    next = 1 - next;
  });
  Report("empty form created, shown and freed", bare);
  Report("SelectToolset with defaults (shown)", select);

  delete win;
  delete prefWin;
  std::filesystem::remove_all(folder);
  if (boxes.Shown) {
    std::fprintf(stderr, "a box was shown during the selection\n");
    return 1;
  }
  return 0;
}
