// The LOG page reloaded from a map's ".log" of 1, 120 and 240 MB, as at
// every stage end, with the page on screen: the time until the page is
// drawn, and the process's peak memory afterwards.
//
//   bench_LogPageTail [ROUNDS]      (default 5)
//
// Runs offscreen in a program folder of its own and prints the median and
// the fastest run in milliseconds.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchProgramFolder.h"
#include "BenchTiming.h"
#include "common/qx_defines.h"
#include "platform/os/Paths.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/windows/PrefWin.h"

namespace {

void WriteLog(const std::string& path, std::size_t megabytes) {
  std::string line = "Processing entity 0000000: brush faces, planes, leaves and portals";
  line += "\r\n";
  std::string block;
  while (block.size() < 1024 * 1024) block += line;
  block.resize(1024 * 1024);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::size_t i = 0; i < megabytes; ++i) out << block;
}

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string folder = MakeBenchProgramFolder();
  if (folder.empty()) return 1;
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);
  TNotedBoxes boxes;

  ProgramDir = ToWindowsPath(folder + "/");
  auto* prefWin = new TPrefWin;
  auto* win = new TQXWin;
  StartupCompleted = true;
  win->Show();
  win->Page->SetActivePage(win->Pages[6]);
  QApplication::processEvents();

  const std::string map = folder + "/de_x.map";
  std::ofstream(map) << "{}\r\n";
  win->FMAPpath->SetText(ToWindowsPath(map));
  for (const std::size_t megabytes : {1, 120, 240}) {
    WriteLog(folder + "/de_x.log", megabytes);
    const auto times = Milliseconds(rounds, [&] {
      win->ClearLogView();
      QApplication::processEvents();
      win->ViewLogFileClick(nullptr);
      QApplication::processEvents();
    });
    std::printf("LOG page from a %3zu MB log   median %8.1f ms   fastest %8.1f ms   peak %ld MB\n",
                megabytes, times[times.size() / 2], times.front(), PeakKilobytes() / 1024);
  }

  delete win;
  delete prefWin;
  std::filesystem::remove_all(folder);
  return boxes.Shown ? 1 : 0;
}
