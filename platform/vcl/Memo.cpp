/*
 * Mirrors a string list in a plain text widget both ways. Code changes reach LinesChanged through
 * the list's OnChange. While the widget is hidden they only mark it stale, until SyncWidget runs
 * before a show, paint, input or selection access. User edits reach UserEdited, which assigns the
 * split text back with mirroring_ set. shown_ holds the last reported lines, so OnChange fires
 * only when they differ.
 */
#include "platform/vcl/Memo.h"

#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/vcl/qt/QtColor.h"
#include "platform/vcl/qt/QtFont.h"
#include "platform/vcl/qt/QtText.h"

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
  // A widget position gains one for each block before it: widget position 3 in "ab\ncd" lies in
  // block 1 and gives 4 in "ab\r\ncd".
  return widgetPos + doc->findBlock(widgetPos).blockNumber();
}

// Walks the blocks, taking each line and its two-character break off textPos, and a position
// between CR and LF lands on that line's end. With lines "ab" and "cd", position 4 gives 3 and
// position 3 gives 2.
int WidgetPosition(const QTextDocument* doc, int textPos) {
  int pos = 0;
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;  // without its separator
    // Past the last line a position clamps to its end, and a negative one clamps to its start.
    if (textPos <= length || !block.next().isValid()) return pos + std::clamp(textPos, 0, length);
    textPos -= length + 2;
    pos += length + 1;
    if (textPos < 0) return pos - 1;
  }
  return 0;
}

// Runs a hook before the watched widget handles one of the given events.
class TEventHook : public QObject {
 public:
  TEventHook(QObject* parent, std::initializer_list<QEvent::Type> types, std::function<void()> hook)
      : QObject(parent), types_(types), hook_(std::move(hook)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (std::find(types_.begin(), types_.end(), event->type()) != types_.end()) hook_();
    return false;
  }

 private:
  std::vector<QEvent::Type> types_;
  std::function<void()> hook_;
};

}  // namespace

TMemo::TMemo(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), edit_(new QPlainTextEdit) {
  SetWidget(edit_);
  lines_.OnChange = [this] { LinesChanged(); };
  QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] { UserEdited(); });
  // Whatever shows, draws or edits the widget sees the lines first.
  const auto sync = [this] { SyncWidget(); };
  edit_->installEventFilter(new TEventHook(
      edit_,
      {QEvent::Show, QEvent::KeyPress, QEvent::InputMethod, QEvent::FocusIn,
       QEvent::MouseButtonPress, QEvent::ContextMenu, QEvent::DragEnter, QEvent::Drop},
      sync));
  // Paint and mouse events go to the scroll area's viewport rather than to the edit, so the
  // viewport needs a hook of its own.
  edit_->viewport()->installEventFilter(
      new TEventHook(edit_->viewport(),
                     {QEvent::Paint, QEvent::MouseButtonPress, QEvent::ContextMenu,
                      QEvent::DragEnter, QEvent::Drop},
                     sync));
}

TMemo::~TMemo() { lines_.OnChange = nullptr; }

void TMemo::LinesChanged() {
  // mirroring_ skips the list's echo of a user edit, which UserEdited reports itself.
  if (mirroring_ || lines_.Lines() == shown_) return;
  shown_ = lines_.Lines();
  // Out of sight the text waits until it is shown or used: a hidden form
  // filling a memo line by line would lay out the whole text per line.
  if (edit_->isVisible())
    ShowLines();
  else
    widgetStale_ = true;
  Fire(OnChange);
}

void TMemo::ShowLines() const {
  widgetStale_ = false;
  // Blocking signals keeps this text, set by code, from reaching UserEdited as an edit.
  const QSignalBlocker block(edit_);
  edit_->setPlainText(JoinLines(lines_));
}

void TMemo::SyncWidget() const {
  if (widgetStale_) ShowLines();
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
  // Splitting an empty text leaves one empty line, so an empty widget is set to no lines; "a\n"
  // still gives "a" and an empty line.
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
  SyncWidget();
  return TextPosition(edit_->document(), edit_->textCursor().selectionStart());
}

int TMemo::SelLength() const {
  SyncWidget();
  const QTextCursor cursor = edit_->textCursor();
  const QTextDocument* doc = edit_->document();
  return TextPosition(doc, cursor.selectionEnd()) - TextPosition(doc, cursor.selectionStart());
}

void TMemo::SetSelStart(int value) {
  SyncWidget();
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(WidgetPosition(edit_->document(), value));
  edit_->setTextCursor(cursor);
  edit_->ensureCursorVisible();
}

void TMemo::SetSelLength(int value) {
  SyncWidget();
  QTextCursor cursor = edit_->textCursor();
  const QTextDocument* doc = edit_->document();
  const int start = TextPosition(doc, cursor.selectionStart());
  // Collapses the selection to its start before extending it, so the anchor stays at the start,
  // and a negative length selects nothing. Start 4 with length 3 selects Text positions 4 to 7.
  cursor.setPosition(cursor.selectionStart());
  cursor.setPosition(WidgetPosition(doc, start + std::max(0, value)), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

void TMemo::SetFont(const TCharFormat& font) {
  font_ = font;
  QFont q = ToQFont(font);
  if (font.Pitch == FIXED_PITCH) {
    q.setStyleHint(QFont::Monospace);
    q.setFixedPitch(true);
  }
  edit_->setFont(q);
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, ToQColor(font.Color));
  edit_->setPalette(palette);
}
