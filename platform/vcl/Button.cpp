/*
 * Wraps a Qt push button so that its clicked signal and both keyboard shortcuts all end in Click.
 * Click sets a nonzero ModalResult on the enclosing form before it fires OnClick. Default and
 * Cancel each replace their own window-wide shortcut, and TBitBtn only adds an icon.
 */
#include "platform/vcl/Button.h"

#include <QPushButton>
#include <QShortcut>

#include "platform/vcl/Forms.h"
#include "platform/vcl/qt/QtGlyph.h"
#include "platform/vcl/qt/QtText.h"

TButton::TButton(TWinControl* parent, const std::string& name, const std::string& caption)
    : TControl(FormOf(parent), parent, name), button_(new QPushButton) {
  // With auto-default off, Enter is not taken by whichever button has the focus in a dialog; only
  // the shortcut SetDefault makes answers it.
  button_->setAutoDefault(false);
  SetWidget(button_);
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { Click(); });
  SetText(caption);
}

void TButton::Click() {
  if (modalResult_ != 0)
    if (auto* form = dynamic_cast<TForm*>(FormOf(Parent()))) form->SetModalResult(modalResult_);
  Fire(OnClick);
}

namespace {

QShortcut* MakeShortcut(QWidget* button, QWidget* window, Qt::Key key, TButton* target) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, [target] {
    // A disabled or hidden button ignores its key, as it would ignore a click.
    if (target->EnabledOnScreen() && target->Showing()) target->Click();
  });
  return shortcut;
}

}  // namespace

void TButton::SetDefault(bool value) {
  // The old shortcut goes first, so repeated calls leave at most one; on the first call it is
  // null, and deleting null does nothing.
  delete enter_;
  enter_ = nullptr;
  // The shortcut belongs to the window the button is in now, so the button must already sit in its
  // form.
  if (value) enter_ = MakeShortcut(button_, button_->window(), Qt::Key_Return, this);
  button_->setDefault(value);
}

void TButton::SetCancel(bool value) {
  delete escape_;
  escape_ = nullptr;
  if (value) escape_ = MakeShortcut(button_, button_->window(), Qt::Key_Escape, this);
}

void TButton::ApplyText() { button_->setText(ToQString(text_)); }

TBitBtn::TBitBtn(TWinControl* parent, const std::string& name, const std::string& caption)
    : TButton(parent, name, caption) {}

void TBitBtn::SetGlyph(const std::string& source) { button_->setIcon(QIcon(LoadPixmap(source))); }
