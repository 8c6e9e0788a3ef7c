#include "platform/vcl/ListBox.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/text/Exception.h"
#include "platform/vcl/ListMirror.h"
#include "platform/vcl/qt/QtText.h"

namespace {

// Tells the list box when a change of the current row comes from the keys.
class TListWidget : public QListWidget {
 public:
  explicit TListWidget(bool* keying) : keying_(keying) {}
  std::function<void()> Released;
  bool FitItems = false;

  // With FitItems the list asks for the room that shows every item whole.
  QSize minimumSizeHint() const override {
    const QSize base = QListWidget::minimumSizeHint();
    if (!FitItems || count() == 0) return base;
    const int frame = 2 * frameWidth();
    return base.expandedTo(
        QSize(sizeHintForColumn(0) + frame, sizeHintForRow(0) * count() + frame));
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    *keying_ = true;
    QListWidget::keyPressEvent(e);
    *keying_ = false;
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QListWidget::mouseReleaseEvent(e);
    if (Released) Released();
  }

 private:
  bool* keying_;
};

// Measures an item at the width of the list, so that a wrapped text gets
// the lines it needs: the view alone asks for its size at no width.
class TWrappingDelegate : public QStyledItemDelegate {
 public:
  explicit TWrappingDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem atWidth(option);
    atWidth.rect = QRect(0, 0, list_->viewport()->width(), 1);
    return QStyledItemDelegate::sizeHint(atWidth, index);
  }

 private:
  QListWidget* list_;
};

}  // namespace

TListBox::TListBox(TWinControl* parent, const std::string& name) : TListBox(parent, name, false) {}

TListBox::TListBox(TWinControl* parent, const std::string& name, bool)
    : TControl(FormOf(parent), parent, name), list_(new TListWidget(&keying_)) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  static_cast<TListWidget*>(list_)->Released = [this] { MouseReleased(); };
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetWidget(list_);
  items_.OnChange = [this] { ItemsChanged(); };
  // The user chooses by a click (also on the item already chosen) or by
  // moving with the keys; either runs OnClick once.
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
    if (codeSelects_) return;
    itemIndex_ = row;
    if (keying_ && row >= 0) Fire(OnClick);
  });
  QObject::connect(list_, &QListWidget::itemClicked, list_, [this](QListWidgetItem* item) {
    itemIndex_ = list_->row(item);
    Fire(OnClick);
  });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, list_,
                   [this](QListWidgetItem*) { Fire(OnDblClick); });
}

TListBox::~TListBox() { items_.OnChange = nullptr; }

namespace {

// Qt's list widget moves every row behind the stretch for each row it
// removes, and for each row it inserts in front of others: past this many
// rows, the list is shown anew whole, which takes time in its length alone.
constexpr int kLongStretch = 32;

bool ShownAnew(const TLineChange& change) {
  if (change.OldCount > 0 && change.Removed() == change.OldCount) return true;
  return change.Removed() > kLongStretch || (change.Inserted() > kLongStretch && change.Suffix > 0);
}

}  // namespace

void TListBox::ItemsChanged() {
  const TLineChange change = LastLineChange(items_);
  const bool whole = !change.InPlace() && ShownAnew(change);
  codeSelects_ = true;
  {
    // Only the changed stretch is shown anew; the list widget moves the
    // selections of the other items with them.
    const QSignalBlocker block(list_);
    const int at = change.Prefix;
    if (change.InPlace()) {
      list_->item(at)->setText(ToQString(items_[at]));
    } else if (whole) {
      // The selections of the items kept go with them to their new rows.
      std::vector<int> selected;
      if (multiSelect_) {
        for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
          const int row = change.MapIndex(index.row());
          if (row >= 0) selected.push_back(row);
        }
      }
      const int count = items_.Count();
      if (count < list_->count() / 2) {
        list_->clear();
        ShowItems(0, count);
      } else {
        // The rows there are take the new texts: a long list made anew
        // item by item at every change scatters its memory.
        for (int i = 0; i < std::min(count, list_->count()); ++i)
          list_->item(i)->setText(ToQString(items_[i]));
        while (list_->count() > count) {
          const int tail = std::min(list_->count() - count, kLongStretch);
          list_->model()->removeRows(list_->count() - tail, tail);
        }
        if (count > list_->count()) ShowItems(list_->count(), count - list_->count());
        list_->clearSelection();
      }
      for (const int row : selected) list_->item(row)->setSelected(true);
    } else {
      if (change.Removed() > 0) list_->model()->removeRows(at, change.Removed());
      if (change.Inserted() > 0) ShowItems(at, change.Inserted());
    }
  }
  codeSelects_ = false;
  ItemsRebuilt(change, whole);
  const int index = change.MapIndex(itemIndex_);
  if (multiSelect_)
    MoveCurrent(index);
  else
    Select(index);
}

void TListBox::ShowItems(int at, int count) {
  QStringList texts;
  texts.reserve(count);
  for (int i = at; i < at + count; ++i) texts.append(ToQString(items_[i]));
  list_->insertItems(at, texts);
}

