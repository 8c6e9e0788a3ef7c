// Developer commands: the texts of the main and options windows exported
// into "words.lst" and "defs.lst", and the two test buttons of the RIPENT
// page (the batch import on "battest2.bat", the map name).
#include "common/qx_Dialogs.h"
#include "common/qx_GCR.h"
#include "common/qx_ListProc.h"
#include "common/qx_SpecSysProc.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/QXWin.h"
#include "shell/windows/PrefWin.h"
#include "shell/windows/SelBatLinesWin.h"
#include "shell/wordlists/FormWords.h"

// Must run before ResetWordLists or DumpFormWords, which use TempList2 made here; Button1 starts
// hidden, and each button's click goes to its handler below.
void TQXWin::BuildWordListControls() {
  Button1 = new TButton(Pages[0], "Button1", "LngGen");
  Button1->SetTag(-333);
  Button1->SetVisible(false);
  Button1->OnClick = [this](TComponent* s) { Button1Click(s); };
  CheckListBox1 = new TCheckListBox(Pages[7], "CheckListBox1");
  Button2 = new TButton(Pages[7], "Button2", "Button2");
  Button2->OnClick = [this](TComponent* s) { Button2Click(s); };
  Button3 = new TButton(Pages[7], "Button3", "Button3");
  Button3->OnClick = [this](TComponent* s) { Button3Click(s); };
  TempList2 = new THiddenList(this, "TempList2");
}

void TQXWin::ResetWordLists() {
  WordCounter = 0;
  TempList->Items().Clear();
  TempList2->Items().Clear();
}

// WordCounter carries over between calls, so two forms dumped in turn are numbered in one
// sequence. Both files are rewritten whole after each form, under bare names that resolve against
// the current folder at that moment.
void TQXWin::DumpFormWords(TComponent* Form) {
  AppendFormWords(*Form, WordCounter, TempList->Items(), TempList2->Items());
  SaveListBoxToFile(TempList->Items(), "words.lst", false);
  SaveListBoxToFile(TempList2->Items(), "defs.lst", false);
}

// The reset comes first, so the files hold exactly this window's words followed by the options
// window's.
void TQXWin::Button1Click(TComponent*) {
  ResetWordLists();
  DumpFormWords(this);
  DumpFormWords(PrefWin);
}

void TQXWin::Button3Click(TComponent*) { AddTextMessage(GetMapNameNoExt(), false); }

void TQXWin::Button2Click(TComponent*) {
  const std::string caption = ShellCaption;
  TCheckListBox* batLines = Application->EnsureForm(SelBatLinesWin)->BatLines;
  if (!LoadListBoxFromFile(batLines->Items(), "battest2.bat", false)) return;
  // Nothing read, nothing to convert: the template is left as it is.
  if (batLines->Count() == 0) {
    AskBox("File not read!", caption, MB_OK | MB_ICONERROR);
    return;
  }
  // A failed conversion only warns: the order check, the template copy and the save below still
  // run.
  if (!ConvertBatToPreset(batLines, CheckListBox1->Items(),
                          "Преобразование файла \"battest2.bat\" в QXP-формат"_cp))
    AskBox("Operation aborted!", caption, MB_OK | MB_ICONWARNING);
  if (CheckBatTemplateOrder(batLines, false)) {
    AddErrorMessage("Неверный порядок запуска компиляторов в файле \"battest2.bat\"."_cp, false);
    AddWarningMessage("Порядок запуска компиляторов в файле \"battest2.bat\" исправлен!"_cp, false);
  }
  // BatTemplateList points at the batch window's list, so the lines loaded from "battest2.bat"
  // replace that window's template.
  BatTemplateList->Assign(batLines->Items());
  SaveListBoxToFile(CheckListBox1->Items(), "frombat.qxp", false);
}
