// Saves pictures of the line-choice and map-name windows of the batch
// import, filled as an import of a file with two VIS and two game lines
// fills them, and of the batch-template editor with a few user lines.
// Nothing is written but the pictures.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/batch/BatLineCheckList.h"
#include "shell/batch/BatLineMarks.h"
#include "shell/windows/BatFormWin.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/windows/SelMapnameWin.h"

namespace {

// Saves the first visible top-level window after the form is shown. Callers hide each form once it
// is saved, so the next call finds only its own.
bool Save(TForm* form, const QString& file) {
  form->Show();
  // Twenty passes of the event loop let the form lay out and paint before it is grabbed.
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return w->grab().save(file, "PNG");
  // No visible window means no picture.
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: batwinshot OUTDIR\n");
    return 2;
  }
  // The offscreen platform is used unless the caller chose another, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // An output folder that neither exists nor can be made ends the run with 1 before any form is
  // built.
  if (!out.exists() && !QDir().mkpath(out.path())) return 1;

  auto* lines = Application->CreateForm<TSelBatLinesWin>();
  TBatLineList list;
  // Each line enters with both flags true. MarkCompilerLines then marks the compiler lines before
  // the list is written into the window.
  for (const char* l :
       {"@echo off", "SET MAPNAME=C:\\maps\\de_x", "SET WADROOT=C:\\Half-Life",
        "hlcsg.exe -estimate -threads 2 -wadinclude C:\\wads\\a.wad %MAPNAME%",
        "hlbsp.exe -estimate %MAPNAME%", "hlvis.exe -fast %MAPNAME%",
        "REM hlvis.exe -full -estimate %MAPNAME%",
        "hlrad.exe -extra -bounce 8 -ambient 0.5 0.5 0.5 -smooth 50 -chop 64 %MAPNAME%",
        "\"C:\\Program Files\\Half-Life\\hl.exe\" -game valve -console +map de_x",
        "C:\\Half-Life\\hl.exe +map de_x", "exit"})
    list.push_back({l, true, true});
  MarkCompilerLines(list);
  WriteBatLines(*lines->BatLines, list);
  bool ok = Save(lines, out.filePath("selbatlines.png"));
  lines->Hide();

  auto* map = Application->CreateForm<TSelMapnameWin>();
  map->SetCaption("Строка запуска компилятора "_cp + "CSG");
  map->Mapname1->SetText("-foo");
  map->Mapname2->SetText("C:\\maps\\de_x");
  // The new result comes first in the &&, so each picture is still attempted after an earlier one
  // failed.
  ok = Save(map, out.filePath("selmapname.png")) && ok;
  map->Hide();

  auto* editor = Application->CreateForm<TBatFormWin>();
  TStringList& lines2 = editor->BatList->Items();
  // Inserts into the editor's own list; each position counts the lines inserted before it.
  lines2.Insert(0, "@echo off");
  lines2.Insert(2, "copy %mapname%.map C:\\backup\\%mapname%.map");
  lines2.Insert(6, "REM the lights come last");
  // Runs the activation handler directly, before Save shows the form.
  editor->FormActivate(editor);
  ok = Save(editor, out.filePath("batform.png")) && ok;

  // Finalize runs whatever happened; any unsaved picture gives exit code 1.
  Application->Finalize();
  if (!ok) std::fprintf(stderr, "batwinshot: a picture was not saved\n");
  return ok ? 0 : 1;
}
