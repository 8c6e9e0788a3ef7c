#include "platform/vcl/RichEdit.h"

#include <QBrush>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <vector>

#include "platform/os/Files.h"
#include "platform/text/Cp1251Table.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Rtf.h"
#include "platform/vcl/qt/QtColor.h"
#include "platform/vcl/qt/QtEventWatch.h"
#include "platform/vcl/qt/QtText.h"

namespace {

// Qt's formats know no character set or pitch; they ride along as our own
// properties.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 1;
constexpr int kPitchProperty = QTextFormat::UserProperty + 2;

// Sets every field, including the two user properties, so FromQt finds them all present; the
// colour keeps only its low 24 bits.
QTextCharFormat ToQt(const TCharFormat& f) {
  QTextCharFormat q;
  q.setFontFamilies(QStringList{ToQString(f.FontName)});
  q.setFontPointSize(f.Size);
  q.setFontWeight(f.Bold ? QFont::Bold : QFont::Normal);
  q.setFontItalic(f.Italic);
  q.setFontUnderline(f.Underline);
  q.setFontStrikeOut(f.StrikeOut);
  q.setForeground(QBrush(ToQColor(f.Color & 0xFFFFFF)));
  q.setProperty(kCharsetProperty, f.Charset);
  q.setProperty(kPitchProperty, f.Pitch);
  return q;
}

// What a format does not say comes from the fallback.
TCharFormat FromQt(const QTextCharFormat& q, const TCharFormat& fallback) {
  // Fields the format lacks keep the fallback's values.
  TCharFormat f = fallback;
  if (q.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = q.fontFamilies().toStringList();
    std::string name;
    // A family that CP1251 cannot hold leaves the fallback's name in place.
    if (!families.isEmpty() && TryFromQString(families.front(), name)) f.FontName = name;
  }
  // Sizes round to whole points, with halves going up: 10.5 gives 11 and 10.4 gives 10.
  if (q.hasProperty(QTextFormat::FontPointSize))
    f.Size = static_cast<int>(std::lround(q.fontPointSize()));
  // Any weight from DemiBold up reads as bold; ToQt writes it back as full Bold.
  if (q.hasProperty(QTextFormat::FontWeight)) f.Bold = q.fontWeight() >= QFont::DemiBold;
  if (q.hasProperty(QTextFormat::FontItalic)) f.Italic = q.fontItalic();
  if (q.hasProperty(QTextFormat::TextUnderlineStyle)) f.Underline = q.fontUnderline();
  if (q.hasProperty(QTextFormat::FontStrikeOut)) f.StrikeOut = q.fontStrikeOut();
  if (q.hasProperty(QTextFormat::ForegroundBrush)) {
    const QColor c = q.foreground().color();
    f.Color = RgbColor(c.red(), c.green(), c.blue());
  }
  if (q.hasProperty(kCharsetProperty)) f.Charset = q.intProperty(kCharsetProperty);
  if (q.hasProperty(kPitchProperty)) f.Pitch = q.intProperty(kPitchProperty);
  return f;
}

// Every piece between line breaks (CR LF, CR or LF), the last one too.
std::vector<std::string> Pieces(const std::string& text) {
  // Starts with one empty piece, so an empty text yields one empty line. A trailing break yields
  // an empty last piece: "a\r\nb\n" gives "a", "b", "".
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// The lines as the document takes them: UTF-16, every line break (CR LF, CR
// or LF) one LF, and one behind the last line; in one pass, as a report may
// have 100,000 lines.
QString DocumentLines(const std::string& text) {
  // Each input byte gives at most one character, plus the final LF, so text.size() + 1 is enough
  // room. A CR LF gives one character, and the truncate below trims the rest: "a\r\nb" (4 bytes)
  // becomes "a\nb\n" (4 characters) in a buffer of 5.
  QString lines(static_cast<qsizetype>(text.size()) + 1, Qt::Uninitialized);
  QChar* out = lines.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      *out++ = QLatin1Char('\n');
    } else {
      *out++ = QChar(static_cast<char16_t>(cp1251::ToUnicode(c)));
    }
  }
  *out++ = QLatin1Char('\n');
  lines.truncate(out - lines.constData());
  return lines;
}

// A block's length counts its trailing separator, so a length of 1 means the block has no text.
bool IsEmptyBlock(const QTextBlock& block) { return block.length() <= 1; }

}  // namespace

// ---- Lines -------------------------------------------------------------

int TRichEditStrings::Count() const { return edit_->LineCount(); }

