/*
 * Turns a flat table of TSheetItem rows into a tab sheet's control tree. The factory functions
 * each fill one row, setting Kind, Name, Number and whatever extra fields that kind uses.
 * BuildToolSheet walks the rows in order and keeps a stack of open containers. A container row
 * makes its control under the top of the stack and pushes it, an End row pops it, and every other
 * row becomes a leaf through MakeControl, which wires the handler chosen by its kind or its
 * TSheetHandler. Each control's Tag is set to its row's Number, and an unbalanced table throws
 * std::logic_error.
 */
#include "shell/toolpages/ToolSheetLayout.h"

#include <stdexcept>

#include "platform/vcl/Button.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/PageScroller.h"
#include "platform/vcl/Panels.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/SpinEdit.h"

namespace {

// Common builder for all rows; fields not passed keep their defaults: no handler, no items, and
// Columns and Width of 0.
TSheetItem Item(TSheetKind kind, const std::string& name, int number,
                const std::string& caption = {}) {
  TSheetItem item;
  item.Kind = kind;
  item.Name = name;
  item.Number = number;
  item.Caption = caption;
  return item;
}

// Columns 0 leaves the container's default layout untouched; a positive count makes it a grid of
// that many columns.
void Arrange(TWinControl* container, int columns) {
  if (columns > 0) container->SetLayout(TLayoutKind::lkGrid, columns);
}

// Creates the leaf control for a non-container row. Container kinds and End fall to the default
// and return nullptr, but BuildToolSheet handles those kinds itself, so it never gets nullptr from
// here.
TControl* MakeControl(TWinControl* parent, const TSheetItem& item, const TSheetHandlers& handlers) {
  switch (item.Kind) {
    case TSheetKind::Check: {
      auto* box = new TCheckBox(parent, item.Name, item.Caption);
      // None leaves OnClick as the new check box has it, so that box runs no handler from this
      // table.
      switch (item.Handler) {
        case TSheetHandler::None: break;
        case TSheetHandler::Dependents: box->OnClick = handlers.Dependents; break;
        case TSheetHandler::Modified: box->OnClick = handlers.Modified; break;
        case TSheetHandler::WadInclude: box->OnClick = handlers.WadInclude; break;
        case TSheetHandler::WadConfig: box->OnClick = handlers.WadConfig; break;
        case TSheetHandler::NetvisServer: box->OnClick = handlers.NetvisServer; break;
        case TSheetHandler::NetvisClient: box->OnClick = handlers.NetvisClient; break;
      }
      return box;
    }
    case TSheetKind::Edit: return new TMaskEdit(parent, item.Name);
    case TSheetKind::Spin: return new TSpinEdit(parent, item.Name);
    case TSheetKind::Num: {
      auto* edit = new TPBNumEdit(parent, item.Name);
      // Only Num rows are given the InvalidEntry handler; Spin and Edit rows get no validation
      // handler here.
      edit->OnInvalidEntry = handlers.InvalidEntry;
      return edit;
    }
    case TSheetKind::List: {
      auto* combo = new TComboBox(parent, item.Name, TComboBoxStyle::csDropDownList);
      for (const std::string& text : item.Items) combo->Items().Add(text);
      // Every List combo gets PriorityChange, not only the priority lists: the Dev, mode and
      // falloff lists of the tables get it too.
      combo->OnChange = handlers.PriorityChange;
      return combo;
    }
    case TSheetKind::OwnerDraw:
      return new TComboBox(parent, item.Name, TComboBoxStyle::csOwnerDrawFixed);
    case TSheetKind::ListBox: return new TListBox(parent, item.Name);
    case TSheetKind::Button: return new TButton(parent, item.Name, item.Caption);
    case TSheetKind::BitBtn: return new TBitBtn(parent, item.Name, item.Caption);
    case TSheetKind::SpeedBtn: return new TSpeedButton(parent, item.Name, item.Caption);
    case TSheetKind::Label: return new TLabel(parent, item.Name, item.Caption);
    default: return nullptr;
  }
}

}  // namespace

