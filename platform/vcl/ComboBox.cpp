#include "platform/vcl/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "platform/text/AnsiCase.h"
#include "platform/vcl/ListMirror.h"
#include "platform/vcl/qt/QtEditLimit.h"
#include "platform/vcl/qt/QtEventWatch.h"
#include "platform/vcl/qt/QtText.h"

namespace {

// The edit field takes the typed keys itself, so they pass the control's
// key rule here.
class TComboKeyWatch : public QObject {
 public:
  TComboKeyWatch(QObject* parent, std::function<bool(char&)> typed)
      : QObject(parent), typed_(std::move(typed)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    std::string text;
    if (key->text().isEmpty() || !TryFromQString(key->text(), text) || text.size() != 1)
      return false;
    char c = text[0];
    return typed_(c);
  }

 private:
  std::function<bool(char&)> typed_;
};

// Tells before its list first opens, so the list is made only when needed:
// a window of many combos would otherwise make every list at its start.
class TQtComboBox : public QComboBox {
 public:
  std::function<void()> BeforePopup;
  void showPopup() override {
    if (BeforePopup) {
      const auto once = std::move(BeforePopup);
      BeforePopup = nullptr;
      once();
    }
    QComboBox::showPopup();
  }
};

bool SortsBefore(const std::string& a, const std::string& b) {
  return AnsiUpperCase(a) < AnsiUpperCase(b);
}

// Where a stable sort puts the line at index among lines sorted but for it.
int SortedPlace(const TStringList& items, int index) {
  const std::string key = AnsiUpperCase(items[index]);
  auto other = [&](int i) { return AnsiUpperCase(items[i < index ? i : i + 1]); };
  const int others = items.Count() - 1;
  // The first other line not before the line, then the first after it.
  int first = 0, last = others;
  while (first < last) {
    const int mid = (first + last) / 2;
    if (other(mid) < key)
      first = mid + 1;
    else
      last = mid;
  }
  int end = first;
  last = others;
  while (end < last) {
    const int mid = (end + last) / 2;
    if (key < other(mid))
      last = mid;
    else
      end = mid + 1;
  }
  // Among equal lines it keeps its place.
  return std::clamp(index, first, end);
}

}  // namespace

TComboBox::TComboBox(TWinControl* parent, const std::string& name, TComboBoxStyle style)
    : TControl(FormOf(parent), parent, name), combo_(new TQtComboBox), style_(style) {
  combo_->setInsertPolicy(QComboBox::NoInsert);
  SetWidget(combo_);
  items_.OnChange = [this] { ItemsChanged(); };
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) { UserChose(index); });
  // The list's window hides however it closes (a choice, Escape, a click
  // elsewhere); hidePopup alone misses the last two.
  listWatch_ = new TEventWatch(combo_, QEvent::Hide, [this] { ListClosed(); });
  static_cast<TQtComboBox*>(combo_)->BeforePopup = [this] {
    combo_->view()->window()->installEventFilter(listWatch_);
  };
  SetStyle(style);
}

TComboBox::~TComboBox() {
  items_.OnChange = nullptr;
  // The list may still hide while the widget goes; this object is gone then.
  delete listWatch_;
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  const std::string text = Text();
  style_ = style;
  const QSignalBlocker block(combo_);
  if (Editable() && !combo_->isEditable()) {
    // setEditable would make the list at once; given its edit field, the
    // combo makes the list at its first opening, as for the others.
    auto* edit = new QLineEdit(combo_);
    edit->setPalette(combo_->palette());
    combo_->setLineEdit(edit);
  } else {
    combo_->setEditable(Editable());
  }
  if (QLineEdit* edit = combo_->lineEdit(); edit && edit != watchedEdit_) {
    // Each edit field the combo makes is watched once.
    watchedEdit_ = edit;
    ApplyEditLimit(edit, maxLength_);
    QObject::connect(edit, &QLineEdit::textEdited, combo_, [this] { UserEdited(); });
    edit->installEventFilter(
        new TComboKeyWatch(edit, [this](char& key) { return HandleKeyPress(key); }));
  }
  Show(itemIndex_);
  if (Editable()) text_ = text;
  if (Editable() && combo_->lineEdit())
    ShowUnlimitedText(combo_->lineEdit(), ToQString(text_), maxLength_);
}

void TComboBox::Show(int index) {
  const QSignalBlocker block(combo_);
  combo_->setCurrentIndex(index);
  if (Editable() && combo_->lineEdit())
    ShowUnlimitedText(combo_->lineEdit(), ToQString(text_), maxLength_);
}