// The line index is the block number; CheckLine throws first for an index outside the counted
// lines.
std::string TRichEditStrings::Get(int index) const {
  edit_->CheckLine(index);
  return FromQString(edit_->edit_->document()->findBlockByNumber(index).text());
}

void TRichEditStrings::Put(int index, const std::string& text) {
  edit_->CheckLine(index);
  // The new text takes the old line's first-character format (an empty line's block format), read
  // before the old text goes.
  const TCharFormat format = edit_->ParagraphFormat(index);
  QTextDocument* doc = edit_->edit_->document();
  const QTextBlock block = doc->findBlockByNumber(index);
  ++edit_->changing_;
  // The selection runs from the line's start to its end and leaves the separator, so the line
  // count grows only by the breaks in the new text.
  QTextCursor c(block);
  c.beginEditBlock();
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  const QTextCharFormat q = ToQt(format);
  const auto pieces = Pieces(text);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) c.insertBlock(QTextBlockFormat(), q);
    c.insertText(ToQString(pieces[i]), q);
  }
  c.endEditBlock();
  --edit_->changing_;
  edit_->Changed();
}

int TRichEditStrings::Add(const std::string& text) {
  // Count is read before inserting, so it is the new line's index.
  const int index = Count();
  edit_->InsertLines(index, text, nullptr);
  return index;
}

void TRichEditStrings::Insert(int index, const std::string& text) {
  // Count itself is allowed, and inserting there appends.
  if (index != Count()) edit_->CheckLine(index);
  edit_->InsertLines(index, text, nullptr);
}

