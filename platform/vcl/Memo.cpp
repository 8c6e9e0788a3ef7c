#include "platform/vcl/Memo.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

#include "platform/vcl/QtText.h"

namespace {

QString JoinLines(const TStringList& lines) {
  QString text;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += ToQString(lines[i]);
  }
  return text;
}

// Widget positions count one character per line break, Text two.
int TextPosition(const QTextDocument* doc, int widgetPos) {
  return widgetPos + doc->findBlock(widgetPos).blockNumber();
}

int WidgetPosition(const QTextDocument* doc, int textPos) {
  int pos = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;  // without its separator
    if (textPos <= length || !block.next().isValid()) return pos + std::clamp(textPos, 0, length);
    textPos -= length + 2;
    pos += length + 1;
    if (textPos < 0) return pos - 1;
  }
  return 0;
}

}  // namespace

TMemo::TMemo(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), edit_(new QPlainTextEdit) {
  SetWidget(edit_);
  lines_.OnChange = [this] { LinesChanged(); };
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { UserEdited(); });
}

TMemo::~TMemo() { lines_.OnChange = nullptr; }

void TMemo::LinesChanged() {
  if (mirroring_ || lines_.Lines() == shown_) return;
  shown_ = lines_.Lines();
  {
    const QSignalBlocker block(edit_);
    edit_->setPlainText(JoinLines(lines_));
  }
  Fire(OnChange);
}

void TMemo::UserEdited() {
  const QString shown = edit_->toPlainText();
  std::string text;
  if (!TryFromQString(shown, text)) {
    {
      const QSignalBlocker block(edit_);
      edit_->setPlainText(JoinLines(lines_));
      edit_->moveCursor(QTextCursor::End);
    }
    RefuseText(shown);
    return;
  }
  // The widget's lines become the list's lines, one per paragraph.
  TStringList lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    lines.Add(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (text.empty()) lines.Clear();
  mirroring_ = true;
  lines_.Assign(lines);
  mirroring_ = false;
  if (lines_.Lines() == shown_) return;
  shown_ = lines_.Lines();
  Fire(OnChange);
}

bool TMemo::ReadOnly() const { return edit_->isReadOnly(); }

void TMemo::SetReadOnly(bool value) { edit_->setReadOnly(value); }

void TMemo::SetWordWrap(bool value) {
  edit_->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

int TMemo::SelStart() const {
  return TextPosition(edit_->document(), edit_->textCursor().selectionStart());
}

int TMemo::SelLength() const {
  const QTextCursor cursor = edit_->textCursor();
  const QTextDocument* doc = edit_->document();
  return TextPosition(doc, cursor.selectionEnd()) - TextPosition(doc, cursor.selectionStart());
}

void TMemo::SetSelStart(int value) {
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(WidgetPosition(edit_->document(), value));
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

void TMemo::SetSelLength(int value) {
  QTextCursor cursor = edit_->textCursor();
  const QTextDocument* doc = edit_->document();
  const int start = TextPosition(doc, cursor.selectionStart());
  cursor.setPosition(cursor.selectionStart());
  cursor.setPosition(WidgetPosition(doc, start + std::max(0, value)), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}