void TComboBox::SetSorted(bool value) {
  sorted_ = value;
  if (!value || std::is_sorted(items_.Lines().begin(), items_.Lines().end(), SortsBefore)) return;
  itemIndex_ = SortWhole(itemIndex_);
  {
    const QSignalBlocker block(combo_);
    combo_->clear();
    ShowItems(0, items_.Count());
  }
  Show(itemIndex_);
}

// The items sorted whole; the new index of the chosen item.
int TComboBox::SortWhole(int chosen) {
  std::vector<std::string> lines = items_.Lines();
  std::stable_sort(lines.begin(), lines.end(), SortsBefore);
  // The chosen item keeps its choice at its new place.
  const std::string text = chosen >= 0 ? items_[chosen] : std::string();
  TStringList ordered;
  for (const std::string& line : lines) ordered.Add(line);
  sorting_ = true;
  items_.Assign(ordered);
  sorting_ = false;
  if (chosen >= 0)
    chosen = static_cast<int>(std::find(lines.begin(), lines.end(), text) - lines.begin());
  return chosen;
}

void TComboBox::ItemsChanged() {
  if (sorting_) return;
  TLineChange change = LastLineChange(items_);
  int chosen = change.MapIndex(itemIndex_);
  bool whole = false;
  if (sorted_) {
    if (change.Removed() == 0 && change.Inserted() == 1) {
      // One new line goes to its place among the sorted ones.
      const int from = change.Prefix;
      const int to = SortedPlace(items_, from);
      if (to != from) {
        const std::string line = items_[from];
        sorting_ = true;
        items_.Delete(from);
        items_.Insert(to, line);
        sorting_ = false;
        change = InsertedLine(to, change.OldCount);
        chosen = change.MapIndex(itemIndex_);
      }
    } else if (!std::is_sorted(items_.Lines().begin(), items_.Lines().end(), SortsBefore)) {
      chosen = SortWhole(chosen);
      whole = true;
    }
  }
  {
    // Only the changed stretch is shown anew.
    const QSignalBlocker block(combo_);
    const int at = change.Prefix;
    if (whole) {
      combo_->clear();
      ShowItems(0, items_.Count());
    } else if (change.InPlace()) {
      combo_->setItemText(at, ToQString(items_[at]));
    } else {
      if (change.Removed() == change.OldCount && change.OldCount > 0)
        combo_->clear();
      else if (change.Removed() > 0)
        combo_->model()->removeRows(at, change.Removed());
      ShowItems(at, change.Inserted());
    }
  }
  itemIndex_ = chosen;
  Show(itemIndex_);
}

void TComboBox::ShowItems(int index, int count) {
  if (count <= 0) return;
  QStringList texts;
  texts.reserve(count);
  for (int i = index; i < index + count; ++i) texts.append(ToQString(items_[i]));
  combo_->insertItems(index, texts);
}

void TComboBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  itemIndex_ = index;
  if (Editable()) text_ = index >= 0 ? items_[index] : std::string();
  Show(index);
}

std::string TComboBox::Text() const {
  if (Editable()) return text_;
  return itemIndex_ >= 0 && itemIndex_ < items_.Count() ? items_[itemIndex_] : std::string();
}

void TComboBox::SetText(const std::string& text) {
  int found = -1;
  for (int i = 0; i < items_.Count() && found < 0; ++i) {
    if (Editable() ? items_[i] == text : AnsiSameText(items_[i], text)) found = i;
  }
  itemIndex_ = found;
  if (Editable()) text_ = text;
  Show(found);
}

void TComboBox::SetMaxLength(int value) {
  maxLength_ = value;
  if (QLineEdit* edit = combo_->lineEdit()) ApplyEditLimit(edit, value);
}

void TComboBox::SetDropDownCount(int count) { combo_->setMaxVisibleItems(count); }

void TComboBox::UserChose(int index) {
  if (index < 0 || index >= items_.Count()) return;
  itemIndex_ = index;
  if (Editable()) {
    text_ = items_[index];
    Show(index);
  }
  Fire(OnClick);
  if (OnSelect)
    Fire(OnSelect);
  else
    Fire(OnChange);
}

void TComboBox::UserEdited() {
  QLineEdit* edit = combo_->lineEdit();
  if (!edit) return;
  const QString shown = edit->text();
  std::string typed;
  if (!TryFromQString(shown, typed)) {
    Show(itemIndex_);
    RefuseText(shown);
    return;
  }
  ApplyEditLimit(edit, maxLength_);
  text_ = typed;
  // Typing leaves no item chosen unless the text is one of them.
  itemIndex_ = -1;
  for (int i = 0; i < items_.Count() && itemIndex_ < 0; ++i)
    if (items_[i] == typed) itemIndex_ = i;
  Fire(OnChange);
}

void TComboBox::ListClosed() { Fire(OnCloseUp); }