// The page number is stored in Number, so it also becomes the group box's Tag.
TSheetItem Group(int page, const std::string& name, const std::string& caption, int columns) {
  TSheetItem item = Item(TSheetKind::Group, name, page, caption);
  item.Columns = columns;
  return item;
}
TSheetItem Scroller(const std::string& name) { return Item(TSheetKind::Scroller, name, 0); }
TSheetItem Panel(const std::string& name, int columns) {
  TSheetItem item = Item(TSheetKind::Panel, name, 0);
  item.Columns = columns;
  return item;
}
TSheetItem Pages(const std::string& name) { return Item(TSheetKind::Pages, name, 0); }
TSheetItem Sheet(const std::string& name, const std::string& caption, int columns) {
  TSheetItem item = Item(TSheetKind::Sheet, name, 0, caption);
  item.Columns = columns;
  return item;
}
TSheetItem End() { return Item(TSheetKind::End, {}, 0); }
TSheetItem Check(const std::string& name, int number, const std::string& caption,
                 TSheetHandler handler) {
  TSheetItem item = Item(TSheetKind::Check, name, number, caption);
  item.Handler = handler;
  return item;
}
TSheetItem Edit(const std::string& name, int number) {
  return Item(TSheetKind::Edit, name, number);
}
TSheetItem Spin(const std::string& name, int number) {
  return Item(TSheetKind::Spin, name, number);
}
TSheetItem Num(const std::string& name, int number) { return Item(TSheetKind::Num, name, number); }
TSheetItem List(const std::string& name, int number, const std::vector<std::string>& items) {
  TSheetItem item = Item(TSheetKind::List, name, number);
  item.Items = items;
  return item;
}
TSheetItem OwnerDraw(const std::string& name, int number) {
  return Item(TSheetKind::OwnerDraw, name, number);
}
TSheetItem ListBox(const std::string& name, int number) {
  return Item(TSheetKind::ListBox, name, number);
}
TSheetItem Button(const std::string& name, int number, const std::string& caption) {
  return Item(TSheetKind::Button, name, number, caption);
}
TSheetItem BitBtn(const std::string& name, int number, const std::string& caption) {
  return Item(TSheetKind::BitBtn, name, number, caption);
}
TSheetItem SpeedBtn(const std::string& name, int number, const std::string& caption) {
  return Item(TSheetKind::SpeedBtn, name, number, caption);
}
TSheetItem Label(const std::string& caption) { return Item(TSheetKind::Label, {}, 0, caption); }
// A Label row with no caption and Number 0, so BuildToolSheet leaves it enabled.
TSheetItem Gap() { return Item(TSheetKind::Label, {}, 0); }
// Takes the item by value and returns the changed copy, so it can wrap any factory call inside a
// table literal.
TSheetItem Sized(TSheetItem item, int width) {
  item.Width = width;
  return item;
}
// Every Browse row carries Number 254, caption "..." and width 32. IsBrowsedField recognises a
// browsed field by exactly these values on the row right after an Edit row.
TSheetItem Browse(TSheetKind kind, const std::string& name) {
  return Sized(Item(kind, name, 254, "..."), 32);
}

void BuildToolSheet(TTabSheet* sheet, const TSheetTable& table, const TSheetHandlers& handlers) {
  // The sheet sits at the bottom of the stack and is never popped, because an End with only the
  // sheet open throws.
  std::vector<TWinControl*> open{sheet};
  for (const TSheetItem& item : table) {
    TWinControl* parent = open.back();
    TWinControl* container = nullptr;
    switch (item.Kind) {
      case TSheetKind::Group: container = new TGroupBox(parent, item.Name, item.Caption); break;
      case TSheetKind::Scroller: container = new TPageScroller(parent, item.Name); break;
      case TSheetKind::Panel: container = new TPanel(parent, item.Name); break;
      case TSheetKind::Pages: container = new TPageControl(parent, item.Name); break;
      case TSheetKind::Sheet: {
        // A Sheet row is valid only directly inside a Pages row; anywhere else it throws before
        // anything is created for it.
        auto* pages = dynamic_cast<TPageControl*>(parent);
        if (!pages) throw std::logic_error("tab sheet " + item.Name + " outside a page control");
        container = new TTabSheet(pages, item.Name, item.Caption);
        break;
      }
      case TSheetKind::End:
        if (open.size() == 1) throw std::logic_error("unbalanced End in a tool sheet table");
        open.pop_back();
        // Skips the Tag, layout and push steps below, which only new containers take.
        continue;
      default: {
        TControl* control = MakeControl(parent, item, handlers);
        // The whole Tag is the row's Number. For example, Spin("_CSGThreads", 2) gets Tag 2 and is
        // disabled because its number is nonzero, while a check box numbered 1 stays enabled, and
        // so does a Label or Gap with Number 0.
        control->SetTag(item.Number);
        if (item.Width > 0) control->SetWidth(item.Width);
        // Value controls wait for their option box or the binding.
        if (item.Number != 0 && item.Kind != TSheetKind::Check) control->SetEnabled(false);
        continue;
      }
    }
    // A container's Tag is its Number: the page for a Group, 0 for the other kinds. Containers are
    // never disabled here.
    container->SetTag(item.Number);
    Arrange(container, item.Columns);
    open.push_back(container);
  }
  // Reaching the end with more than the sheet still open means some container row lacks its End.
  if (open.size() != 1) throw std::logic_error("unclosed container in a tool sheet table");
}
