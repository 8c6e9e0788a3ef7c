#pragma once
// A combo box over a string list of items. OnChange runs only for the
// user's changes (a choice from the list, typing in the edit field), never
// for changes by code. A choice from the list runs OnClick, then OnSelect
// when it is assigned, else OnChange, as the framework does. OnCloseUp runs
// whenever the drop-down list closes, chosen or not; with a mouse choice it
// may come before or after OnSelect. A sorted combo keeps its items in
// alphabetical order without regard to case, whoever adds them. Keys typed
// into the edit field reach OnKeyPress.
#include "platform/text/StringList.h"
#include "platform/vcl/Controls.h"

class QComboBox;
class QObject;

enum class TComboBoxStyle { csDropDown, csDropDownList, csOwnerDrawFixed };

class TComboBox : public TControl {
 public:
  explicit TComboBox(TWinControl* parent, const std::string& name = {},
                     TComboBoxStyle style = TComboBoxStyle::csDropDown);
  ~TComboBox() override;
  std::string ClassName() const override { return "TComboBox"; }

  TStringList& Items() { return items_; }
  const TStringList& Items() const { return items_; }

  // -1: no item chosen. An index outside the items chooses none (and, with
  // an edit field, empties it).
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  // With an edit field: its text. Without: the chosen item's text; setting
  // it chooses the first item equal to it (letter case ignored), else none.
  std::string Text() const override;
  void SetText(const std::string& text) override;

  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value);
  void SetDropDownCount(int count);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnCloseUp;

 private:
  friend struct TUserInput;
  void ItemsChanged();
  // Items index .. index + count - 1 put into the widget at index.
  void ShowItems(int index, int count);
  int SortWhole(int chosen);
  void UserChose(int index);
  void UserEdited();
  void ListClosed();
  void Show(int index);
  bool Editable() const { return style_ == TComboBoxStyle::csDropDown; }

  QComboBox* combo_;
  QObject* watchedEdit_ = nullptr;
  QObject* listWatch_ = nullptr;
  TStringList items_;
  TComboBoxStyle style_;
  int itemIndex_ = -1;
  int maxLength_ = 0;
  bool sorted_ = false;
  bool sorting_ = false;
};
