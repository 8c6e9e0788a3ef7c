/*
 * Builds the batch-template editor, whose list box is the template itself and is changed in place
 * by every accepted edit, which then sets ConfigModified. Buttons, popup items and keys all funnel
 * into AddLine, DeleteLine, MoveLine and the double-click edit, each refusing with a warning any
 * text that HasReservedMacro flags. Tags pick the operation in ButtonAddLineClick: the delete
 * button carries 1 and the input field 2. EnableLineButtons switches the line buttons and popup
 * items together, following whether a list line is current.
 */
#include "shell/windows/BatFormWin.h"

#include <string>
#include <vector>

#include "common/qx_Dialogs.h"
#include "common/qx_defines.h"
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DialogService.h"
#include "platform/vcl/KeyCodes.h"
#include "shell/QXWin.h"
#include "shell/batfiles/BatTemplateOrder.h"
#include "shell/batfiles/ReservedMacro.h"

TBatFormWin* BatFormWin = nullptr;

namespace {

// Every warning of the editor uses the shell's caption and a single OK button.
void Warn(const std::string& text) { AskBox(text, ShellCaption, MB_OK | MB_ICONWARNING); }

void WarnReserved(const std::string& line) {
  Warn("\"" + line + "\"" + "содержит зарезервированную строку!"_cp);
}

TSpeedButton* LineButton(TWinControl* parent, const std::string& name, int tag,
                         const std::string& hint, const std::string& glyph,
                         const std::string& themeName) {
  auto* button = new TSpeedButton(parent, name);
  button->SetTag(tag);
  button->SetHint(hint);
  button->SetGlyph(glyph, themeName);
  return button;
}

// The quick help, one line each.
std::vector<std::string> HelpLines() {
  return {
      "МАКРОСЫ - вместо этих строк будут вставлятся специальные команды"_cp,
      "%mapname% - Обозначает файл компилируемой карты"_cp,
      "",
      "СПИСОК ЗАРЕЗЕРВИРОВАНЫХ СТРОК - ИХ НЕЛЬЗЯ ИСПОЛЬЗОВАТЬ!"_cp,
      "%CSG% - Обозначает строку запуска компилятора геометрии"_cp,
      "%BSP% - Обозначает строку запуска компилятора создания BSP-дерева"_cp,
      "%VIS% - Обозначает строку запуска компилятора визуализации"_cp,
      "%NETVIS% - Обозначает строку запуска компилятора визуализации через сеть"_cp,
      "%RAD% - Обозначает строку запуска компилятора освещения"_cp,
      "%HL% - Обозначает строку запуска Half-life"_cp,
      "",
      "КЛАВИШИ ДЛЯ БЫСТРОЙ РАБОТЫ СО СПИСКОМ:"_cp,
      "Enter - Редактировать строку под курсором"_cp,
      "Delete - Удалить строку под курсором"_cp,
      "Insert - Перейти в поле ввода новой строки"_cp,
      "Alt+Стрелка вверх - Переместить строку под курсором вверх на 1 позицию"_cp,
      "Alt+Стрелка вниз - Переместить строку под курсором вниз на 1 позицию"_cp,
      "",
      "КЛАВИШИ ДЛЯ БЫСТРОЙ РАБОТЫ В ПОЛЕ ВВОДА НОВОЙ СТРОКИ:"_cp,
      "Enter - Добавить строку в список после строки под курсором"_cp,
      "Alt+Стрелка влево - Очистить поле ввода"_cp,
      "Alt+Стрелка вправо - Скопировать строку под курсором в списке в поле ввода"_cp,
      "Alt+Стрелка вверх - Перейти в список"_cp,
  };
}

}  // namespace

