#include "platform/vcl/ListBox.h"

#include <functional>

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "platform/text/Exception.h"
#include "platform/vcl/ListMirror.h"
#include "platform/vcl/qt/QtText.h"

namespace {

// Tells the list box when a change of the current row comes from the keys.
class TListWidget : public QListWidget {
 public:
  explicit TListWidget(bool* keying) : keying_(keying) {}
  std::function<void()> Released;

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

void TListBox::ItemsChanged() {
  const TLineChange change = CompareLines(shown_, items_.Lines());
  std::vector<char> selected;
  if (multiSelect_) {
    for (int i = 0; i < list_->count(); ++i) selected.push_back(list_->item(i)->isSelected() ? 1 : 0);
  }
  shown_ = items_.Lines();
  codeSelects_ = true;
  {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const std::string& item : shown_) list_->addItem(ToQString(item));
  }
  codeSelects_ = false;
  ItemsRebuilt(change);
  Select(change.MapIndex(itemIndex_));
  if (multiSelect_) {
    const std::vector<char> mapped = MapStates<char>(change, selected, 0);
    const QSignalBlocker block(list_);
    for (int i = 0; i < list_->count(); ++i) list_->item(i)->setSelected(mapped[static_cast<std::size_t>(i)] != 0);
  }
}

void TListBox::SetMultiSelect(bool value) {
  multiSelect_ = value;
  list_->setSelectionMode(value ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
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

void TListBox::ItemsRebuilt(const TLineChange&) {}

void TListBox::Select(int index) {
  itemIndex_ = index;
  codeSelects_ = true;
  list_->setCurrentRow(index);
  if (index < 0) list_->clearSelection();
  codeSelects_ = false;
}

void TListBox::SetItemIndex(int index) {
  if (index < 0 || index >= items_.Count()) index = -1;
  Select(index);
}

void TListBox::SetHorizontalExtent(int pixels) {
  horizontalExtent_ = pixels;
  list_->setHorizontalScrollBarPolicy(pixels > list_->viewport()->width() ? Qt::ScrollBarAlwaysOn
                                                                          : Qt::ScrollBarAsNeeded);
}

TCheckListBox::TCheckListBox(TWinControl* parent, const std::string& name) : TListBox(parent, name, true) {
  QObject::connect(list_, &QListWidget::itemChanged, list_, [this](QListWidgetItem* item) {
    if (!applying_) UserToggled(list_->row(item));
  });
}

void TCheckListBox::ItemsRebuilt(const TLineChange& change) {
  checked_ = MapStates<char>(change, checked_, 0);
  enabled_ = MapStates<char>(change, enabled_, 1);
  ApplyStates();
}

void TCheckListBox::ApplyStates() {
  for (int i = 0; i < list_->count(); ++i) ApplyState(i);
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
  Fire(OnClickCheck);
}
