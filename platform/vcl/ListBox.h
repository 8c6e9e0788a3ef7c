#pragma once
// A list box over a string list of items. OnClick runs when the user
// chooses an item (click or keys), not when code sets ItemIndex. With
// MultiSelect the user may select several items; ItemIndex is then the
// item with the focus, and selections move with their items.
#include <vector>

#include "platform/text/StringList.h"
#include "platform/vcl/Controls.h"

class QListWidget;
struct TLineChange;

class TListBox : public TControl {
 public:
  explicit TListBox(TWinControl* parent, const std::string& name = {});
  ~TListBox() override;
  std::string ClassName() const override { return "TListBox"; }

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }

  // -1: none chosen; an index outside the items chooses none.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Count() const { return items_.Count(); }

  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool value);
  // Raise EListError outside 0..Count-1.
  bool Selected(int index) const;
  void SetSelected(int index, bool value);

  // A mouse button was released over the list.
  TNotifyEvent OnMouseUp;

  // The list asks for the room that shows each of its items whole (for a
  // few items of fixed texts).
  void SetFitItems(bool value);
  // Items longer than the list is wide go on over more lines, each item as
  // tall as its text; the list is never scrolled across.
  void SetWrapItems(bool value);

  // The width in pixels the list can be scrolled across.
  int HorizontalExtent() const { return horizontalExtent_; }
  void SetHorizontalExtent(int pixels);

 protected:
  explicit TListBox(TWinControl* parent, const std::string& name, bool checkable);
  // The items were shown after change; Whole: all of them anew.
  virtual void ItemsRebuilt(const TLineChange& change, bool Whole);
  QListWidget* list_;

 private:
  friend struct TUserInput;
  void ItemsChanged();
  void ShowItems(int at, int count);
  void Select(int index);
  void MoveCurrent(int index);
  void MouseReleased();

  TStringList items_;
  int itemIndex_ = -1;
  int horizontalExtent_ = 0;
  bool codeSelects_ = false;
  bool keying_ = false;
  bool multiSelect_ = false;
  bool wrapItems_ = false;
};

// A list box whose items carry a check mark and an enabled flag; both move
// with their items when items are inserted or deleted.
class TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TWinControl* parent, const std::string& name = {});
  std::string ClassName() const override { return "TCheckListBox"; }

  // Raise EListError outside 0..Count-1.
  bool Checked(int index) const;
  void SetChecked(int index, bool value);
  bool ItemEnabled(int index) const;
  void SetItemEnabled(int index, bool value);
  // Every item's check mark and enabled flag at once, shown in one repaint
  // (a long list set item by item repaints for each). Raise EListError when
  // a list's size is not Count.
  void SetStates(const std::vector<bool>& Checked, const std::vector<bool>& Enabled);

  // The user ticked or unticked an item.
  TNotifyEvent OnClickCheck;

 protected:
  void ItemsRebuilt(const TLineChange& change, bool Whole) override;

 private:
  friend struct TUserInput;
  // One item only: setting the states of a long list item by item stays
  // linear.
  void ApplyState(int index);
  void UserToggled(int index);
  std::vector<char> checked_;
  std::vector<char> enabled_;
  bool applying_ = false;
};
