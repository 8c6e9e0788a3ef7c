#pragma once
// The user's actions, for tests of windows: each goes through the widget
// the way a real click or key would (a disabled control, or one inside a
// disabled container, does not react), so the same event rules apply.
// Typed text is UTF-8, so that tests can type what CP1251 cannot hold.
#include <string>
#include <vector>

class TCheckListBox;
class TComboBox;
class TControl;
class TForm;
class TListBox;
class TMenuItem;
class TPageControl;
class TSpinEdit;
class TTrayIcon;

struct TUserInput {
  // Buttons of every kind, check boxes, radio buttons, labels.
  static void Click(TControl* control);
  // Replaces the text of an edit, memo, editable combo box, spin or numeric
  // edit as if typed, without leaving the field.
  static void TypeUtf8(TControl* control, const std::string& utf8);
  // Enter in the field: spin and numeric edits take what was typed.
  static void FinishEdit(TControl* control);
  static void PressKey(TControl* control, int virtualKey, int shift = 0);
  static void DoubleClick(TControl* control);
  static void Select(TComboBox* combo, int index);
  // Opens the combo's drop-down list and closes it again without a choice.
  static void DropDownAndClose(TComboBox* combo);
  static void Select(TListBox* list, int index);
  // A click on the item's check mark when it is not so already (a real
  // press and release once the list is on screen).
  static void SetChecked(TCheckListBox* list, int index, bool checked);
  static void Step(TSpinEdit* spin, int steps);
  static void SelectTab(TPageControl* pages, int index);
  static void Click(TMenuItem* item);
  // The window's close button.
  static void Close(TForm* form);
  // Files dragged from a file manager (the names as a list and as text)
  // and dropped on the form, or on the part of a control that takes drops.
  static void DropFiles(TForm* form, const std::vector<std::string>& nativeNames);
  static void DropFiles(TControl* control, const std::vector<std::string>& nativeNames);
  static void Click(TTrayIcon* tray);
  static void DoubleClick(TTrayIcon* tray);
};
