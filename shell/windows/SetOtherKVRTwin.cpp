/*
 * Builds a read-only help window on running tools that the shell has no description files for. Its
 * memo gives the advice, including a sample template line that uses the %mapname% macro. The
 * window has no handlers. The template-editor button closes it with mrOk and Close closes it with
 * mrCancel, and the code that showed it acts on that result.
 */
#include "shell/windows/SetOtherKVRTwin.h"

#include "platform/text/CpLiteral.h"

TSetOtherKVRTwin* SetOtherKVRTwin = nullptr;

TSetOtherKVRTwin::TSetOtherKVRTwin(TComponent* owner) : TForm(owner, "SetOtherKVRTwin") {
  SetCaption("Настройка KVRT SHELL для нового дрована"_cp);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poMainFormCenter);
  SetBounds(0, 0, 400, 296);

  GroupBox1 = new TGroupBox(this, "GroupBox1", "Как настроить KVRT SHELL для нового дрована?"_cp);
  GroupBox1->SetAlign(TAlign::alClient);
  Memo1 = new TMemo(GroupBox1, "Memo1");
  Memo1->SetReadOnly(true);
  Memo1->SetWordWrap(true);
  Memo1->SetAlign(TAlign::alClient);
  Memo1->Lines().Add(
      "KVRT SHELL настраивает только те версии дрованов, для которых у него есть файлы описания."_cp);
  Memo1->Lines().Add(
      "Утилиты другого дрована запускаются из шаблона Bat-файла: впишите их командные строки до "
      "или "
      "после зарезервированных строк пяти компиляторов. Файл карты обозначается макросом "
      "\"%mapname%\", например:"_cp);
  // The sample lines are literal template text, indented to stand apart from the prose around
  // them.
  Memo1->Lines().Add("    myutil.exe \"%mapname%\"");
  Memo1->Lines().Add("    %CSG%");
  Memo1->Lines().Add(
      "Опции, которых оболочка не знает, вписываются в группу \"Дополнительные опции\" страницы "
      "каждого компилятора."_cp);
  Memo1->Lines().Add(
      "Готовая настройка для одного из таких дрованов есть среди быстрых настроек компиляции."_cp);

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  BitBtn2 = new TBitBtn(buttons, "BitBtn2", "Редактор шаблона Bat-файла"_cp);
  BitBtn2->SetModalResult(mrOk);
  BitBtn1 = new TBitBtn(buttons, "BitBtn1", "Закрыть"_cp);
  BitBtn1->SetModalResult(mrCancel);
  // Esc acts as Close, giving mrCancel.
  BitBtn1->SetCancel(true);
  SetOtherKVRTwin = this;
}

TSetOtherKVRTwin::~TSetOtherKVRTwin() {
  // The global is cleared only while it still names this window.
  if (SetOtherKVRTwin == this) SetOtherKVRTwin = nullptr;
}
