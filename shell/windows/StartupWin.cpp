/*
 * Builds the start-up tips window: a bold group caption over a read-only memo of five numbered
 * tips, a "show at start-up" box, and a single close button. Each click on the box copies its
 * state into the options window's confirm list at the tips row, so the choice travels with the
 * other option strings.
 */
#include "shell/windows/StartupWin.h"

#include "platform/text/CpLiteral.h"
#include "shell/ProductLinks.h"
#include "shell/windows/PrefWin.h"

TStartupWin* StartupWin = nullptr;

namespace {

// The seventh item of the options window's confirm list.
constexpr int kTipsConfirm = 6;

}  // namespace

TStartupWin::TStartupWin(TComponent* owner) : TForm(owner, "StartupWin") {
  SetCaption("Добро пожаловать в KVRT SHELL PRO!"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poScreenCenter);
  SetBounds(0, 0, 380, 245);

  GroupBox1 = new TGroupBox(this, "GroupBox1", "Обязательно прочтите - это важно!"_cp);
  GroupBox1->SetFontStyle(fsBold);
  GroupBox1->SetAlign(TAlign::alClient);
  Memo1 = new TMemo(GroupBox1, "Memo1");
  Memo1->SetReadOnly(true);
  Memo1->SetWordWrap(true);
  Memo1->SetAlign(TAlign::alClient);
  // Only the group's caption is bold.
  Memo1->SetFontStyle(0);
  Memo1->Lines().Add(
      "1. Прочтите руководство пользователя: меню \"Справка\", пункт \"Помощь\", или клавиша F1."_cp);
  Memo1->Lines().Add(
      "2. Справку о любом элементе окна можно получить из меню, которое открывается правой кнопкой "
      "мыши на этом элементе (\"Что это такое?\")."_cp);
  Memo1->Lines().Add(
      "3. Настройте оболочку под себя в окне настроек: меню \"Настройки\", пункт \"Настройки...\", "
      "или клавиша F4; у окна настроек есть своя кнопка помощи."_cp);
  // The site and mail address come from ProductWebAddress and ProductMailAddress rather than being
  // written here.
  Memo1->Lines().Add("4. Вопросы и замечания присылайте через официальный сайт KVRT SHELL ("_cp +
                     ProductWebAddress + ") или по электронной почте "_cp + ProductMailAddress +
                     "."_cp);
  Memo1->Lines().Add(
      "5. Новые версии программы и её справки ищите на официальном сайте KVRT SHELL."_cp);

  auto* bottom = new TPanel(this, "BottomPanel");
  bottom->SetLayout(TLayoutKind::lkHorizontal);
  ShowOnStartup = new TCheckBox(bottom, "ShowOnStartup", "Показывать при запуске"_cp);
  // The box starts checked on every construction; it does not read the current option.
  ShowOnStartup->SetChecked(true);
  ShowOnStartup->OnClick = [this](TComponent* s) { ShowOnStartupClick(s); };
  Closebut = new TButton(bottom, "Closebut", "Принять"_cp);
  Closebut->SetModalResult(mrOk);
  Closebut->SetDefault(true);
  // Closebut is both the default and the cancel button, so Enter and Esc both close the window
  // with mrOk.
  Closebut->SetCancel(true);
  StartupWin = this;
}

TStartupWin::~TStartupWin() {
  if (StartupWin == this) StartupWin = nullptr;
}

void TStartupWin::ShowOnStartupClick(TComponent*) {
  // Without the options window the click changes nothing outside this window.
  if (PrefWin) PrefWin->Confirms->SetChecked(kTipsConfirm, ShowOnStartup->Checked());
}
