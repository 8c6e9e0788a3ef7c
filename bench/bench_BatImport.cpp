// Cost of opening a compile batch file of 1,000, 10,000 and 100,000 lines up
// to the loaded full preset: read, converted against the toolset's
// description and applied to the five tool pages and the general page, the
// file kept as the batch template. Beside each, as a plain baseline
// measured in the same run, the same file read into a line list. The import
// should grow with the file: 100,000 lines within 15 times 10,000.
//
//   bench_BatImport [ROUNDS [LINES]]   (default 31; LINES: that size alone)
//
// Runs offscreen in a program folder of its own and prints the median and
// the fastest run in milliseconds, and the growth from 10,000 to 100,000
// lines of both medians.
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
#include "platform/os/Paths.h"
#include "platform/os/Resources.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/batfiles/BatTemplateOrder.h"
#include "shell/toolsets/ToolsetDescription.h"
#include "shell/windows/PrefWin.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"

namespace {

// One launch line per stage with many switches and quoted paths, among
// total lines of the user's own: echoes, copies, remarks, variables; most
// of them name the map.
std::string MakeBatchFile(std::size_t total, const std::string& map) {
  std::vector<std::string> lines = {"@echo off", "SET MAPNAME=\"C:\\my maps\\de_bench\"",
                                    "SET WADROOT=\"C:\\Games\\Half-Life\"",
                                    "SET PATH = %PATH% ; C:\\tools"};
  for (int v = 0; v < 30; ++v)
    lines.push_back("SET OPT" + std::to_string(v) + "=-value" + std::to_string(v));
  const std::vector<std::string> stages = {
      "\"C:\\Program Files\\KVRT\\hlcsg.exe\" -estimate -chart -threads 2 -dev 3 -wadinclude "
      "\"C:\\my "
      "maps\\a.wad\" -wadinclude C:\\wads\\b.wad -high %mapname%",
      "hlbsp.exe -estimate -threads 2 -subdivide 128 -maxnodesize 1024 %mapname%",
      "hlvis.exe -estimate -full -threads 2 -maxdistance 4096 %mapname%",
      "REM netvis.exe -server %mapname%",
      "hlrad.exe -estimate -threads 2 -extra -bounce 8 -smooth 50 -ambient 0.1 0.1 0.1 -chop 32 "
      "-lights \"C:\\my maps\\lights.rad\" %mapname%",
      "\"C:\\Games\\Half-Life\\hl.exe\" -game cstrike +map de_bench -console"};
  const std::vector<std::string> user = {
      "echo   Compiling %MAPNAME% ...",
      "copy   \"C:\\my maps\\de_bench.bsp\"   \"%WADROOT%\\cstrike\\maps\\\"",
      "REM a plain remark with   several   blanks", "",
      "if exist \"C:\\my maps\\de_bench.err\" type \"C:\\my maps\\de_bench.err\""};
  const std::size_t between = (total - lines.size() - stages.size()) / stages.size();
  for (const std::string& stage : stages) {
    for (std::size_t i = 0; i < between; ++i) lines.push_back(user[i % user.size()]);
    lines.push_back(stage);
  }
  while (lines.size() < total) lines.push_back("pause");
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  for (std::size_t at = text.find("de_bench"); at != std::string::npos;
       at = text.find("de_bench", at + map.size()))
    text.replace(at, 8, map);
  return text;
}

double Median(const std::vector<double>& times) { return times[times.size() / 2]; }

void Report(const std::string& what, const std::vector<double>& times) {
  std::printf("%-52s median %9.3f ms   fastest %9.3f ms   (%zu runs)\n", what.c_str(),
              Median(times), times.front(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
  std::vector<std::size_t> sizes = {1000, 10000, 100000};
  if (argc > 2) sizes = {static_cast<std::size_t>(std::max(100, std::atoi(argv[2])))};
  const std::string folder = MakeBenchProgramFolder();
  if (folder.empty()) return 1;
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);

  // Any box would mean the import did not run as measured.
  TNotedBoxes boxes;
  TMessageRecorder messages;
  SetMessageTarget(&messages);

  ProgramDir = ToWindowsPath(folder + "/");
  const std::string toolset = "KVRT 2.5.3-1.7";
  RestoreBuiltInDescription(ToolsetDescriptionPath(toolset + ".dvn"));

  auto* prefWin = new TPrefWin;
  auto* linesWin = new TSelBatLinesWin;
  auto* mapWin = new TSelMapnameWin;
  auto* win = new TQXWin;
  win->Ini->Items().SetText(LoadResourceBytes("EXEFILE", "INI"));
  SettingsList = &win->Ini->Items();
  TStringList batTemplate;
  ResetBatTemplate(batTemplate);
  BatTemplateList = &batTemplate;
  win->DrovanType->SetText(toolset);
  win->SelectToolset(toolset, true, false);
  StartupCompleted = true;
  win->Show();
  QApplication::processEvents();

  bool loaded = true;
  std::vector<double> readMedians, importMedians;
  for (const std::size_t total : sizes) {
    // Two files of the map's two names opened in turn, so that every import
    // replaces what the one before left in the lists, as opening another
    // file does.
    const std::string name = "big" + std::to_string(total) + ".bat";
    const std::string other = "big" + std::to_string(total) + "b.bat";
    std::ofstream(folder + "/" + name, std::ios::binary) << MakeBatchFile(total, "de_bench");
    std::ofstream(folder + "/" + other, std::ios::binary) << MakeBatchFile(total, "de_bunch");
    const std::string windows = ProgramDir + name;
    std::size_t lineCount = 0;
    const auto read = Milliseconds(rounds, [&] {
      TStringList lines;
      lines.LoadFromFile(windows);
      lineCount = static_cast<std::size_t>(lines.Count());
    });
    int round = 0;
    const auto import = Milliseconds(rounds, [&] {
      loaded = win->LoadPresetFile("", "", ProgramDir, round++ % 2 ? other : name) && loaded;
      QApplication::processEvents();
    });
    std::printf("batch file: %zu lines, %d template lines after the import\n", lineCount,
                batTemplate.Count());
    Report("  file read into a line list", read);
    Report("  batch file imported to the loaded preset", import);
    readMedians.push_back(Median(read));
    importMedians.push_back(Median(import));
  }
  if (sizes.size() == 3)
    std::printf("100,000 lines against 10,000 (medians): read x%.1f, import x%.1f\n",
                readMedians[2] / readMedians[1], importMedians[2] / importMedians[1]);

  delete win;
  delete mapWin;
  delete linesWin;
  delete prefWin;
  SetMessageTarget(nullptr);
  std::filesystem::remove_all(folder);
  if (boxes.Shown || !loaded || !messages.Lines.empty()) {
    std::fprintf(stderr, "the import did not run as measured: %s\n",
                 boxes.Shown ? "a box was shown"
                 : !loaded   ? "the load failed"
                             : messages.Lines[0].Text.c_str());
    return 1;
  }
  return 0;
}
