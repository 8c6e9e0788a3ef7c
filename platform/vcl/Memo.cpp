#include "platform/vcl/Memo.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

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
