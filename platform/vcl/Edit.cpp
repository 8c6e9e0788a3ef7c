#include "platform/vcl/Edit.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/vcl/QtText.h"

namespace {
// What QLineEdit takes for "no limit".
constexpr int kUnlimited = 32767;
}  // namespace

TEdit::TEdit(TWinControl* parent, const std::string& name, const std::string& text)
    : TControl(FormOf(parent), parent, name), edit_(new QLineEdit) {
  edit_->setMaxLength(kUnlimited);
  SetWidget(edit_);
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { UserEdited(); });
  text_ = text;
  ApplyText();
}

void TEdit::UserEdited() {
  std::string typed;
  const QString shown = edit_->text();
  if (!TryFromQString(shown, typed)) {
    const int cursor = edit_->cursorPosition();
    ApplyText();
    edit_->setCursorPosition(std::min(cursor, static_cast<int>(edit_->text().size())));
    RefuseText(shown);
    return;
  }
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
  const QSignalBlocker block(edit_);
  edit_->setText(ToQString(text_));
}

void TEdit::SetMaxLength(int value) {
  maxLength_ = value;
  edit_->setMaxLength(value > 0 ? value : kUnlimited);
  // The widget may have cut the text shown; the text itself is kept.
}

bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TEdit::SetReadOnly(bool value) { edit_->setReadOnly(value); }

void TEdit::SetPasswordChar(char c) { edit_->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal); }

void TEdit::SelectAll() { edit_->selectAll(); }
