/*
 * Builds the batch-line choice window: an explanation, the BatLines check list, the AutoREM box,
 * and Help/OK/Cancel. Each toggled check updates the per-tool counts in BatLineCounts. OK is
 * enabled only when no tool from 1 to 6 is counted more than once and the total is not zero. OK
 * prefixes the unchecked, enabled lines with "REM " when AutoREM is on and then closes with mrOk.
 * Cancel closes with mrCancel and leaves the lines untouched.
 */
#include "shell/windows/SelBatLinesWin.h"

#include "common/qx_SpecStr.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "shell/batch/qx_BatExtProc.h"

TSelBatLinesWin* SelBatLinesWin = nullptr;

TSelBatLinesWin::TSelBatLinesWin(TComponent* owner) : TForm(owner, "SelBatLinesWin") {
  SetCaption("Выбор строк запуска компиляторов и Half-life"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poMainFormCenter);
  SetBounds(0, 0, 465, 343);

  Bevel1 = new TPanel(this, "Bevel1");
  Bevel1->SetBevelOuter(TBevelCut::bvLowered);
  Label1 = new TLabel(
      Bevel1, "Label1",
      "В данном Bat-файле обнаружены строки, повторно описывающие запуск одного и того же "
      "компилятора или Half-life. Выберите из списка не более чем по одной строке для запуска "
      "игры и каждой разновидности компиляторов. При верной выборке, кнопка \"ОК\" станет "
      "активной, и чтение Bat-файла можно будет продолжить."_cp);
  Label1->SetWordWrap(true);

  BatLines = new TCheckListBox(this, "BatLines");
  BatLines->SetAlign(TAlign::alClient);
  BatLines->OnClickCheck = [this](TComponent* s) { BatLinesClickCheck(s); };

  AutoREM = new TCheckBox(
      this, "AutoREM", "Автоматически закоментировать исключенные строки запуска компиляторов"_cp);
  AutoREM->SetChecked(true);

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  ButtonHelp = new TButton(buttons, "ButtonHelp", "Помощь"_cp);
  ButtonHelp->OnClick = [this](TComponent* s) { ButtonHelpClick(s); };
  ButtonOK = new TButton(buttons, "ButtonOK", "ОК"_cp);
  // OK starts disabled and is enabled only by BatLinesClickCheck.
  ButtonOK->SetEnabled(false);
  // OK uses a handler rather than a modal result so the lines can be rewritten before the window
  // closes.
  ButtonOK->OnClick = [this](TComponent* s) { ButtonOKClick(s); };
  ButtonCancel = new TButton(buttons, "ButtonCancel", "Отмена"_cp);
  ButtonCancel->SetModalResult(mrCancel);
  ButtonCancel->SetCancel(true);

  OnActivate = [this](TComponent* s) { FormActivate(s); };
  OnShow = [this](TComponent* s) { FormShow(s); };
  SelBatLinesWin = this;
}

TSelBatLinesWin::~TSelBatLinesWin() {
  if (SelBatLinesWin == this) SelBatLinesWin = nullptr;
}

void TSelBatLinesWin::FormActivate(TComponent*) {
  // A wide horizontal extent lets long command lines scroll sideways instead of being cut off.
  BatLines->SetHorizontalExtent(1000);
  // AutoREM is checked again each time the window becomes active.
  AutoREM->SetChecked(true);
}

// Each showing starts with OK disabled, whatever the last choice left.
void TSelBatLinesWin::FormShow(TComponent*) { ButtonOK->SetEnabled(false); }

void TSelBatLinesWin::BatLinesClickCheck(TComponent*) {
  const int index = BatLines->ItemIndex();
  // The current row is taken as the toggled one. Clicks with no current row, and clicks on
  // disabled rows, leave the counts untouched.
  if (index >= 0 && index < BatLines->Count() && BatLines->ItemEnabled(index)) {
    const int tool = ToolKindOfBatLine(BatLines->Items()[index]);
    // Tool kinds outside 1 to 6 are not counted. Checking adds one and unchecking removes one, so
    // checking two lines of the same tool makes its count 2.
    if (tool >= 1 && tool <= 6) BatLineCounts[tool] += BatLines->Checked(index) ? 1 : -1;
  }
  int sum = 0;
  bool twice = false;
  // The scan stops at the first tool counted more than once.
  for (int tool = 1; tool <= 6 && !twice; ++tool) {
    sum += BatLineCounts[tool];
    twice = BatLineCounts[tool] > 1;
  }
  ButtonOK->SetEnabled(!twice && sum != 0);
}

void TSelBatLinesWin::ButtonOKClick(TComponent*) {
  if (AutoREM->Checked()) {
    // A line remarked out already stays as it is: a file opened, saved and
    // opened again would gain one more "REM " at every round.
    for (int i = 0; i < BatLines->Count(); ++i)
      if (BatLines->ItemEnabled(i) && !BatLines->Checked(i) &&
          !SameTextOem(GetField(BatLines->Items()[i], 1, ' '), "REM"))
        BatLines->Items().Put(i, "REM " + BatLines->Items()[i]);
  }
  // The modal result is set only after the rewrite, so whoever reads BatLines afterwards sees the
  // remarked lines.
  SetModalResult(mrOk);
}

void TSelBatLinesWin::ButtonHelpClick(TComponent*) {
  Application->HelpKeyword("IDH_DIALOG_SELBATLINES");
}
