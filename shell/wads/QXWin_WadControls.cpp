// The WAD controls' hints, events and popup menu, the two option boxes, the
// keys and popup items that stand for the buttons, and the page change.
#include "platform/text/CpLiteral.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/KeyCodes.h"
#include "platform/vcl/PageControl.h"
#include "shell/QXWin.h"
#include "shell/wads/WadControls.h"

namespace {

// A control that is not found, or is not a TControl, gets no hint and causes no error.
void SetHintOf(const TQXWin& win, const char* name, const std::string& hint) {
  if (auto* c = WadControl<TControl>(win, name)) c->SetHint(hint);
}

}  // namespace

void TQXWin::BuildWadControls() {
  const std::string addHint = "Добавить wad-файл в список используемых картой"_cp;
  const std::string delHint = "Удалить wad-файл из списка используемых картой"_cp;
  SetHintOf(*this, "_CSGWadincludeADD", addHint);
  SetHintOf(*this, "_CSGWadincludeDEL", delHint);
  SetHintOf(*this, "CSGwadconfig", "Использовать группы включения WAD файлов"_cp);
  SetHintOf(*this, "CSGwadconfigADD", "Создать группу"_cp);
  SetHintOf(*this, "CSGwadconfigDEL", "Удалить группу"_cp);
  SetHintOf(*this, "CSGwadconfigEDIT", "Переименовать группу"_cp);
  SetHintOf(*this, "CSGwadconfigADDWAD", addHint);
  SetHintOf(*this, "CSGwadconfigINWAD",
            "Добавить wad-файл в список используемых картой (прикомпилируется)"_cp);
  SetHintOf(*this, "CSGwadconfigDELWAD", delHint);
  SetHintOf(*this, "CSGwadconfigOPENWADCFG", "Перечитать wad.cfg"_cp);
  SetHintOf(*this, "CSGwadconfigSAVEWADCFG", "Сохранить wad.cfg"_cp);
  SetHintOf(*this, "CSGwadcfgfile", "Указать расположение wad.cfg"_cp);
  SetHintOf(*this, "_CSGwadcfgfile", "Путь к wad.cfg"_cp);
  SetHintOf(*this, "CSGwadcfgfileBRS", "Найти wad.cfg"_cp);
  if (auto* sheet = WadControl<TControl>(*this, "WADSheetcfg"))
    sheet->SetHelpKeyword("IDH_WADCFG_EDITOR");
  // The folder is set only through the browse button, which puts it in quotes.
  if (auto* folder = WadControl<TEdit>(*this, "_CSGwadcfgfile")) folder->SetReadOnly(true);

  // One popup menu serves both lists; its items act on whichever list was last clicked, as
  // recorded in LastWadList.
  MENUwad = new TPopupMenu(this, "MENUwad");
  MenuAddWad = new TMenuItem(MENUwad->Items(), "MenuAddWad", "Добавить"_cp);
  MenuDelIwad = new TMenuItem(MENUwad->Items(), "MenuDelIwad", "Удалить"_cp);
  MenuClearWads = new TMenuItem(MENUwad->Items(), "MenuClearWads", "Очистить"_cp);
  MenuAddWad->OnClick = [this](TComponent* s) { MenuAddWadClick(s); };
  MenuDelIwad->OnClick = [this](TComponent* s) { MenuDelIwadClick(s); };
  MenuClearWads->OnClick = [this](TComponent* s) { MenuClearWadsClick(s); };

  // Both lists allow several selected lines and share one mouse-up handler, which records which
  // list was used.
  for (TListBox* list : {WadIncludeList(*this), WadGroupLines(*this)}) {
    list->SetMultiSelect(true);
    list->SetPopupMenu(MENUwad);
    list->OnMouseUp = [this](TComponent* s) { _CSGWadincludeListMouseUp(s); };
  }
  WadIncludeList(*this)->OnKeyDown = [this](TComponent* s, int& k, int sh) {
    _CSGWadincludeListKeyDown(s, k, sh);
  };
  WadGroupLines(*this)->OnKeyDown = [this](TComponent* s, int& k, int sh) {
    CSGwadconfigWADSKeyDown(s, k, sh);
  };
  WadGroupCombo(*this)->OnSelect = [this](TComponent* s) { CSGwadconfigpresetSelect(s); };
  WadControl<TPageControl>(*this, "WADcontrol")->OnChanging = [this](TComponent* s, bool& allow) {
    WADcontrolChanging(s, allow);
  };

  // Wires a named control's click to a member handler; unlike SetHintOf, the lookup is used
  // without a check, so each named control must exist as a TControl.
  const auto click = [this](const char* name, void (TQXWin::*handler)(TComponent*)) {
    WadControl<TControl>(*this, name)->OnClick = [this, handler](TComponent* s) {
      (this->*handler)(s);
    };
  };
  click("_CSGWadincludeADD", &TQXWin::_CSGWadincludeADDClick);
  click("_CSGWadincludeDEL", &TQXWin::_CSGWadincludeDELClick);
  click("CSGwadconfigADD", &TQXWin::CSGwadconfigADDClick);
  click("CSGwadconfigDEL", &TQXWin::CSGwadconfigDELClick);
  click("CSGwadconfigEDIT", &TQXWin::CSGwadconfigEDITClick);
  click("CSGwadconfigADDWAD", &TQXWin::CSGwadconfigADDWADClick);
  // The include button shares the add handler, which tells the two buttons apart by Sender.
  click("CSGwadconfigINWAD", &TQXWin::CSGwadconfigADDWADClick);
  click("CSGwadconfigDELWAD", &TQXWin::CSGwadconfigDELWADClick);
  click("CSGwadconfigOPENWADCFG", &TQXWin::CSGwadconfigOPENWADCFGClick);
  click("CSGwadconfigSAVEWADCFG", &TQXWin::CSGwadconfigSAVEWADCFGClick);
  click("CSGwadcfgfileBRS", &TQXWin::BitBtn1Click);
}