void TRichEditStrings::Delete(int index) {
  edit_->CheckLine(index);
  QTextDocument* doc = edit_->edit_->document();
  const QTextBlock block = doc->findBlockByNumber(index);
  QTextCursor c(doc);
  // A line that has a following block is removed together with its own separator.
  if (block.next().isValid()) {
    c.setPosition(block.position());
    c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else {
    // The last line has no line break of its own: take the one before it.
    c.setPosition(index > 0 ? block.position() - 1 : block.position());
    c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  }
  ++edit_->changing_;
  c.removeSelectedText();
  --edit_->changing_;
  edit_->Changed();
}

void TRichEditStrings::Clear() {
  ++edit_->changing_;
  edit_->edit_->document()->clear();
  --edit_->changing_;
  edit_->pending_.reset();
  edit_->Changed();
}

std::string TRichEditStrings::Text() const {
  std::string text;
  // Every line, the last one too, gets CR LF: two lines give "a\r\nb\r\n".
  for (int i = 0, n = Count(); i < n; ++i) text += Get(i) + "\r\n";
  return text;
}

void TRichEditStrings::SetText(const std::string& text) {
  TStringList lines;
  // Lines are split by TStringList and given the default attributes, as Load does for plain text.
  lines.SetText(text);
  TRtfDocument doc;
  for (const std::string& line : lines.Lines()) doc.AddParagraph(line, edit_->defaultAttributes_);
  // A wrap mode held back while the edit was hidden and empty takes effect now, before the text
  // arrives.
  edit_->ApplyWordWrap();
  ++edit_->changing_;
  edit_->edit_->document()->clear();
  edit_->pending_.reset();
  QTextCursor c(edit_->edit_->document());
  c.beginEditBlock();
  for (const TRtfParagraph& p : doc.Paragraphs) {
    const QTextCharFormat q = ToQt(p.Format);
    // The paragraph's format goes on its block, its text and the break after it; the trailing
    // break leaves the empty last block that LineCount skips.
    c.setBlockCharFormat(q);
    c.insertText(ToQString(p.Text()), q);
    c.insertBlock(QTextBlockFormat(), q);
  }
  c.endEditBlock();
  --edit_->changing_;
  edit_->Changed();
}

TStringList TRichEditStrings::ToStringList() const {
  TStringList list;
  for (int i = 0, n = Count(); i < n; ++i) list.Add(Get(i));
  return list;
}

void TRichEditStrings::LoadFromFile(const std::string& fileName) { edit_->Load(fileName); }

void TRichEditStrings::SaveToFile(const std::string& fileName) const { edit_->Save(fileName); }

// ---- The edit ----------------------------------------------------------

// Qt's plain-text widget still keeps a format per character, but lays out
// only the lines in sight and scrolls by lines: showing the last line of a
// 100,000-line log does not lay out the other lines first, as Qt's rich-text
// widget does to learn the height of the whole text.
TRichEdit::TRichEdit(TWinControl* parent, const std::string& name)
    : TControl(FormOf(parent), parent, name), edit_(new QPlainTextEdit), lines_(this) {
  // The log grows for as long as the program runs; it keeps no undo.
  edit_->document()->setUndoRedoEnabled(false);
  // The default font covers text that carries no font of its own.
  edit_->document()->setDefaultFont(
      QFont(ToQString(defaultAttributes_.FontName), defaultAttributes_.Size));
  SetWidget(edit_);
  // Showing the edit applies a word-wrap mode that SetWordWrap held back.
  edit_->installEventFilter(new TEventWatch(edit_, QEvent::Show, [this] { ApplyWordWrap(); }));
  // Changes made while changing_ is above zero come from this class; only the others reach
  // UserEdited.
  QObject::connect(edit_->document(), &QTextDocument::contentsChange, edit_,
                   [this](int position, int, int added) {
                     if (changing_ == 0) UserEdited(position, added);
                   });
}

TRichEdit::~TRichEdit() = default;

int TRichEdit::LineCount() const {
  const QTextDocument* doc = edit_->document();
  // An empty last block is the place after the final line break, not a line: blocks "a", "b" and
  // "" count as 2 lines.
  return doc->blockCount() - (IsEmptyBlock(doc->lastBlock()) ? 1 : 0);
}

void TRichEdit::CheckLine(int index) const {
  // Throws EListError for any index outside 0 to LineCount() - 1.
  if (index < 0 || index >= LineCount()) throw EListError::IndexOutOfBounds(index);
}

int TRichEdit::FromDocument(int position) const {
  return position + edit_->document()->findBlock(position).blockNumber();
}

int TRichEdit::ToDocument(int position) const {
  const QTextDocument* doc = edit_->document();
  // Zero and negative positions map to the document start.
  if (position <= 0) return 0;
  // The last block whose start (in CR LF positions) is not after position.
  int low = 0, high = doc->blockCount() - 1;
  while (low < high) {
    // Rounding mid up makes each step of low = mid move forward, so the loop ends.
    const int mid = (low + high + 1) / 2;
    if (doc->findBlockByNumber(mid).position() + mid <= position)
      low = mid;
    else
      high = mid - 1;
  }
  const QTextBlock block = doc->findBlockByNumber(low);
  const int offset = position - (block.position() + low);
  return block.position() + std::min(offset, block.length() - 1);
}

// characterCount includes the document's final separator, which is not text.
int TRichEdit::TextLength() const { return FromDocument(edit_->document()->characterCount() - 1); }

int TRichEdit::SelStart() const { return FromDocument(edit_->textCursor().selectionStart()); }

void TRichEdit::SetSelStart(int position) {
  QTextCursor c = edit_->textCursor();
  c.setPosition(ToDocument(position));
  edit_->setTextCursor(c);
}

int TRichEdit::SelLength() const {
  const QTextCursor c = edit_->textCursor();
  // Both ends are converted, so a selection that spans one break counts that break as two
  // characters.
  return FromDocument(c.selectionEnd()) - FromDocument(c.selectionStart());
}

void TRichEdit::SetSelLength(int length) {
  QTextCursor c = edit_->textCursor();
  // The start is kept and the end is recomputed in CR LF units; a negative length counts as 0.
  const int start = c.selectionStart();
  c.setPosition(start);
  c.setPosition(ToDocument(FromDocument(start) + std::max(length, 0)), QTextCursor::KeepAnchor);
  edit_->setTextCursor(c);
}

TCharFormat TRichEdit::InsertFormatAt(int documentPosition) const {
  // A format set with no selection holds only while the caret stays where it was set.
  if (pending_ && pendingPosition_ == documentPosition) return *pending_;
  const QTextDocument* doc = edit_->document();
  const QTextBlock block = doc->findBlock(documentPosition);
  QTextCursor c(const_cast<QTextDocument*>(doc));
  // An empty line has no character, so its block format answers.
  if (IsEmptyBlock(block)) return FromQt(block.charFormat(), defaultAttributes_);
  // At a line's start the line's first character gives it, else the one
  // before.
  c.setPosition(documentPosition == block.position() ? documentPosition + 1 : documentPosition);
  // A cursor reports the format of the character before it, which is why the position steps
  // forward at a line's start.
  return FromQt(c.charFormat(), defaultAttributes_);
}

TCharFormat TRichEdit::SelAttributes() const {
  const QTextCursor c = edit_->textCursor();
  if (!c.hasSelection()) return InsertFormatAt(c.position());
  QTextCursor first(edit_->document());
  // One past the start reads the first selected character.
  first.setPosition(c.selectionStart() + 1);
  return FromQt(first.charFormat(), defaultAttributes_);
}

void TRichEdit::SetSelAttributes(const TCharFormat& format) {
  QTextCursor c = edit_->textCursor();
  if (!c.hasSelection()) {
    // With no selection, the format is kept for this caret position and becomes the current format
    // for typing.
    pending_ = format;
    pendingPosition_ = c.position();
    ++changing_;
    edit_->setCurrentCharFormat(ToQt(format));
    --changing_;
    return;
  }
  ++changing_;
  c.setCharFormat(ToQt(format));
  --changing_;
  Changed();
}

TCharFormat TRichEdit::ParagraphFormat(int line) const {
  CheckLine(line);
  const QTextBlock block = edit_->document()->findBlockByNumber(line);
  if (IsEmptyBlock(block)) return FromQt(block.charFormat(), defaultAttributes_);
  QTextCursor c(block);
  // Moving one character in reads the first character's format, as InsertFormatAt does at a line
  // start.
  c.movePosition(QTextCursor::NextCharacter);
  return FromQt(c.charFormat(), defaultAttributes_);
}

void TRichEdit::SetParagraphFormat(int line, const TCharFormat& format) {
  CheckLine(line);
  const QTextCharFormat q = ToQt(format);
  QTextCursor c(edit_->document()->findBlockByNumber(line));
  ++changing_;
  c.beginEditBlock();
  // The block format covers an empty line and the separator; the character format covers the text.
  c.setBlockCharFormat(q);
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  if (c.hasSelection()) c.setCharFormat(q);
  c.endEditBlock();
  --changing_;
  Changed();
}

void TRichEdit::SetParagraphFormats(const std::vector<TCharFormat>& formats) {
  QTextDocument* doc = edit_->document();
  // Lines beyond the formats keep their own formats, and extra formats are ignored.
  const int n = std::min(LineCount(), static_cast<int>(formats.size()));
  if (n == 0) return;
  ++changing_;
  // Repaints are held off for the whole pass, which may cover 100,000 lines.
  edit_->setUpdatesEnabled(false);
  QTextCursor c(doc);
  c.beginEditBlock();
  QTextBlock block = doc->begin();
  for (int i = 0; i < n && block.isValid(); ++i, block = block.next()) {
    const QTextCharFormat q = ToQt(formats[static_cast<std::size_t>(i)]);
    c.setPosition(block.position());
    c.setBlockCharFormat(q);
    // The selection stops before the separator; an empty line has no selection, so only its block
    // format changes.
    c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    if (c.hasSelection()) c.setCharFormat(q);
  }
  c.endEditBlock();
  edit_->setUpdatesEnabled(true);
  --changing_;
  Changed();
}

int TRichEdit::AddLine(const std::string& text, const TCharFormat& format) {
  const int index = LineCount();
  InsertLines(index, text, &format);
  return index;
}

void TRichEdit::InsertLines(int line, const std::string& text, const TCharFormat* format) {
  ApplyWordWrap();
  QTextDocument* doc = edit_->document();
  QTextCursor c(doc);
  ++changing_;
  c.beginEditBlock();
  // Any index from LineCount up appends.
  bool atEnd = line >= LineCount();
  QTextCharFormat keptBlockFormat;
  if (atEnd) {
    c.movePosition(QTextCursor::End);
    // A last line typed without its line break gets one first.
    if (!IsEmptyBlock(doc->lastBlock())) c.insertBlock(QTextBlockFormat(), c.charFormat());
  } else {
    const QTextBlock block = doc->findBlockByNumber(line);
    // The block format below is first set on this very block; saving it here lets the line pushed
    // down get its own back after the insert.
    keptBlockFormat = block.charFormat();
    c.setPosition(block.position());
  }
  // Without an explicit format, the lines take the format a typed character would get at this
  // place.
  const QTextCharFormat q = ToQt(format ? *format : InsertFormatAt(c.position()));
  // One insert of all the lines: the document splits it into its blocks
  // far faster than a block at a time (a 100,000-line report).
  c.setBlockCharFormat(q);
  // The inserted lines get an empty block format rather than the one at the cursor.
  if (!c.blockFormat().isEmpty()) c.setBlockFormat(QTextBlockFormat());
  c.insertText(DocumentLines(text), q);
  // The line pushed down keeps its own format.
  if (!atEnd) c.setBlockCharFormat(keptBlockFormat);
  c.endEditBlock();
  --changing_;
  QTextCursor caret = edit_->textCursor();
  // The caret ends after the inserted lines.
  caret.setPosition(c.position());
  edit_->setTextCursor(caret);
  Changed();
}

void TRichEdit::Changed() { Fire(OnChange); }

void TRichEdit::UserEdited(int position, int added) {
  // Only insertions are checked; a pure deletion just fires OnChange.
  if (added > 0) {
    QTextCursor c(edit_->document());
    c.setPosition(position);
    // The end is clamped before the document's final separator.
    c.setPosition(std::min(position + added, edit_->document()->characterCount() - 1),
                  QTextCursor::KeepAnchor);
    QString typed = c.selectedText();
    // Line breaks arrive as paragraph separators; with them removed, only characters that must fit
    // CP1251 remain.
    typed.remove(QChar::ParagraphSeparator);
    std::string text;
    if (!TryFromQString(typed, text)) {
      ++changing_;
      // Typed text with a character outside CP1251 is taken out again. changing_ keeps that
      // removal from being checked in turn, and RefuseText then handles the text.
      c.removeSelectedText();
      --changing_;
      RefuseText(typed);
    }
  }
  Changed();
}

bool TRichEdit::ReadOnly() const { return edit_->isReadOnly(); }

void TRichEdit::SetReadOnly(bool value) { edit_->setReadOnly(value); }

void TRichEdit::SetWordWrap(bool value) {
  // Stored as pending; ApplyWordWrap applies it once and clears it.
  wordWrap_ = value;
  // Laying out even an empty document loads its font: an edit out of sight
  // and empty takes the mode with its first text or when it is shown.
  if (edit_->isVisible() || !edit_->document()->isEmpty()) ApplyWordWrap();
}

void TRichEdit::ApplyWordWrap() {
  // With nothing pending, the mode in force stays, so the frequent calls made by inserts cost
  // nothing.
  if (!wordWrap_) return;
  const bool wrap = *wordWrap_;
  wordWrap_.reset();
  edit_->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TRichEdit::SetColor(TColor color) {
  // Only the Base palette role, the background of the text area, changes.
  color_ = color;
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, ToQColor(color));
  edit_->setPalette(palette);
}

void TRichEdit::ScrollToEnd() {
  QScrollBar* bar = edit_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void TRichEdit::Load(const std::string& fileName) {
  const std::string bytes = ReadFileBytes(fileName);
  TRtfDocument doc;
  // plainText_ forces a line-by-line read even of RTF bytes.
  if (!plainText_ && LooksLikeRtf(bytes)) {
    doc = ReadRtf(bytes);
  } else {
    TStringList lines;
    lines.SetText(bytes);
    for (const std::string& line : lines.Lines()) doc.AddParagraph(line, defaultAttributes_);
  }
  ApplyWordWrap();
  ++changing_;
  edit_->document()->clear();
  pending_.reset();
  QTextCursor c(edit_->document());
  c.beginEditBlock();
  for (const TRtfParagraph& p : doc.Paragraphs) {
    c.setBlockCharFormat(ToQt(p.Format));
    for (const TRtfRun& run : p.Runs) c.insertText(ToQString(run.Text), ToQt(run.Format));
    // Each paragraph ends in a block break formatted like its last run, or like the paragraph when
    // it has no runs.
    c.insertBlock(QTextBlockFormat(), ToQt(p.Runs.empty() ? p.Format : p.Runs.back().Format));
  }
  c.endEditBlock();
  --changing_;
  Changed();
}

void TRichEdit::Save(const std::string& fileName) const {
  if (plainText_) {
    // Plain text is saved as the lines' string list, without formats.
    lines_.ToStringList().SaveToFile(fileName);
    return;
  }
  TRtfDocument doc;
  const QTextDocument* qdoc = edit_->document();
  for (int i = 0, n = LineCount(); i < n; ++i) {
    TRtfParagraph p;
    p.Format = ParagraphFormat(i);
    const QTextBlock block = qdoc->findBlockByNumber(i);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const TCharFormat f = FromQt(fragment.charFormat(), defaultAttributes_);
      const std::string text = FromQString(fragment.text());
      // Adjacent fragments with equal formats join into one run.
      if (!p.Runs.empty() && p.Runs.back().Format == f)
        p.Runs.back().Text += text;
      else
        p.Runs.push_back(TRtfRun{text, f});
    }
    doc.Paragraphs.push_back(std::move(p));
  }
  WriteFileAtomic(fileName, WriteRtf(doc));
}
