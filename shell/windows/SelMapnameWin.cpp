/*
 * Builds the map-path choice window: a warning, two read-only candidate paths each beside a radio
 * button, a third radio button to skip the choice, and Help/OK/Cancel. Apart from help the window
 * has no logic of its own. Mapname1 and Mapname2 are filled from outside, and after OK the choice
 * is read from whichever of SelPath1, SelPath2 or SelPath3 is checked.
 */
#include "shell/windows/SelMapnameWin.h"

#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"

TSelMapnameWin* SelMapnameWin = nullptr;

namespace {

// A candidate path: shown for reading only, passed by Tab.
TEdit* CandidateEdit(TWinControl* parent, const std::string& name) {
  auto* edit = new TEdit(parent, name);
  edit->SetReadOnly(true);
  // The button-face colour marks the field as display-only.
  edit->SetColor(clBtnFace);
  edit->SetTabStop(false);
  return edit;
}

}  // namespace

TSelMapnameWin::TSelMapnameWin(TComponent* owner) : TForm(owner, "SelMapnameWin") {
  SetCaption("Выбор пути к файлу карты"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poMainFormCenter);
  // Taller than the designed 294: the warning wraps to more lines in the
  // fonts here, and none of it may be cut off.
  SetBounds(0, 0, 327, 350);

  GroupBox1 = new TGroupBox(this, "GroupBox1", "Внимание!"_cp);
  Label2 = new TLabel(
      GroupBox1, "Label2",
      "В строке запуска компилятора найдено две строки, одна из которых должна описывать путь к "
      "файлу карты(.map). Выберите одну из строк или пропустите распознавание пути к карте для "
      "данного компилятора. При пропуске процедуры выбора предложенные строки будут признаны "
      "ошибочными, а карта указана по умолчанию, либо взята из командной строки запуска "
      "следующего компилятора!"_cp);
  Label2->SetWordWrap(true);

  GroupBox2 = new TGroupBox(this, "GroupBox2", "Варианты выбора пути к файлу карты"_cp);
  // A two-column grid puts each radio button beside its path, and the skip button sits alone in
  // the third row.
  GroupBox2->SetLayout(TLayoutKind::lkGrid, 2);
  SelPath1 = new TRadioButton(GroupBox2, "SelPath1", "Путь №1"_cp);
  Mapname1 = CandidateEdit(GroupBox2, "Mapname1");
  SelPath2 = new TRadioButton(GroupBox2, "SelPath2", "Путь №2"_cp);
  Mapname2 = CandidateEdit(GroupBox2, "Mapname2");
  SelPath3 = new TRadioButton(GroupBox2, "SelPath3", "Пропустить выбор"_cp);
  // The first path is preselected, so pressing OK without a click leaves SelPath1 checked.
  SelPath1->SetChecked(true);

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  BitBtn1 = new TBitBtn(buttons, "BitBtn1", "Помощь"_cp);
  BitBtn1->OnClick = [this](TComponent* s) { BitBtn1Click(s); };
  ButOK = new TButton(buttons, "ButOK", "ОК"_cp);
  // OK and Cancel only set the modal result; the choice itself lives in the radio buttons.
  ButOK->SetModalResult(mrOk);
  ButOK->SetDefault(true);
  ButCalcel = new TButton(buttons, "ButCalcel", "Отмена"_cp);
  ButCalcel->SetModalResult(mrCancel);
  ButCalcel->SetCancel(true);
  SelMapnameWin = this;
}

TSelMapnameWin::~TSelMapnameWin() {
  // The global is cleared only while it still names this window.
  if (SelMapnameWin == this) SelMapnameWin = nullptr;
}

void TSelMapnameWin::BitBtn1Click(TComponent*) {
  Application->HelpKeyword("IDH_DIALOG_SELMAPNAME");
}
