#include "platform/vcl/Menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/text/Exception.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtText.h"

namespace {

QKeySequence KeyOf(const std::string& shortCut) {
  return QKeySequence::fromString(QString::fromLatin1(shortCut.c_str()),
                                  QKeySequence::PortableText);
}

// An item that the key would click now: shown and enabled, as are the
// items it is under.
bool ClickableByKey(const TMenuItem* item, const QKeySequence& key) {
  for (int i = 0; i < item->Count(); ++i) {
    const TMenuItem* sub = item->Items(i);
    if (!sub->Visible() || !sub->Enabled()) continue;
    if (!sub->ShortCut().empty() && KeyOf(sub->ShortCut()) == key) return true;
    if (ClickableByKey(sub, key)) return true;
  }
  return false;
}

// A key of the menu goes to the menu whatever has the focus in its window,
// as on the platform: Qt would let a text field keep the keys it knows
// (Ctrl+A selects its text) instead.
class TMenuKeysFirst : public QObject {
 public:
  TMenuKeysFirst(TMainMenu* menu, QWidget* bar) : QObject(bar), menu_(menu), bar_(bar) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != bar_->window()) return false;
    const auto* keys = static_cast<QKeyEvent*>(event);
    if (!menu_->Items() || !ClickableByKey(menu_->Items(), QKeySequence(keys->keyCombination())))
      return false;
    // Not taken here: Qt goes on to the menu's shortcut.
    event->ignore();
    return true;
  }

 private:
  TMainMenu* menu_;
  QWidget* bar_;
};

}  // namespace

TMenuItem::TMenuItem(TMenu* menu, QWidget* container)
    : TComponent(menu), menu_(menu), container_(container) {}

TMenuItem::TMenuItem(TMenuItem* parent, const std::string& name, const std::string& caption,
                     const std::string& shortCut)
    // Items belong to the form that owns the menu, so that the form finds
    // them by name; the items of a menu of nobody belong to their parent.
    : TComponent(parent->menu_ && parent->menu_->Owner() ? parent->menu_->Owner() : parent, name),
      parent_(parent),
      menu_(parent->menu_) {
  action_ = new QAction;
  QObject::connect(action_, &QAction::triggered, action_, [this] { Triggered(); });
  parent_->items_.push_back(this);
  parent_->Container()->addAction(action_);
  SetCaption(caption);
  SetShortCut(shortCut);
}

TMenuItem::~TMenuItem() {
  while (!items_.empty()) delete items_.back();
  if (parent_) {
    auto& list = parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (action_) {
    action_->blockSignals(true);
    delete action_;
  }
  if (ownsContainer_) delete container_;
}

QWidget* TMenuItem::Container() {
  if (!container_) {
    auto* menu = new QMenu;
    container_ = menu;
    ownsContainer_ = true;
    if (action_) action_->setMenu(menu);
  }
  return container_;
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::MenuIndex() const {
  if (!parent_) return -1;
  const auto& list = parent_->items_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TMenuItem::Delete(int index) { delete Items(index); }

void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

void TMenuItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (!action_) return;
  action_->setSeparator(IsLine());
  // A separator with a text is drawn as a section title with that text.
  action_->setText(IsLine() ? QString() : ToQString(caption));
}

void TMenuItem::SetShortCut(const std::string& text) {
  shortCut_ = text;
  if (action_) action_->setShortcut(KeyOf(text));
}

void TMenuItem::SetHint(const std::string& hint) {
  hint_ = hint;
  if (action_) action_->setStatusTip(ToQString(hint));
}

void TMenuItem::SetChecked(bool value) {
  if (value && radioItem_ && parent_) {
    for (TMenuItem* other : parent_->items_) {
      if (other != this && other->radioItem_ && other->groupIndex_ == groupIndex_ &&
          other->checked_) {
        other->checked_ = false;
        other->ShowChecked();
      }
    }
  }
  checked_ = value;
  ShowChecked();
}

void TMenuItem::SetRadioItem(bool value) {
  radioItem_ = value;
  ShowChecked();
}

void TMenuItem::ShowChecked() {
  if (!action_) return;
  const QSignalBlocker block(action_);
  action_->setCheckable(checked_ || radioItem_);
  action_->setChecked(checked_);
}

void TMenuItem::SetEnabled(bool value) {
  enabled_ = value;
  if (action_) action_->setEnabled(value);
}

void TMenuItem::SetVisible(bool value) {
  visible_ = value;
  if (action_) action_->setVisible(value);
}

void TMenuItem::Triggered() {
  // Qt toggles a checkable action on its own; the item's rules decide.
  ShowChecked();
  Click();
}

void TMenuItem::Click() {
  if (autoCheck_) SetChecked(!checked_);
  if (OnClick) RunGuarded([this] { OnClick(this); });
}

TMenu::TMenu(TComponent* owner, const std::string& name) : TComponent(owner, name) {}

TMenu::~TMenu() { DestroyRoot(); }

void TMenu::MakeRoot(QWidget* container) { root_ = new TMenuItem(this, container); }

void TMenu::DestroyRoot() {
  delete root_;
  root_ = nullptr;
}

TMainMenu::TMainMenu(TForm* form, const std::string& name) : TMenu(form, name) {
  bar_ = new QMenuBar(form->Widget());
  bar_->setNativeMenuBar(false);
  MakeRoot(bar_);
  form->SetMenu(this, bar_);
  qApp->installEventFilter(new TMenuKeysFirst(this, bar_));
}

TMainMenu::~TMainMenu() {
  // Its key filter goes with the bar, after the items it looks at.
  DestroyRoot();
  if (auto* form = dynamic_cast<TForm*>(Owner()); form && form->Menu() == this)
    form->SetMenu(nullptr, nullptr);
  delete bar_;
}

TPopupMenu::TPopupMenu(TComponent* owner, const std::string& name)
    : TMenu(owner, name), menu_(new QMenu) {
  MakeRoot(menu_);
}

TPopupMenu::~TPopupMenu() {
  DestroyRoot();
  delete menu_;
}

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) RunGuarded([this] { OnPopup(this); });
  menu_->popup(QPoint(x, y));
}
