// Cost of recolouring the message window after a kind's font or colour has
// changed, for windows of several sizes (lines of the three kinds in turn).
// Beside it, as a bare baseline measured in the same run, one format given
// to the whole text of a plain Qt text edit holding the same lines.
//
//   bench_MesWinRecolour [RUNS]      (default 5)
//
// Runs offscreen and prints the median and the fastest run in milliseconds.
#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMessageWindow.h"
#include "BenchProgramFolder.h"
#include "BenchTiming.h"
#include "common/qx_MesWin.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"

namespace {

void Report(const char* what, int lines, const std::vector<double>& times) {
  std::printf("%-28s %6d lines   median %9.2f ms   fastest %9.2f ms   (%zu runs)\n", what, lines,
              times[times.size() / 2], times.front(), times.size());
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string folder = MakeBenchProgramFolder();
  if (folder.empty()) return 1;
  QApplication app(argc, argv);
  Application->Initialize(argc, argv);
  TMessageWin* win = MakeBenchMessageWindow(folder);
  for (int lines : {4000, 30000}) {
    win->ClearMessages();
    for (int i = 0; i < lines; ++i)
      win->AddMessage("Сообщение компилятора номер "_cp + std::to_string(i), 1 + i % 3, false);
    QApplication::processEvents();
    Report("message window recolour", lines, Milliseconds(runs, [&] {
             win->RecolourAll();
             QApplication::processEvents();
           }));

    QTextEdit plain;
    plain.show();
    QString text;
    for (int i = 0; i < lines; ++i) text += QStringLiteral("Compiler message number %1\n").arg(i);
    plain.setPlainText(text);
    QApplication::processEvents();
    bool bold = false;
    Report("baseline: one format, Qt", lines, Milliseconds(runs, [&] {
             QTextCursor c(plain.document());
             c.select(QTextCursor::Document);
             QTextCharFormat f;
             f.setFontWeight((bold = !bold) ? QFont::Bold : QFont::Normal);
             c.setCharFormat(f);
             QApplication::processEvents();
           }));
  }
  std::filesystem::remove_all(folder);
  Application->Finalize();
  return 0;
}
