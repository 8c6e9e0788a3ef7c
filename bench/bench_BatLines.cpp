// The line work of a batch import on a 10,000-line batch file: the line
// normalisation, the marking of the launch lines and the variable
// expansion, on the plain line list and on the import's check list (taken
// out and put back once per routine, as the main window does).
//   bench_BatLines [RUNS]   (runs on the offscreen platform)
#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListBox.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batch/BatLineMarks.h"
#include "shell/batch/BatLineNormalize.h"
#include "shell/batch/BatVariables.h"

namespace {

// 40 variables, then blocks of launch lines, remarks, echoes, blank lines
// and lines with quoted paths and padded "=", up to 10,000 lines.
std::vector<std::string> MakeBatchFile() {
  std::vector<std::string> lines = {"@echo off", "SET MAPNAME = \"C:\\my maps\\de_bench\"",
                                    "SET WADROOT=C:\\Half-Life", "SET PATH = %PATH% ; C:\\tools"};
  for (int v = 0; v < 40; ++v)
    lines.push_back("SET OPT" + std::to_string(v) + "=-value" + std::to_string(v));
  const char* block[] = {
      "echo   Compiling %MAPNAME% ...",
      "\"C:\\Program Files\\zhlt\\hlcsg.exe\"   -estimate -threads 2  %OPT1%  \"%mapname%\"",
      "",
      "hlbsp.exe -estimate %OPT2% %OPT3% \"%MAPNAME%\"",
      "REM hlvis.exe -full %OPT4% \"%MAPNAME%\"",
      "hlvis.exe -fast %OPT39% \"%MAPNAME%\"",
      "hlrad.exe -extra -bounce 8 -ambient 0.5 0.5 0.5 %OPT20% \"%MAPNAME%\"",
      "copy   \"C:\\my maps\\de_bench.bsp\"   \"%WADROOT%\\valve\\maps\\\"",
      "REM a plain remark with   several   blanks",
      "   ",
  };
  while (lines.size() < 10000)
    for (const char* l : block)
      if (lines.size() < 10000) lines.push_back(l);
  return lines;
}

template <class F>
double MedianMs(int runs, F&& once) {
  const std::vector<double> ms = Milliseconds(runs, once);
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  const std::vector<std::string> file = MakeBatchFile();

  std::size_t left = 0;
  const double plain = MedianMs(runs, [&] {
    TBatLineList list;
    list.reserve(file.size());
    for (const std::string& l : file) list.push_back({l, true, false});
    TStringList table;
    NormalizeBatLinesForWords(list);
    MarkCompilerLines(list);
    ExpandBatVariables(list, true, table);
    left = list.size();
  });

  TForm form(nullptr, "Bench");
  auto* check = new TCheckListBox(&form, "BatLines");
  TStringList fileList;
  for (const std::string& l : file) fileList.Add(l);
  const double onCheckList = MedianMs(runs, [&] {
    check->Items().Assign(fileList);
    auto step = [&](auto&& work) {
      TBatLineList list = ReadBatLines(*check);
      work(list);
      WriteBatLines(*check, list);
    };
    TStringList table;
    step([](TBatLineList& l) { NormalizeBatLines(l, true, false, true); });
    step([](TBatLineList& l) { ProtectQuotedSpaces(l, true); });
    step([](TBatLineList& l) { NormalizeBatLines(l, false, true, false); });
    step([](TBatLineList& l) { MarkCompilerLines(l); });
    step([&](TBatLineList& l) { ExpandBatVariables(l, true, table); });
  });

  std::printf("batch file: %zu lines, %zu after normalisation and expansion; median of %d runs\n",
              file.size(), left, runs);
  std::printf("line list:  %.2f ms\n", plain);
  std::printf("check list: %.2f ms (the same work, each routine taking the lines out and back)\n",
              onCheckList);
  Application->Finalize();
  return 0;
}
