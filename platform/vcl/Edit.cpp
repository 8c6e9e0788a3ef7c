/*
 * Wraps a QLineEdit, keeping the text as CP1251 in text_. Code changes go through SetText and
 * ApplyText, which write to the widget with its signals blocked. User typing arrives only through
 * the textEdited signal, is converted back and checked in UserEdited, and is refused when it
 * cannot be converted. OnChange fires from both paths, and only when text_ actually changes.
 */
#include "platform/vcl/Edit.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/vcl/qt/QtColor.h"
#include "platform/vcl/qt/QtEditLimit.h"
#include "platform/vcl/qt/QtText.h"

TEdit::TEdit(TWinControl* parent, const std::string& name, const std::string& text)
    : TControl(FormOf(parent), parent, name), edit_(new QLineEdit) {
  edit_->setMaxLength(kLineEditUnlimited);
  SetWidget(edit_);
  // textEdited comes only from user edits, not from setText, so text set by code never re-enters
  // UserEdited.
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { UserEdited(); });
  text_ = text;
  ApplyText();
}

void TEdit::UserEdited() {
  std::string typed;
  const QString shown = edit_->text();
  // On a refused edit the widget is restored from text_. The cursor is kept where it was, clamped
  // to the restored text, because the restored text may be shorter than the refused one.
  if (!TryFromQString(shown, typed)) {
    const int cursor = edit_->cursorPosition();
    ApplyText();
    edit_->setCursorPosition(std::min(cursor, static_cast<int>(edit_->text().size())));
    RefuseText(shown);
    return;
  }
  // The limit is applied again after each accepted edit.
  ApplyEditLimit(edit_, maxLength_);
  if (typed == text_) return;
  text_ = typed;
  Fire(OnChange);
}

void TEdit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  ApplyText();
  Fire(OnChange);
}

void TEdit::ApplyText() {
  // Blocks the widget's signals while it is filled, so filling it cannot look like a user edit.
  const QSignalBlocker block(edit_);
  ShowUnlimitedText(edit_, ToQString(text_), maxLength_);
}

void TEdit::SetMaxLength(int value) {
  maxLength_ = value;
  ApplyEditLimit(edit_, value);
}

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TEdit::SetReadOnly(bool value) { edit_->setReadOnly(value); }

void TEdit::SetColor(TColor color) {
  color_ = color;
  QPalette pal = edit_->palette();
  pal.setColor(QPalette::Base, ToQColor(color));
  edit_->setPalette(pal);
}

void TEdit::SetPasswordChar(char c) {
  // Only zero versus non-zero matters; the character itself is not used.
  edit_->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

void TEdit::SelectAll() { edit_->selectAll(); }
