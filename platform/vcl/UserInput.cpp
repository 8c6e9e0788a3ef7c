/*
 * Carries out test actions on controls through their Qt widgets. Each action either sends
 * synthetic events synchronously with QApplication::sendEvent or calls the widget method or signal
 * a real interaction would reach. A disabled widget, which includes one inside a disabled parent,
 * ignores the action. Key actions share SendKey, clicks share SendLeftClick, and file drops share
 * DeliverFileDrop. TypingTarget redirects typing, Enter and drops from a combo or spin box to its
 * inner line edit.
 */
#include "platform/vcl/UserInput.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QUrl>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ListBox.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/SpinEdit.h"
#include "platform/vcl/TrayIcon.h"

namespace {

// A press and then a release are delivered synchronously, so the widget has reacted before this
// returns.
void SendKey(QWidget* w, int qtKey, Qt::KeyboardModifiers mods, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
  QApplication::sendEvent(w, &release);
}

// A left button pressed and released at `at` (the widget's own coordinates).
void SendLeftClick(QWidget* w, const QPointF& at) {
  // The global position is derived from the local one, so handlers that read either position
  // agree.
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The widget that takes typed text.
QWidget* TypingTarget(QWidget* w) {
  // A combo box that is not editable has no line edit, and then the result is null.
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) return spin->findChild<QLineEdit*>();
  return w;
}

// What a file manager offers: the list of files and their names as text.
void DeliverFileDrop(QWidget* target, const std::vector<std::string>& nativeNames) {
  QMimeData mime;
  QList<QUrl> urls;
  QStringList names;
  for (const std::string& name : nativeNames) {
    names.push_back(QString::fromUtf8(name.c_str()));
    urls.push_back(QUrl::fromLocalFile(names.back()));
  }
  mime.setUrls(urls);
  mime.setText(names.join(QLatin1Char('\n')));
  // The drag enters at (1,1) in the target's coordinates.
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return;
  // Moves start out as the entry was answered; the target may still refuse.
  QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // The move starts accepted, matching an accepted entry; the target refuses by ignoring it.
  move.accept();
  QApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return;
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

// Maps a virtual key code to a Qt key. Letters and digits keep their codes, and 0x70 to 0x87 run
// through F1 to F24, so 0x72 gives F1 + 2, that is F3. Any code not listed gives Key_unknown.
int QtKeyOf(int vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
  switch (vk) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
  }
}

}  // namespace

void TUserInput::Click(TControl* control) {
  QWidget* w = control->Widget();
  if (!w || !w->isEnabled()) return;
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    // click() emits pressed, released and clicked as a real click does.
    button->click();
    return;
  }
  // Other widgets, such as click labels, get a press and release at (1,1).
  SendLeftClick(w, QPointF(1, 1));
}

namespace {

void SelectAllText(QWidget* w) {
  // Line, spin and text edits all have the slot.
  for (QWidget* at = w; at; at = at->parentWidget())
    if (QMetaObject::invokeMethod(at, "selectAll")) return;
}

}  // namespace

