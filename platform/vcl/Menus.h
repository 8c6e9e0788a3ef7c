#pragma once
// Menus: a main menu (the form's menu bar) and popup menus, each a tree of
// menu items under its root item Items(). An item's OnClick runs for the
// user's clicks (and Click()), never when code changes Checked. Caption "-"
// is a separator. A popup menu also serves as a plain tree of texts
// without ever being shown.
#include <string>
#include <vector>

#include "platform/vcl/Components.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm;
class TMenu;

class TMenuItem : public TComponent {
 public:
  // Appended to parent's items; owned by the form that owns the menu.
  explicit TMenuItem(TMenuItem* parent, const std::string& name = {},
                     const std::string& caption = {}, const std::string& shortCut = {});
  ~TMenuItem() override;
  std::string ClassName() const override { return "TMenuItem"; }

  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError outside 0..Count-1.
  TMenuItem* Items(int index) const;
  int MenuIndex() const;
  // Frees the sub-item at index, or all of them.
  void Delete(int index);
  void Clear();

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsLine() const { return caption_ == "-"; }
  // Key text as "F9", "Shift+F12", "Ctrl+B"; empty for none.
  const std::string& ShortCut() const { return shortCut_; }
  void SetShortCut(const std::string& text);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);

  bool Checked() const { return checked_; }
  // A radio item that becomes checked unchecks the radio items of its
  // GroupIndex among its siblings.
  void SetChecked(bool value);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool value);
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int value) { groupIndex_ = value; }
  // The user's click toggles Checked before OnClick.
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool value) { autoCheck_ = value; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  // As the user's click.
  void Click();

  TNotifyEvent OnClick;

 protected:
  // The root item of a menu.
  TMenuItem(TMenu* menu, QWidget* container);

 private:
  friend class TMenu;
  friend class TMainMenu;
  friend class TPopupMenu;
  friend struct TUserInput;

  QWidget* Container();
  void ShowChecked();
  void Triggered();

  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  std::vector<TMenuItem*> items_;
  QAction* action_ = nullptr;     // none for a root item
  QWidget* container_ = nullptr;  // the menu that shows the sub-items
  bool ownsContainer_ = false;
  std::string caption_;
  std::string shortCut_;
  std::string hint_;
  bool checked_ = false;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  bool autoCheck_ = false;
  bool enabled_ = true;
  bool visible_ = true;
};

class TMenu : public TComponent {
 public:
  ~TMenu() override;
  TMenuItem* Items() const { return root_; }

 protected:
  TMenu(TComponent* owner, const std::string& name);
  void MakeRoot(QWidget* container);
  // Kinds free their items before the widget that shows them.
  void DestroyRoot();

 private:
  TMenuItem* root_ = nullptr;
};

// The menu bar of its form.
class TMainMenu : public TMenu {
 public:
  explicit TMainMenu(TForm* form, const std::string& name = {});
  ~TMainMenu() override;
  std::string ClassName() const override { return "TMainMenu"; }

 private:
  QMenuBar* bar_;
};

class TPopupMenu : public TMenu {
 public:
  explicit TPopupMenu(TComponent* owner, const std::string& name = {});
  ~TPopupMenu() override;
  std::string ClassName() const override { return "TPopupMenu"; }

  // Opens the menu at the screen point; OnPopup runs first.
  void Popup(int x, int y);
  // The control the menu was last opened on (nullptr from elsewhere).
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component) { popupComponent_ = component; }

  TNotifyEvent OnPopup;

 private:
  friend class TTrayIcon;
  QMenu* menu_;
  TComponent* popupComponent_ = nullptr;
};
