/*
 * Implements the dialog service on Qt and converts between the framework's conventions and Qt's:
 * CR LF texts, MB_ flag words, '|'-separated filters, Windows paths and CP1251 strings. The
 * dialogs are parented to the active window and run modally through exec or a static Qt call. The
 * file, folder, font and input dialogs loop. When a chosen value cannot be held in CP1251, Refuse
 * shows an error box and the same dialog runs again until the user cancels or picks a value that
 * converts. The filter helpers turn the framework filter into Qt name filters on the way in and
 * recover the entry's place on the way out.
 */
#include "platform/vcl/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/os/Paths.h"
#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/text/SplitAt.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/qt/FileDialogColumns.h"
#include "platform/vcl/qt/QtCaption.h"
#include "platform/vcl/qt/QtColor.h"
#include "platform/vcl/qt/QtText.h"

namespace {

// There may be no active window; the dialogs then open with no parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// Box texts use CR LF; a label breaks at LF.
QString BoxText(const std::string& text) {
  QString s = ToQString(text);
  // CR LF is replaced first; replacing lone CRs first would turn each CR LF into two line breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

// A button's label and the id MessageBox returns when that button is clicked.
struct TBoxButton {
  int Id;
  const char* Text;  // UTF-8
};

std::vector<TBoxButton> ButtonsOf(int flags) {
  static const TBoxButton kOk{IDOK, "ОК"}, kCancel{IDCANCEL, "Отмена"}, kAbort{IDABORT, "Прервать"},
      kRetry{IDRETRY, "Повторить"}, kIgnore{IDIGNORE, "Пропустить"}, kYes{IDYES, "Да"},
      kNo{IDNO, "Нет"};
  // The low four bits choose the button set; any value not listed gives OK alone.
  switch (flags & 0xF) {
    case MB_OKCANCEL: return {kOk, kCancel};
    case MB_ABORTRETRYIGNORE: return {kAbort, kRetry, kIgnore};
    case MB_YESNOCANCEL: return {kYes, kNo, kCancel};
    case MB_YESNO: return {kYes, kNo};
    case MB_RETRYCANCEL: return {kRetry, kCancel};
    default: return {kOk};
  }
}

QMessageBox::Icon IconOf(int flags) {
  // Bits 4 to 7 choose the icon; any other value shows none.
  switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Only spaces are trimmed, and an all-space or empty string gives an empty one: "  *.txt " gives
// "*.txt".
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The masks of entry index (from 1) of the framework's filter.
std::vector<std::string> FilterMasks(const std::string& filter, int index) {
  const std::vector<std::string> parts = SplitAt(filter, '|');
  // Parts alternate description and masks, so entry n's masks are part 2n - 1. With
  // "Text|*.txt;*.log|All|*.*", entry 1 gives *.txt and *.log, and entry 2 gives *.*.
  const std::size_t at = 2 * static_cast<std::size_t>(index - 1) + 1;
  // An empty filter, or an entry past the last one, takes every file.
  if (filter.empty() || at >= parts.size()) return {"*"};
  std::vector<std::string> masks;
  for (const std::string& piece : SplitAt(parts[at], ';')) {
    const std::string mask = Trimmed(piece);
    if (!mask.empty()) masks.push_back(mask);
  }
  return masks;
}

// A proposed name is of the kind the dialog shows (the map's name is no
// name for a configuration); one without an extension takes the kind's.
bool ProposedNameFits(const QString& name, const std::vector<std::string>& masks) {
  // A name with no dot passes whatever the masks say.
  if (!name.contains(QLatin1Char('.'))) return true;
  // The masks are CP1251 and are converted to UTF-8 for matching; "*.*" becomes "*" so that it
  // matches any name.
  for (const std::string& mask : masks)
    if (QDir::match(QString::fromStdString(Cp1251ToUtf8(mask == "*.*" ? "*" : mask)), name))
      return true;
  // With "*.cfg" in force, "plan.map" is not proposed; if every mask was blank, no dotted name
  // fits.
  return false;
}

// The entry in force, from 1, by its place in the type list: the text the
// dialog hands back is the one it shows, without the masks it hides, and
// matches none of the filters it was given.
int ChosenFilterIndex(const QFileDialog& dialog, const QStringList& filters) {
  // Qt's own dialog has a type combo by this object name, and its current row is the entry's
  // place. If the combo is absent or its row is out of range, the shown filter text is looked up
  // instead, and 1 is the last resort.
  if (const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    const int at = types->currentIndex();
    if (at >= 0 && at < filters.size()) return at + 1;
  }
  const auto at = filters.indexOf(dialog.selectedNameFilter());
  return at >= 0 ? static_cast<int>(at) + 1 : 1;
}

std::string FolderWithoutBackslash(std::string folder) {
  // Only names longer than three characters lose a trailing backslash. A drive root such as "C:\"
  // keeps it, while "C:\Maps\" becomes "C:\Maps".
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

// The sixteen colours the platform's font dialog offers.
struct TNamedColor {
  TColor Color;
  const char* Name;  // UTF-8
};
constexpr TNamedColor kFontColors[] = {
    {RgbColor(0, 0, 0), "Черный"},
    {RgbColor(128, 0, 0), "Бордовый"},
    {RgbColor(0, 128, 0), "Зеленый"},
    {RgbColor(128, 128, 0), "Оливковый"},
    {RgbColor(0, 0, 128), "Темно-синий"},
    {RgbColor(128, 0, 128), "Фиолетовый"},
    {RgbColor(0, 128, 128), "Сине-зеленый"},
    {RgbColor(128, 128, 128), "Серый"},
    {RgbColor(192, 192, 192), "Серебряный"},
    {RgbColor(255, 0, 0), "Красный"},
    {RgbColor(0, 255, 0), "Лайм"},
    {RgbColor(255, 255, 0), "Желтый"},
    {RgbColor(0, 0, 255), "Синий"},
    {RgbColor(255, 0, 255), "Фуксия"},
    {RgbColor(0, 255, 255), "Морская волна"},
    {RgbColor(255, 255, 255), "Белый"},
};

// A 24 by 12 swatch of the colour, used as the icon of a colour list entry.
QIcon Swatch(TColor color) {
  QPixmap pixmap(24, 12);
  pixmap.fill(ToQColor(color));
  return QIcon(pixmap);
}

// Qt's font dialog has no colour; the platform's has one, and the message
// window takes its colours from it.
class TFontColorDialog : public QDialog {
 public:
  // Embeds a non-native QFontDialog as a plain child widget without its own buttons. A colour list
  // and one OK/Cancel pair sit under it.
  TFontColorDialog(const QFont& font, TColor color, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Шрифт"));
    fonts_ = new QFontDialog(font, this);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    colors_ = new QComboBox(this);
    bool known = false;
    for (const TNamedColor& c : kFontColors) {
      // Each entry carries its TColor as item data, which ChosenColor reads back.
      colors_->addItem(Swatch(c.Color), QString::fromUtf8(c.Name), QVariant::fromValue(c.Color));
      if (c.Color == color) {
        colors_->setCurrentIndex(colors_->count() - 1);
        known = true;
      }
    }
    // A colour that is not among the sixteen gets an extra entry of its own, selected, so the
    // current colour stays chosen.
    if (!known) {
      colors_->addItem(Swatch(color), QString::fromUtf8("Другой"), QVariant::fromValue(color));
      colors_->setCurrentIndex(colors_->count() - 1);
    }
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(QString::fromUtf8("Цвет:"), this));
    colorRow->addWidget(colors_, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QString::fromUtf8("ОК"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromUtf8("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
  }
  QFont ChosenFont() const { return fonts_->currentFont(); }
  TColor ChosenColor() const { return colors_->currentData().value<TColor>(); }

 private:
  QFontDialog* fonts_;
  QComboBox* colors_;
};

}  // namespace

// An empty filter string gives no entries, and FileDialog then sets no name filters.
std::vector<std::string> QtNameFilters(const std::string& filter) {
  const std::vector<std::string> parts = SplitAt(filter, '|');
  std::vector<std::string> out;
  if (filter.empty()) return out;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    // A trailing description with no mask part takes every file.
    const std::string mask = i + 1 < parts.size() ? parts[i + 1] : std::string("*");
    std::string patterns;
    for (const std::string& piece : SplitAt(mask, ';')) {
      std::string pattern = Trimmed(piece);
      if (pattern == "*.*") pattern = "*";
      // Patterns are joined by single spaces, as Qt name filters expect: "Text|*.txt; *.log" gives
      // "Text (*.txt *.log)".
      if (!pattern.empty()) patterns += (patterns.empty() ? "" : " ") + pattern;
    }
    // A blank mask part becomes "*".
    if (patterns.empty()) patterns = "*";
    // Descriptions and patterns are converted from CP1251 to UTF-8 only here, after splitting.
    out.push_back(Cp1251ToUtf8(parts[i]) + " (" + Cp1251ToUtf8(patterns) + ")");
  }
  return out;
}

// Errors appear in an OK box with the error icon, under the application's title.
void TQtDialogs::Refuse(const std::string& text) {
  MessageBox(text, Application->Title(), MB_OK | MB_ICONERROR);
}

int TQtDialogs::MessageBox(const std::string& text, const std::string& caption, int flags) {
  QMessageBox box(IconOf(flags), ToQString(caption), BoxText(text), QMessageBox::NoButton,
                  DialogParent());
  // Plain text keeps Qt from reading a message as rich text.
  box.setTextFormat(Qt::PlainText);
  const std::vector<TBoxButton> buttons = ButtonsOf(flags);
  std::vector<std::pair<QAbstractButton*, int>> ids;
  // Both ids come from the flags. The first picks the default button; the second is the answer for
  // a box closed without a click.
  const int defaultId = DefaultButtonOf(flags);
  const int closedId = ClosedBoxButton(flags);
  for (const TBoxButton& b : buttons) {
    // The roles are all the same so that Qt picks no escape button itself.
    QPushButton* button = box.addButton(QString::fromUtf8(b.Text), QMessageBox::ActionRole);
    ids.emplace_back(button, b.Id);
    if (b.Id == defaultId) box.setDefaultButton(button);
    // Esc and the close button answer as a box closed without a click; an
    // Abort/Retry/Ignore box cannot be closed so, as on the platform.
    if (b.Id == closedId && (flags & 0xF) != MB_ABORTRETRYIGNORE) box.setEscapeButton(button);
  }
  // A short text makes a narrow box; the window manager would cut its
  // caption. A spacer across the box's grid keeps the width the title needs.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  // exec blocks until the box closes; the clicked button is then matched back to its id.
  box.exec();
  for (const auto& [button, id] : ids)
    if (box.clickedButton() == button) return id;
  // Ended without any button (the program is ending): never a Yes.
  return closedId;
}

bool TQtDialogs::FileDialog(bool save, const TFileDialogOptions& options,
                            TFileDialogResult& result) {
  QFileDialog dialog(DialogParent(), ToQString(options.Title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts any name, and opening several files requires existing ones. A single open
  // requires an existing file only when FileMustExist is set.
  if (save)
    dialog.setFileMode(QFileDialog::AnyFile);
  else if (options.AllowMultiSelect)
    dialog.setFileMode(QFileDialog::ExistingFiles);
  else
    dialog.setFileMode(options.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt asks before overwriting only when saving with OverwritePrompt set.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && options.OverwritePrompt));
  // The descriptions already name their masks.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);

  QStringList filters;
  for (const std::string& f : QtNameFilters(options.Filter)) filters << QString::fromStdString(f);
  int index = 1;
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // A FilterIndex outside 1 to the number of entries falls back to 1.
    if (options.FilterIndex >= 1 && options.FilterIndex <= filters.size())
      index = options.FilterIndex;
    dialog.selectNameFilter(filters[index - 1]);
  }
  // InitialDir is turned into the native path form Qt expects.
  if (!options.InitialDir.empty())
    dialog.setDirectory(QString::fromStdString(ToNativePath(options.InitialDir)));
  if (!options.FileName.empty()) {
    const QString proposed = QString::fromStdString(ToNativePath(options.FileName));
    const QFileInfo info(proposed);
    // A proposed name that includes a folder opens that folder, overriding InitialDir.
    if (options.FileName.find('\\') != std::string::npos) dialog.setDirectory(info.absolutePath());
    // Only the file-name part is proposed, and only when it fits the masks of the entry in force.
    if (ProposedNameFits(info.fileName(), FilterMasks(options.Filter, index)))
      dialog.selectFile(info.fileName());
  }
  FitFileDialogColumns(dialog);

  for (;;) {
    // Cancelling returns false and leaves result untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    std::vector<std::string> files;
    try {
      for (const QString& f : dialog.selectedFiles())
        files.push_back(ToWindowsPath(f.toStdString()));
    } catch (const ECodePageError&) {
      // A path outside CP1251 throws ECodePageError during conversion. The error box is shown and
      // the same dialog object runs again.
      Refuse("Имя файла содержит символы вне кодовой страницы 1251"_cp);
      continue;
    }
    if (files.empty()) return false;
    result.Files = std::move(files);
    // The entry in force is found by its place in the list, not by its text.
    result.FilterIndex = ChosenFilterIndex(dialog, filters);
    return true;
  }
}

bool TQtDialogs::OpenDialog(const TFileDialogOptions& options, TFileDialogResult& result) {
  return FileDialog(false, options, result);
}

bool TQtDialogs::SaveDialog(const TFileDialogOptions& options, TFileDialogResult& result) {
  return FileDialog(true, options, result);
}

bool TQtDialogs::BrowseForFolder(const std::string& prompt, std::string& folder) {
  // The folder dialog starts in the home folder and lists folders only.
  QFileDialog dialog(DialogParent(), ToQString(prompt), QDir::homePath());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  FitFileDialogColumns(dialog);
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return false;
    const QString chosen = dialog.selectedFiles().value(0);
    // An accepted dialog with nothing selected counts as cancelled.
    if (chosen.isEmpty()) return false;
    try {
      folder = FolderWithoutBackslash(ToWindowsPath(chosen.toStdString()));
      return true;
    } catch (const ECodePageError&) {
      Refuse("Имя папки содержит символы вне кодовой страницы 1251"_cp);
    }
  }
}

bool TQtDialogs::FontDialog(TCharFormat& font) {
  QFont initial(ToQString(font.FontName));
  if (font.Size > 0) initial.setPointSize(font.Size);
  initial.setBold(font.Bold);
  initial.setItalic(font.Italic);
  initial.setUnderline(font.Underline);
  initial.setStrikeOut(font.StrikeOut);
  // Only the low 24 bits of the colour are offered.
  TFontColorDialog dialog(initial, font.Color & 0xFFFFFF, DialogParent());
  // The dialog shows the family the desktop put in place of a face it lacks;
  // a face the user left alone stays the face that was offered.
  const QString offeredFamily = dialog.ChosenFont().family();
  for (;;) {
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont chosen = dialog.ChosenFont();
    TCharFormat f = font;
    // An unchanged family keeps FontName, and further down Pitch, as they were, even when the
    // desktop showed a substitute face.
    const bool sameFace = chosen.family() == offeredFamily;
    // A new family that CP1251 cannot hold is refused, and the dialog reopens.
    if (!sameFace && !TryFromQString(chosen.family(), f.FontName)) {
      Refuse("Имя шрифта содержит символы вне кодовой страницы 1251"_cp);
      continue;
    }
    // A pixel-sized font is converted at 96 pixels per inch, rounded to nearest: 16 px gives (16 *
    // 72 + 48) / 96 = 12 pt.
    f.Size = chosen.pointSize() > 0 ? chosen.pointSize() : (chosen.pixelSize() * 72 + 48) / 96;
    f.Bold = chosen.bold();
    f.Italic = chosen.italic();
    f.Underline = chosen.underline();
    f.StrikeOut = chosen.strikeOut();
    f.Color = dialog.ChosenColor();
    // A new face's pitch is taken from what Qt's matched font reports.
    if (!sameFace) f.Pitch = QFontInfo(chosen).fixedPitch() ? FIXED_PITCH : VARIABLE_PITCH;
    // font changes only on success. f starts as a copy, so fields the dialog does not show, such
    // as Charset, carry over.
    font = f;
    return true;
  }
}

bool TQtDialogs::ColorDialog(TColor& color) {
  // An invalid colour means the dialog was cancelled.
  const QColor chosen = QColorDialog::getColor(ToQColor(color), DialogParent());
  if (!chosen.isValid()) return false;
  // Alpha is dropped; only red, green and blue are kept.
  color = RgbColor(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

bool TQtDialogs::InputQuery(const std::string& caption, const std::string& prompt,
                            std::string& value) {
  // The text is kept between rounds, so a refused entry comes back for correction.
  QString text = ToQString(value);
  for (;;) {
    bool ok = false;
    text = QInputDialog::getText(DialogParent(), ToQString(caption), BoxText(prompt),
                                 QLineEdit::Normal, text, &ok);
    // Cancelling returns false and leaves value as it was.
    if (!ok) return false;
    std::string typed;
    if (TryFromQString(text, typed)) {
      value = typed;
      return true;
    }
    Refuse("Текст содержит символы вне кодовой страницы 1251"_cp);
  }
}
