// Cost of the message window's LOG insert at a run's end (the map's ".log"
// added to the message list), for compile logs of several sizes. Beside it,
// as a plain baseline measured in the same run, one Qt text edit taking the
// same text at once, as it comes and without wrapping its lines as the
// message list does.
//
//   bench_MesWinLogInsert [RUNS]      (default 5)
//
// Runs offscreen and prints the median and the fastest run in milliseconds.
#include <QApplication>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMessageWindow.h"
#include "BenchProgramFolder.h"
#include "BenchTiming.h"
#include "common/qx_GCR.h"
#include "common/qx_MesWin.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Memo.h"

namespace {

// Each run timed until it is drawn, after what comes before it is drawn.
template <class Before, class F>
std::vector<double> DrawnMilliseconds(int runs, Before&& before, F&& run) {
  return Milliseconds(
      runs,
      [&] {
        before();
        QApplication::processEvents();
      },
      [&] {
        run();
        QApplication::processEvents();
      });
}

void Report(const char* what, int lines, const std::vector<double>& times) {
  std::printf("%-30s %7d lines   median %9.2f ms   fastest %9.2f ms   (%zu runs)\n", what, lines,
              times[times.size() / 2], times.front(), times.size());
}

// A line as the tools write them: a table row.
std::string LogLine(int i) {
  return "   " + std::to_string(i) + "  brush entities    " + std::to_string(i * 7 % 1000) + "   " +
         std::to_string(i * 13 % 4096) + "/" + std::to_string(4096) + "  (leaf " +
         std::to_string(i % 97) + ")";
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string folder = MakeBenchProgramFolder();
  if (folder.empty()) return 1;
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);
  TMessageWin* win = MakeBenchMessageWindow(folder);
  auto* holder = new TForm(nullptr, "LogHolder");
  LogMemo = new TMemo(holder, "LOGfile");
  for (int lines : {10000, 100000}) {
    TStringList log;
    QString text;
    for (int i = 0; i < lines; ++i) {
      log.Add(LogLine(i));
      text += QString::fromStdString(LogLine(i)) + QLatin1Char('\n');
    }
    LogMemo->Lines().Assign(log);
    Report("LOG insert, message window", lines,
           DrawnMilliseconds(
               runs, [&] { win->ClearMessages(); }, [&] { win->AddLogButtonClick(nullptr); }));
    QTextEdit plain;
    plain.show();
    Report("baseline: QTextEdit at once", lines,
           DrawnMilliseconds(
               runs, [&] { plain.clear(); }, [&] { plain.setPlainText(text); }));
    // The message list does not wrap its lines, which has Qt lay out the
    // whole text at once to know its width.
    QTextEdit noWrap;
    noWrap.setLineWrapMode(QTextEdit::NoWrap);
    noWrap.show();
    Report("baseline: the same, no wrap", lines,
           DrawnMilliseconds(
               runs, [&] { noWrap.clear(); }, [&] { noWrap.setPlainText(text); }));
    // A log shows its last lines: Qt then lays out the whole text first.
    Report("baseline: no wrap, end shown", lines,
           DrawnMilliseconds(
               runs, [&] { noWrap.clear(); },
               [&] {
                 noWrap.setPlainText(text);
                 noWrap.moveCursor(QTextCursor::End);
                 noWrap.ensureCursorVisible();
               }));
  }
  std::filesystem::remove_all(folder);
  Application->Finalize();
  return 0;
}