void TQXWin::CSGWadincludeClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  SetListHorzExtent(WadIncludeList(*this));
}

void TQXWin::CSGwadconfigClick(TComponent* Sender) {
  UpdateOptionDependents(Sender);
  auto* box = dynamic_cast<TCheckBox*>(Sender);
  // Turning the group option on rereads wad.cfg at once, so the editor shows the file at the
  // current location.
  if (box && box->Checked()) CSGwadconfigOPENWADCFGClick(Sender);
  SetListHorzExtent(WadGroupLines(*this));
}

void TQXWin::_CSGWadincludeListMouseUp(TComponent* Sender) {
  auto* list = dynamic_cast<TListBox*>(Sender);
  if (!list) return;
  // A long path can be read in the hint.
  if (list->Count() > 0)
    list->SetHint(list->Items().Get(list->ItemIndex() >= 0 ? list->ItemIndex() : 0));
  // 1 marks the include list and 2 the group lines; the popup items choose their handler by this
  // value.
  LastWadList = list == WadIncludeList(*this) ? 1 : 2;
}

void TQXWin::_CSGWadincludeListKeyDown(TComponent*, int& Key, int) {
  // Delete and Insert stand for the list's two buttons; the key code itself is left unchanged.
  if (Key == VK_DELETE) _CSGWadincludeDELClick(WadIncludeList(*this));
  if (Key == VK_INSERT) _CSGWadincludeADDClick(WadIncludeList(*this));
}

void TQXWin::CSGwadconfigWADSKeyDown(TComponent*, int& Key, int Shift) {
  if (Key == VK_DELETE) CSGwadconfigDELWADClick(WadGroupLines(*this));
  // Shift alone with Insert adds the files as include lines, plain Insert as plain lines; the
  // matching button is passed as Sender, because the handler decides the prefix from it.
  if (Key == VK_INSERT)
    CSGwadconfigADDWADClick(WadControl<TComponent>(
        *this, Shift == ssShift ? "CSGwadconfigINWAD" : "CSGwadconfigADDWAD"));
}

void TQXWin::MenuAddWadClick(TComponent*) {
  // The include handler ignores its Sender, so the menu item is passed as it stands; the group
  // branch passes the plain add button so that no "include " prefix is added.
  if (LastWadList == 1)
    _CSGWadincludeADDClick(MenuAddWad);
  else
    CSGwadconfigADDWADClick(WadControl<TComponent>(*this, "CSGwadconfigADDWAD"));
}

// Both delete handlers ignore their Sender.
void TQXWin::MenuDelIwadClick(TComponent*) {
  if (LastWadList == 1)
    _CSGWadincludeDELClick(MenuDelIwad);
  else
    CSGwadconfigDELWADClick(MenuDelIwad);
}

void TQXWin::MenuClearWadsClick(TComponent*) {
  // The group's stored lines and the file change only at its next add or
  // delete.
  if (LastWadList == 1)
    WadIncludeList(*this)->Items().Clear();
  else
    WadGroupLines(*this)->Items().Clear();
}

// Flat buttons keep their hover look until they are drawn again: the group
// buttons are drawn afresh before the other page shows.
void TQXWin::WADcontrolChanging(TComponent*, bool&) {
  for (const char* name : {"CSGwadconfigDEL", "CSGwadconfigEDIT", "CSGwadconfigADD"})
    if (auto* button = WadControl<TControl>(*this, name)) button->Repaint();
}