void TListBox::SetMultiSelect(bool value) {
  multiSelect_ = value;
  list_->setSelectionMode(value ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return list_->item(index)->isSelected();
}

void TListBox::SetSelected(int index, bool value) {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  const QSignalBlocker block(list_);
  list_->item(index)->setSelected(value);
}

void TListBox::MouseReleased() { Fire(OnMouseUp); }

void TListBox::ItemsRebuilt(const TLineChange&, bool) {}

void TListBox::Select(int index) {
  itemIndex_ = index;
  codeSelects_ = true;
  list_->setCurrentRow(index);
  if (index < 0) list_->clearSelection();
  codeSelects_ = false;
}

// The item with the focus moves; which items are selected stays as it is.
void TListBox::MoveCurrent(int index) {
  itemIndex_ = index;
  codeSelects_ = true;
  const QSignalBlocker block(list_);
  list_->selectionModel()->setCurrentIndex(
      index >= 0 ? list_->model()->index(index, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
  codeSelects_ = false;
}

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  Select(index);
}

void TListBox::SetFitItems(bool value) {
  static_cast<TListWidget*>(list_)->FitItems = value;
  list_->updateGeometry();
}

void TListBox::SetWrapItems(bool value) {
  wrapItems_ = value;
  list_->setWordWrap(value);
  list_->setTextElideMode(value ? Qt::ElideNone : Qt::ElideRight);
  // Laid out anew at every change of width, the lines with it.
  list_->setResizeMode(value ? QListView::Adjust : QListView::Fixed);
  if (value) list_->setItemDelegate(new TWrappingDelegate(list_));
  SetHorizontalExtent(horizontalExtent_);
}

void TListBox::SetHorizontalExtent(int pixels) {
  horizontalExtent_ = pixels;
  if (wrapItems_) {
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return;
  }
  list_->setHorizontalScrollBarPolicy(pixels > list_->viewport()->width() ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAsNeeded);
}

TCheckListBox::TCheckListBox(TWinControl* parent, const std::string& name)
    : TListBox(parent, name, true) {
  QObject::connect(list_, &QListWidget::itemChanged, list_, [this](QListWidgetItem* item) {
    if (!applying_) UserToggled(list_->row(item));
  });
}

void TCheckListBox::ItemsRebuilt(const TLineChange& change, bool Whole) {
  MapStates<char>(change, checked_, 0);
  MapStates<char>(change, enabled_, 1);
  // An item edited in place keeps its marks; new ones get theirs, and all
  // of them when the whole list was shown anew.
  if (change.InPlace()) return;
  const int from = Whole ? 0 : change.Prefix;
  const int to = Whole ? Count() : change.Prefix + change.Inserted();
  if (from == to) return;
  {
    // The rows are new to the view, which lays them out later from what
    // they hold: a notice for each of them would only cost time.
    const QSignalBlocker quiet(list_->model());
    for (int i = from; i < to; ++i) ApplyState(i);
  }
  list_->viewport()->update();
}

void TCheckListBox::SetStates(const std::vector<bool>& Checked, const std::vector<bool>& Enabled) {
  if (static_cast<int>(Checked.size()) != Count() || static_cast<int>(Enabled.size()) != Count())
    throw EListError::IndexOutOfBounds(static_cast<int>(std::max(Checked.size(), Enabled.size())));
  bool changed = false;
  {
    // One repaint for all of them, not a notice for every item.
    const QSignalBlocker quiet(list_->model());
    for (std::size_t i = 0; i < Checked.size(); ++i) {
      if (static_cast<bool>(checked_[i]) == Checked[i] &&
          static_cast<bool>(enabled_[i]) == Enabled[i])
        continue;
      checked_[i] = Checked[i];
      enabled_[i] = Enabled[i];
      ApplyState(static_cast<int>(i));
      changed = true;
    }
  }
  if (changed) list_->viewport()->update();
}

void TCheckListBox::ApplyState(int index) {
  applying_ = true;
  QListWidgetItem* item = list_->item(index);
  Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
  if (enabled_[static_cast<std::size_t>(index)]) flags |= Qt::ItemIsEnabled;
  item->setFlags(flags);
  item->setCheckState(checked_[static_cast<std::size_t>(index)] ? Qt::Checked : Qt::Unchecked);
  applying_ = false;
}

bool TCheckListBox::Checked(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return checked_[static_cast<std::size_t>(index)];
}

void TCheckListBox::SetChecked(int index, bool value) {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  checked_[static_cast<std::size_t>(index)] = value;
  ApplyState(index);
}

bool TCheckListBox::ItemEnabled(int index) const {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  return enabled_[static_cast<std::size_t>(index)];
}

void TCheckListBox::SetItemEnabled(int index, bool value) {
  if (index < 0 || index >= Count()) throw EListError::IndexOutOfBounds(index);
  enabled_[static_cast<std::size_t>(index)] = value;
  ApplyState(index);
}

void TCheckListBox::UserToggled(int index) {
  if (index < 0 || index >= Count()) return;
  const bool on = list_->item(index)->checkState() == Qt::Checked;
  if (on == static_cast<bool>(checked_[static_cast<std::size_t>(index)])) return;
  checked_[static_cast<std::size_t>(index)] = on;
  // A click on a check mark chooses its item, as on the platform: Qt's
  // view leaves the current item where it was, and OnClickCheck reads
  // ItemIndex to learn which item it was.
  if (index != ItemIndex()) SetItemIndex(index);
  Fire(OnClickCheck);
}