void TUserInput::TypeUtf8(TControl* control, const std::string& utf8) {
  QWidget* w = TypingTarget(control->Widget());
  if (!w || !w->isEnabled()) return;
  // Select everything, then type over it character by character. Not by
  // Ctrl+A: the main menu takes that key ("Сохранить как...") wherever the
  // focus is, as the user's own Ctrl+A does.
  // A key first: a memo brings its widget up to date with its lines on one.
  SendKey(w, Qt::Key_Home, Qt::NoModifier);
  SelectAllText(w);
  const QString text = QString::fromUtf8(utf8.c_str());
  // With empty text, Delete clears the selection left by selectAll.
  if (text.isEmpty()) SendKey(w, Qt::Key_Delete, Qt::NoModifier);
  for (const QChar c : text) {
    // A newline goes as Return with "\r", and any other character goes as text on Key_unknown.
    if (c == QLatin1Char('\n'))
      SendKey(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    else
      SendKey(w, Qt::Key_unknown, Qt::NoModifier, QString(c));
  }
}

void TUserInput::FinishEdit(TControl* control) {
  QWidget* w = control->Widget();
  if (!w || !w->isEnabled()) return;
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
    // The spin box itself takes Return, which makes it interpret the typed text.
    SendKey(spin, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    return;
  }
  SendKey(TypingTarget(w), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

void TUserInput::PressKey(TControl* control, int virtualKey, int shift) {
  QWidget* w = control->Widget();
  if (!w || !w->isEnabled()) return;
  Qt::KeyboardModifiers mods;
  if (shift & ssShift) mods |= Qt::ShiftModifier;
  if (shift & ssCtrl) mods |= Qt::ControlModifier;
  if (shift & ssAlt) mods |= Qt::AltModifier;
  const int key = QtKeyOf(virtualKey);
  QString text;
  if (key == Qt::Key_Return) text = QStringLiteral("\r");
  // Only letters and digits without Ctrl or Alt carry text, lower case unless Shift is held. For
  // example, 'S' with no shift sends "s".
  if (key >= '0' && key <= 'Z' && !(shift & (ssCtrl | ssAlt)))
    text = (shift & ssShift) ? QString(QChar(key)) : QString(QChar(key)).toLower();
  SendKey(w, key, mods, text);
}

void TUserInput::DoubleClick(TControl* control) {
  QWidget* w = control->Widget();
  if (!w || !w->isEnabled()) return;
  if (auto* list = qobject_cast<QListWidget*>(w)) {
    // A list reports the double click on its current item through the signal, not a mouse event;
    // with no current item nothing happens.
    if (QListWidgetItem* item = list->currentItem()) emit list->itemDoubleClicked(item);
    return;
  }
  const QPointF at(1, 1);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, w->mapToGlobal(at), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &dbl);
}

void TUserInput::Select(TComboBox* combo, int index) {
  QComboBox* w = combo->combo_;
  // A disabled combo box or an index outside 0 to count - 1 is ignored.
  if (!w->isEnabled() || index < 0 || index >= w->count()) return;
  // What the drop-down list does when the user picks an entry.
  w->setCurrentIndex(index);
  // setCurrentIndex alone does not emit activated, which is what a user's pick emits.
  emit w->activated(index);
}

void TUserInput::DropDownAndClose(TComboBox* combo) {
  QComboBox* w = combo->combo_;
  if (!w->isEnabled()) return;
  w->showPopup();
  // The popup is opened and closed at once, with no entry chosen.
  w->hidePopup();
}

void TUserInput::Select(TListBox* list, int index) {
  QListWidget* w = list->list_;
  if (!w->isEnabled() || index < 0 || index >= w->count()) return;
  // A mouse click: the row becomes current, then the item reports the click.
  w->setCurrentRow(index);
  emit w->itemClicked(w->item(index));
}

void TUserInput::SetChecked(TCheckListBox* list, int index, bool checked) {
  QListWidget* w = list->list_;
  if (!w->isEnabled() || index < 0 || index >= w->count()) return;
  QListWidgetItem* item = w->item(index);
  // A disabled item, or one already in the wanted state, is left alone.
  if (!(item->flags() & Qt::ItemIsEnabled)) return;
  if ((item->checkState() == Qt::Checked) == checked) return;
  // A hidden list has no item geometry, so the state is set directly.
  if (!w->isVisible()) {
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return;
  }
  // On screen: a press and a release on the item's check mark.
  w->scrollToItem(item);
  QStyleOptionViewItem option;
  option.initFrom(w->viewport());
  option.rect = w->visualItemRect(item);
  option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  option.checkState = item->checkState();
  option.text = item->text();
  // The style gives the check mark's rectangle for an item laid out this way; the click lands at
  // its centre, in viewport coordinates.
  const QPointF at =
      QRectF(w->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, w))
          .center();
  SendLeftClick(w->viewport(), at);
}

void TUserInput::Step(TSpinEdit* spin, int steps) {
  // The spin edit's widget is taken to be a QAbstractSpinBox.
  auto* w = static_cast<QAbstractSpinBox*>(spin->Widget());
  if (!w->isEnabled()) return;
  w->stepBy(steps);
}

void TUserInput::SelectTab(TPageControl* pages, int index) {
  QTabWidget* w = pages->tabs_;
  // A disabled or hidden tab cannot be selected.
  if (!w->isEnabled() || !w->isTabEnabled(index) || !w->isTabVisible(index)) return;
  w->setCurrentIndex(index);
}

void TUserInput::Click(TMenuItem* item) {
  // Walks up through the items that have an action; a disabled or hidden one anywhere on the way
  // blocks the click.
  for (TMenuItem* i = item; i && i->action_; i = i->Parent())
    if (!i->Enabled() || !i->Visible()) return;
  if (item->action_) item->action_->trigger();
}

// close() goes through the window's close event, as the close button does.
void TUserInput::Close(TForm* form) { form->Widget()->close(); }

void TUserInput::DropFiles(TForm* form, const std::vector<std::string>& nativeNames) {
  DeliverFileDrop(form->Widget(), nativeNames);
}

void TUserInput::DropFiles(TControl* control, const std::vector<std::string>& nativeNames) {
  // The window gives a drag to the innermost widget under the cursor that
  // takes drops: the editing part of a combo or spin box, a text's viewport.
  QWidget* w = TypingTarget(control->Widget());
  // A scroll area takes drops on its viewport, not on its frame.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) w = area->viewport();
  while (w && !w->isWindow() && !w->acceptDrops()) w = w->parentWidget();
  if (w && w->acceptDrops()) DeliverFileDrop(w, nativeNames);
}

void TUserInput::Click(TTrayIcon* tray) {
  // A hidden icon cannot be clicked.
  if (tray->IconVisible()) tray->Activated(QSystemTrayIcon::Trigger);
}

void TUserInput::DoubleClick(TTrayIcon* tray) {
  if (tray->IconVisible()) tray->Activated(QSystemTrayIcon::DoubleClick);
}