TBatFormWin::TBatFormWin(TComponent* owner) : TForm(owner, "BatFormWin") {
  SetCaption("Редактор шаблона Bat-файла"_cp);
  SetBorderStyle(TBorderStyle::bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(TPosition::poMainFormCenter);
  SetBounds(0, 0, 441, 411);

  Label1 = new TLabel(this, "Label1",
                      "Формирование Bat-файла: вставка команд и комментариев пользователя"_cp);
  Label1->SetWordWrap(true);

  auto* listPanel = new TPanel(this, "ListPanel");
  listPanel->SetLayout(TLayoutKind::lkHorizontal);
  listPanel->SetAlign(TAlign::alClient);
  listPanel->SetBevelOuter(TBevelCut::bvNone);
  BatList = new TListBox(listPanel, "BatList");
  BatList->SetTag(-1);
  BatList->SetHint("Содержание Bat-файла"_cp);
  // The list opens holding the template from ResetBatTemplate; the editor then changes those lines
  // in place.
  ResetBatTemplate(BatList->Items());
  BatList->SetAlign(TAlign::alClient);
  auto* moveButtons = new TPanel(listPanel, "MoveButtons");
  moveButtons->SetBevelOuter(TBevelCut::bvNone);
  ButtonUpLine = LineButton(moveButtons, "ButtonUpLine", 0, "Переместить строку вверх"_cp,
                            ":/GLYPH/LINEUP", "go-up");
  // Tag 1 makes ButtonAddLineClick delete when this button is passed as Sender, which
  // ButtonDelLineClick does.
  ButtonDelLine = LineButton(moveButtons, "ButtonDelLine", 1, "Удалить строку"_cp,
                             ":/GLYPH/LINEDEL", "edit-delete");
  ButtonDownLine = LineButton(moveButtons, "ButtonDownLine", 0, "Переместить строку вниз"_cp,
                              ":/GLYPH/LINEDOWN", "go-down");

  GroupBox1 = new TGroupBox(this, "GroupBox1", "Новая строка"_cp);
  GroupBox1->SetLayout(TLayoutKind::lkHorizontal);
  AddedLine = new TEdit(GroupBox1, "AddedLine");
  AddedLine->SetTag(2);
  AddedLine->SetAlign(TAlign::alClient);
  ButtonAddLine = LineButton(GroupBox1, "ButtonAddLine", 2, "Добавить строку"_cp, ":/GLYPH/LINEADD",
                             "list-add");
  // Off until the input field takes focus; AddedLineEnter and AddedLineExit then follow the focus.
  ButtonAddLine->SetEnabled(false);
  ButtonEditLine = LineButton(GroupBox1, "ButtonEditLine", 2, "Редактировать строку"_cp,
                              ":/GLYPH/LINEEDIT", "document-edit");

  Memo1 = new TMemo(this, "Memo1");
  Memo1->SetReadOnly(true);
  Memo1->SetHint("Поле быстрой справки по работе с редактором шаблона Bat-файла"_cp);
  Memo1->SetHeight(110);
  for (const std::string& line : HelpLines()) Memo1->Lines().Add(line);

  auto* buttons = new TPanel(this, "ButtonsPanel");
  buttons->SetLayout(TLayoutKind::lkHorizontal);
  ButtonHelp = new TButton(buttons, "ButtonHelp", "Помощь"_cp);
  ButtonHelp->SetHint("Вызов справки"_cp);
  ButtonClose = new TButton(buttons, "ButtonClose", "Закрыть"_cp);
  ButtonClose->SetHint("Закрыть окно"_cp);
  ButtonClose->SetCancel(true);
  // Close only dismisses the window with mrCancel; edits are already in the list, so nothing is
  // rolled back.
  ButtonClose->SetModalResult(mrCancel);

  BatListPopupMenu = new TPopupMenu(this, "BatListPopupMenu");
  MenuEdit = new TMenuItem(BatListPopupMenu->Items(), "MenuEdit", "Редактировать"_cp);
  MenuUp = new TMenuItem(BatListPopupMenu->Items(), "MenuUp", "Переместить вверх"_cp);
  MenuDown = new TMenuItem(BatListPopupMenu->Items(), "MenuDown", "Переместить вниз"_cp);
  MenuDel = new TMenuItem(BatListPopupMenu->Items(), "MenuDel", "Удалить"_cp);
  BatList->SetPopupMenu(BatListPopupMenu);

  BatList->OnClick = [this](TComponent* s) { BatListClick(s); };
  BatList->OnDblClick = [this](TComponent* s) { BatListDblClick(s); };
  BatList->OnKeyDown = [this](TComponent* s, int& key, int shift) {
    BatListKeyDown(s, key, shift);
  };
  ButtonUpLine->OnClick = [this](TComponent* s) { ButtonUpLineClick(s); };
  ButtonDelLine->OnClick = [this](TComponent* s) { ButtonDelLineClick(s); };
  ButtonDownLine->OnClick = [this](TComponent* s) { ButtonDownLineClick(s); };
  AddedLine->OnEnter = [this](TComponent* s) { AddedLineEnter(s); };
  AddedLine->OnExit = [this](TComponent* s) { AddedLineExit(s); };
  AddedLine->OnKeyDown = [this](TComponent* s, int& key, int shift) {
    AddedLineKeyDown(s, key, shift);
  };
  ButtonAddLine->OnClick = [this](TComponent* s) { ButtonAddLineClick(s); };
  // The Edit button and the popup Edit item both reuse the double-click handler, which ignores its
  // Sender.
  ButtonEditLine->OnClick = [this](TComponent* s) { BatListDblClick(s); };
  ButtonHelp->OnClick = [this](TComponent* s) { ButtonHelpClick(s); };
  MenuEdit->OnClick = [this](TComponent* s) { BatListDblClick(s); };
  MenuUp->OnClick = [this](TComponent* s) { ButtonUpLineClick(s); };
  MenuDown->OnClick = [this](TComponent* s) { ButtonDownLineClick(s); };
  // Popup delete goes through ButtonDelLineClick so the line buttons are updated as for the
  // button.
  MenuDel->OnClick = [this](TComponent* s) { MenuDelClick(s); };
  OnActivate = [this](TComponent* s) { FormActivate(s); };
  BatFormWin = this;
}

TBatFormWin::~TBatFormWin() {
  if (BatFormWin == this) BatFormWin = nullptr;
}

void TBatFormWin::FormActivate(TComponent*) {
  BatList->SetFocus();
  // Makes the first line current on each activation; whether a line became current is read back
  // below.
  BatList->SetItemIndex(0);
  BatList->SetHorizontalExtent(1000);
  // The first line is current again, so the buttons that act on it work.
  EnableLineButtons(BatList->ItemIndex() >= 0);
  // Must follow EnableLineButtons, which also switches ButtonAddLine; this brings it back in step
  // with the input field's focus.
  ButtonAddLine->SetEnabled(AddedLine->Focused());
}

void TBatFormWin::EnableLineButtons(bool Enable) {
  // The add button is switched together with the line buttons; FormActivate resets it afterwards
  // from the field's focus.
  for (TControl* button :
       {static_cast<TControl*>(ButtonUpLine), static_cast<TControl*>(ButtonDownLine),
        static_cast<TControl*>(ButtonDelLine), static_cast<TControl*>(ButtonAddLine)})
    button->SetEnabled(Enable);
  for (TMenuItem* item : {MenuUp, MenuDown, MenuDel, MenuEdit}) item->SetEnabled(Enable);
}

void TBatFormWin::BatListClick(TComponent*) {
  // Only turns the buttons back on after a delete disabled them; a click never disables them.
  if (BatList->ItemIndex() >= 0 && !ButtonDelLine->Enabled()) EnableLineButtons(true);
}

void TBatFormWin::AddedLineEnter(TComponent*) { ButtonAddLine->SetEnabled(true); }

void TBatFormWin::AddedLineExit(TComponent*) { ButtonAddLine->SetEnabled(false); }

// Marks the configuration modified after each accepted change to the template.
void TBatFormWin::Changed() { ConfigModified = true; }

void TBatFormWin::ButtonAddLineClick(TComponent* Sender) {
  // Each operation checks its own text, whichever control has the focus:
  // the typed text is added, the current line deleted.
  if (Sender && Sender->Tag() == 1) {
    DeleteLine();
  } else {
    AddLine();
  }
}

void TBatFormWin::AddLine() {
  const std::string text = AddedLine->Text();
  if (HasReservedMacro(text)) {
    WarnReserved(text);
    return;
  }
  // Inserts after the current line and makes the new line current, e.g. current 3 puts the text at
  // 4; with no current line (-1) it goes first.
  const int at = BatList->ItemIndex() + 1;
  BatList->Items().Insert(at, text);
  BatList->SetItemIndex(at);
  AddedLine->SetText("");
  Changed();
}

void TBatFormWin::DeleteLine() {
  const int current = BatList->ItemIndex();
  // With no current line there is nothing to delete and no warning.
  if (current < 0) return;
  const std::string line = BatList->Items()[current];
  // A line holding a reserved marker is refused, so no stage marker can be removed.
  if (HasReservedMacro(line)) {
    WarnReserved(line);
    return;
  }
  BatList->Items().Delete(current);
  // Leaves no line current; ButtonDelLineClick then disables the line buttons.
  BatList->SetItemIndex(-1);
  Changed();
}

void TBatFormWin::ButtonDelLineClick(TComponent*) {
  // DeleteLine returns nothing, so the count before and after tells whether it removed a line or
  // refused.
  const int before = BatList->Count();
  // Passing ButtonDelLine, tag 1, makes ButtonAddLineClick delete rather than add, whatever Sender
  // this handler got.
  ButtonAddLineClick(ButtonDelLine);
  // No line is current after a delete; a refused one leaves it current.
  if (BatList->Count() < before && ButtonDelLine->Enabled()) EnableLineButtons(false);
}

void TBatFormWin::MenuDelClick(TComponent* Sender) { ButtonDelLineClick(Sender); }

void TBatFormWin::BatListDblClick(TComponent*) {
  const int current = BatList->ItemIndex();
  if (current < 0) return;
  const std::string line = BatList->Items()[current];
  if (HasReservedMacro(line)) {
    Warn("Строка \""_cp + line + "\" зарезервирована - редактировать её нельзя!"_cp);
    return;
  }
  const std::string text =
      InputBox("Редактирование строки"_cp, "Введите новый текст строки"_cp, line);
  // A marker typed into an edited line would stand twice in the template.
  if (HasReservedMacro(text)) {
    WarnReserved(text);
    return;
  }
  // An unchanged text leaves the list and the modified flag untouched.
  if (text == line) return;
  BatList->Items().Put(current, text);
  Changed();
}

void TBatFormWin::MoveLine(int Step) {
  const int current = BatList->ItemIndex();
  const int other = current + Step;
  // Out-of-range moves do nothing: current 0 with Step -1 gives other -1, and the last line with
  // Step +1 gives other equal to Count.
  if (current < 0 || other < 0 || other >= BatList->Count()) return;
  TStringList& items = BatList->Items();
  const std::string line = items[current];
  const std::string neighbour = items[other];
  // Only two marker lines may not trade places; a marker may pass a plain line, so the markers
  // keep their order among themselves, e.g. swapping %CSG% with %BSP% is refused.
  if (HasReservedMacro(line) && HasReservedMacro(neighbour)) {
    Warn("Перемещение строки невозможно - это нарушит последовательность запуска компиляторов!"_cp);
    return;
  }
  // Both texts were copied first, so writing other and then current swaps them; the moved line
  // stays current.
  items.Put(other, line);
  items.Put(current, neighbour);
  BatList->SetItemIndex(other);
  Changed();
}

void TBatFormWin::ButtonUpLineClick(TComponent*) { MoveLine(-1); }

void TBatFormWin::ButtonDownLineClick(TComponent*) { MoveLine(1); }

void TBatFormWin::BatListKeyDown(TComponent*, int& Key, int Shift) {
  // Shift must be exactly 0 or exactly ssAlt, so Shift+Enter or Ctrl+Alt+Up fall through
  // untouched.
  if (Shift == 0 && Key == VK_RETURN) {
    BatListDblClick(BatList);
  } else if (Shift == 0 && Key == VK_DELETE) {
    // Delete goes through the button handler so the line buttons are switched off after a removal.
    ButtonDelLineClick(ButtonDelLine);
  } else if (Shift == 0 && Key == VK_INSERT) {
    AddedLine->SetFocus();
  } else if (Shift == ssAlt && Key == VK_UP) {
    MoveLine(-1);
  } else if (Shift == ssAlt && Key == VK_DOWN) {
    MoveLine(1);
  } else {
    return;
  }
  // A handled key is zeroed so the list box does not act on it as well; unhandled keys returned
  // above unchanged.
  Key = 0;
}

void TBatFormWin::AddedLineKeyDown(TComponent*, int& Key, int Shift) {
  if (Shift == 0 && Key == VK_RETURN) {
    // AddedLine's tag 2 makes ButtonAddLineClick add the typed text.
    ButtonAddLineClick(AddedLine);
  } else if (Shift == ssAlt && Key == VK_LEFT) {
    AddedLine->SetText("");
  } else if (Shift == ssAlt && Key == VK_RIGHT) {
    const int current = BatList->ItemIndex();
    // A marker line is not copied into the field, where AddLine would refuse it anyway.
    if (current >= 0 && !HasReservedMacro(BatList->Items()[current]))
      AddedLine->SetText(BatList->Items()[current]);
  } else if (Shift == ssAlt && Key == VK_UP) {
    BatList->SetFocus();
  } else {
    return;
  }
  Key = 0;
}

void TBatFormWin::ButtonHelpClick(TComponent*) { Application->HelpKeyword("IDH_DIALOG_BATFORM"); }
