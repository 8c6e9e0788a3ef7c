/*
 * Binds controls to Qt widgets. A control keeps its own flags and geometry and pushes them to the
 * widget that SetWidget hands over, while a TControlEventFilter on that widget turns double
 * clicks, keys, focus and context-menu requests into the control's events. Containers keep their
 * children in creation order and mirror that order in their client widget's layout. A new last
 * child is appended in place; otherwise the layout is rebuilt whole.
 */
#include "platform/vcl/Controls.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "platform/text/Exception.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/qt/QtColor.h"
#include "platform/vcl/qt/QtKeys.h"
#include "platform/vcl/qt/QtText.h"

// Double clicks, keys and the context menu of any control's widget.
class TControlEventFilter : public QObject {
 public:
  explicit TControlEventFilter(TControl* control) : QObject(nullptr), control_(control) {}

  // Returning true keeps the event from the widget; that happens only for a swallowed key or a
  // shown popup menu.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonDblClick:
        if (control_->OnDblClick) control_->Fire(control_->OnDblClick);
        return false;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key with no virtual-key code (0) skips OnKeyDown; HandleKeyDown takes vk by reference
        // and reports whether a handler set it to 0.
        int vk = VirtualKeyOf(key->key());
        int shift = ShiftStateOf(key->modifiers());
        if (vk != 0 && control_->HandleKeyDown(vk, shift)) return true;
        // Only text that converts to exactly one byte reaches OnKeyPress; empty text, failed
        // conversions and longer input go to the widget without it.
        if (control_->OnKeyPress && !key->text().isEmpty()) {
          std::string typed;
          if (TryFromQString(key->text(), typed) && typed.size() == 1) {
            char c = typed[0];
            if (control_->HandleKeyPress(c)) return true;
          }
        }
        return false;
      }
      case QEvent::FocusIn:
        if (control_->OnEnter) control_->Fire(control_->OnEnter);
        return false;
      case QEvent::FocusOut:
        if (control_->OnExit) control_->Fire(control_->OnExit);
        return false;
      case QEvent::ContextMenu:
        // No menu for a control that is disabled itself or under a disabled container; the menu is
        // told which control asked before it pops up at the click.
        if (control_->popupMenu_ && control_->EnabledOnScreen()) {
          control_->popupMenu_->SetPopupComponent(control_);
          control_->popupMenu_->Popup(static_cast<QContextMenuEvent*>(event)->globalPos().x(),
                                      static_cast<QContextMenuEvent*>(event)->globalPos().y());
          return true;
        }
        return false;
      default: return false;
    }
  }

 private:
  TControl* control_;
};

TControl::TControl(TComponent* owner, TWinControl* parent, const std::string& name)
    : TComponent(owner, name), parent_(parent) {
  if (parent_) parent_->controls_.push_back(this);
}

// The container's list is left first so it never holds a freed pointer. Signals are blocked and
// the widget's connections dropped before deletion, so no handler tied to the widget, such as
// SetWidget's that writes widget_, runs during teardown.
TControl::~TControl() {
  if (parent_) {
    auto& list = parent_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (widget_) {
    QWidget* w = widget_;
    widget_ = nullptr;
    w->blockSignals(true);
    QObject::disconnect(w, nullptr, nullptr, nullptr);
    delete w;
  }
}

// Climbs to the topmost container: a button on a panel on a form gets the form; a null parent
// gives a null owner.
TComponent* TControl::FormOf(TWinControl* parent) {
  if (!parent) return nullptr;
  TControl* c = parent;
  while (c->Parent()) c = c->Parent();
  return c;
}

// A null or unchanged parent is ignored; otherwise the control joins the end of the new
// container's list and its widget moves into that client area.
void TControl::SetParent(TWinControl* parent) {
  if (!parent || parent == parent_) return;
  TWinControl* old = parent_;
  if (old) {
    auto& list = old->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    old->RemoveChild(this);
  }
  parent_ = parent;
  parent_->controls_.push_back(this);
  if (widget_) {
    widget_->setParent(parent_->ClientWidget());
    parent_->PlaceChild(this);
    // Reparenting hides the widget; it follows its own flag again.
    ApplyVisible();
  }
  // The old container rebuilds only now, once the widget has left its client area, since
  // RebuildLayout lays out only widgets parented to the client.
  if (old) old->RebuildLayout();
}

void TControl::SetWidget(QWidget* widget) {
  widget_ = widget;
  // When Qt deletes the widget, for example along with its container's widget, widget_ is cleared
  // rather than left dangling.
  QObject::connect(widget, &QObject::destroyed, [this] { widget_ = nullptr; });
  auto* filter = new TControlEventFilter(this);
  filter->setParent(widget);
  widget->installEventFilter(filter);
  if (parent_) {
    if (QWidget* client = parent_->ClientWidget(); client && widget->parentWidget() != client)
      widget->setParent(client);
    parent_->PlaceChild(this);
    // A hidden control is hidden at once; a visible one under a parent widget not yet shown is
    // left to appear with it.
    if (!visible_ || (widget->parentWidget() && widget->parentWidget()->isVisible()))
      ApplyVisible();
  }
  widget->setEnabled(enabled_);
}

void TControl::SetEnabled(bool value) {
  enabled_ = value;
  if (widget_) widget_->setEnabled(value);
}

bool TControl::EnabledOnScreen() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

void TControl::SetVisible(bool value) {
  visible_ = value;
  ApplyVisible();
}

void TControl::ApplyVisible() {
  if (widget_) widget_->setVisible(visible_);
}

void TControl::SetFocus() {
  if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const { return widget_ && widget_->hasFocus(); }

void TControl::SetTabStop(bool value) {
  tabStop_ = value;
  if (!widget_) return;
  // Example: a StrongFocus widget set to false keeps ClickFocus and, set back to true, regains
  // StrongFocus; a NoFocus widget lacks ClickFocus and stays NoFocus.
  const int policy = widget_->focusPolicy();
  // Only the Tab part of the policy changes; a control that takes no focus
  // at all stays so.
  if (!value)
    widget_->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::TabFocus));
  else if (policy & Qt::ClickFocus)
    widget_->setFocusPolicy(Qt::FocusPolicy(policy | Qt::TabFocus));
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

void TControl::SetText(const std::string& text) {
  text_ = text;
  ApplyText();
}

void TControl::ApplyText() {}

void TControl::SetHint(const std::string& hint) {
  hint_ = hint;
  if (widget_) widget_->setToolTip(ToQString(hint));
}

int TControl::Width() const {
  if (width_ > 0) return width_;
  return widget_ ? widget_->width() : 0;
}

int TControl::Height() const {
  if (height_ > 0) return height_;
  return widget_ ? widget_->height() : 0;
}

// Values are stored even without a widget. A size of 0 fixes nothing, and Left and Top move the
// widget only in an lkNone container, as any layout places it itself.
void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (!widget_) return;
  if (width > 0) widget_->setFixedWidth(width);
  if (height > 0) widget_->setFixedHeight(height);
  if (parent_ && parent_->Layout() == TLayoutKind::lkNone) widget_->move(left, top);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->RebuildLayout();
}

void TControl::SetFontColor(TColor color) {
  fontColor_ = color;
  if (!widget_) return;
  QPalette pal = widget_->palette();
  const QColor c = ToQColor(color);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Active, role, c), pal.setColor(QPalette::Inactive, role, c);
  widget_->setPalette(pal);
}

void TControl::SetFontStyle(int styles) {
  fontStyle_ = styles;
  if (!widget_) return;
  QFont f = widget_->font();
  f.setBold(styles & fsBold);
  f.setItalic(styles & fsItalic);
  f.setUnderline(styles & fsUnderline);
  widget_->setFont(f);
}

void TControl::SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

void TControl::ScreenPlace(int& x, int& y, int& width, int& height) const {
  x = y = width = height = 0;
  if (!widget_) return;
  // Logical pixels times the device pixel ratio, rounded: at ratio 1.5 a widget at (100, 40) and
  // 80 wide gives x 150, y 60, width 120.
  const qreal ratio = widget_->devicePixelRatioF();
  const QPoint at = widget_->mapToGlobal(QPoint(0, 0));
  x = qRound(at.x() * ratio);
  y = qRound(at.y() * ratio);
  width = qRound(widget_->width() * ratio);
  height = qRound(widget_->height() * ratio);
}

void TControl::WindowPlace(int& x, int& y) const {
  x = y = 0;
  if (!widget_) return;
  const qreal ratio = widget_->devicePixelRatioF();
  const QPoint at = widget_->mapTo(widget_->window(), QPoint(0, 0));
  x = qRound(at.x() * ratio);
  y = qRound(at.y() * ratio);
}

void TControl::Repaint() {
  if (widget_) widget_->repaint();
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

void TControl::Fire(const TNotifyEvent& handler) {
  if (!handler) return;
  RunGuarded([&] { handler(this); });
}

// True only when a handler set key to 0, which the key filter takes as the sign to stop the event.
bool TControl::HandleKeyDown(int& key, int shift) {
  if (!OnKeyDown) return false;
  RunGuarded([&] { OnKeyDown(this, key, shift); });
  return key == 0;
}

bool TControl::HandleKeyPress(char& key) {
  if (!OnKeyPress) return false;
  RunGuarded([&] { OnKeyPress(this, key); });
  return key == 0;
}

TWinControl::TWinControl(TComponent* owner, TWinControl* parent, const std::string& name)
    : TControl(owner, parent, name) {}

// The owner may free a container before the children it holds (a child moved
// into a container made after it): they live on without a parent, and their
// widgets go with the container's.
TWinControl::~TWinControl() {
  // With parent_ cleared, a child destroyed later does not reach back into this list.
  for (TControl* child : controls_) child->parent_ = nullptr;
  controls_.clear();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EListError::IndexOutOfBounds(index);
  return controls_[static_cast<std::size_t>(index)];
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

// Columns are clamped to at least 1, which keeps the grid's row and column arithmetic from
// dividing by 0.
void TWinControl::SetLayout(TLayoutKind kind, int columns) {
  layout_ = kind;
  columns_ = std::max(1, columns);
  RebuildLayout();
}

namespace {

// Marks the layouts this layer builds, so that only they are added to.
const QString kOwnLayout = QStringLiteral("TWinControl layout");

}  // namespace

void TWinControl::PlaceChild(TControl* child) {
  if (!AppendToLayout(child)) RebuildLayout();
}

// A new last child joins the layout where a rebuild would put it; a window
// of many controls rebuilt its layouts once per child added.
bool TWinControl::AppendToLayout(TControl* child) {
  QWidget* client = ClientWidget();
  // False sends PlaceChild to a full rebuild: there is no client area, or the child is not last in
  // the list and its slot cannot be known without one.
  if (!client || controls_.empty() || controls_.back() != child) return false;
  QWidget* widget = child->Widget();
  // True with nothing done: a child without a widget in this client area is not laid out at all.
  if (!widget || widget->parentWidget() != client) return true;
  if (layout_ == TLayoutKind::lkNone) {
    widget->move(child->Left(), child->Top());
    return true;
  }
  QLayout* layout = client->layout();
  if (!layout || layout->objectName() != kOwnLayout) return false;
  if (layout_ == TLayoutKind::lkGrid) {
    auto* grid = static_cast<QGridLayout*>(layout);
    // Example, 2 columns and 3 widgets: i is 3, the stretch on row 2 is cleared, the widget takes
    // row 1, column 1, and row 3 stretches, just as a rebuild of 4 widgets sets it.
    const int i = grid->count();
    grid->setRowStretch(i / columns_ + 1, 0);
    grid->addWidget(widget, i / columns_, i % columns_);
    grid->setRowStretch((i + 1) / columns_ + 1, 1);
    return true;
  }
  auto* box = static_cast<QBoxLayout*>(layout);
  if (child->Align() == TAlign::alTop) {
    // alTop children come first in child order, so this last one goes right after the alTop
    // widgets already in the client area.
    int tops = 0;
    for (TControl* c : controls_)
      if (c != child && c->Align() == TAlign::alTop && c->Widget() &&
          c->Widget()->parentWidget() == client)
        ++tops;
    box->insertWidget(tops, widget, 0);
    return true;
  }
  // Example: [A, spacer] gives last 1; C goes in at 1, giving [A, C, spacer]; if C fills, the
  // spacer, now at 2, is removed, since a rebuild adds none when a child fills. With no trailing
  // spacer, C is appended.
  const int last = box->count() - 1;
  const bool stretched = last >= 0 && box->itemAt(last)->spacerItem();
  const bool fill = child->Align() == TAlign::alClient;
  box->insertWidget(stretched ? last : -1, widget, fill ? 1 : 0);
  if (fill && stretched) delete box->takeAt(last + 1);
  return true;
}

void TWinControl::RemoveChild(TControl*) {}

void TWinControl::RebuildLayout() {
  QWidget* client = ClientWidget();
  if (!client) return;
  // Any layout on the client, this code's or not, is deleted; the widgets stay children of the
  // client and are placed again from scratch.
  delete client->layout();
  if (layout_ == TLayoutKind::lkNone) {
    for (TControl* c : controls_)
      if (c->Widget() && c->Widget()->parentWidget() == client)
        c->Widget()->move(c->Left(), c->Top());
    return;
  }
  if (layout_ == TLayoutKind::lkGrid) {
    auto* grid = new QGridLayout(client);
    grid->setObjectName(kOwnLayout);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(4);
    // Only widgets in the client area take a cell; the row after the last gets the spare height,
    // e.g. 5 widgets in 3 columns fill rows 0 and 1 and row 2 stretches.
    int i = 0;
    for (TControl* c : controls_) {
      if (!c->Widget() || c->Widget()->parentWidget() != client) continue;
      grid->addWidget(c->Widget(), i / columns_, i % columns_);
      ++i;
    }
    grid->setRowStretch(i / columns_ + 1, 1);
    return;
  }
  QBoxLayout* box = layout_ == TLayoutKind::lkHorizontal
                        ? static_cast<QBoxLayout*>(new QHBoxLayout(client))
                        : new QVBoxLayout(client);
  box->setObjectName(kOwnLayout);
  box->setContentsMargins(6, 6, 6, 6);
  box->setSpacing(4);
  bool filled = false;
  // alTop children come first, then the rest, each group in child order; alClient ones get stretch
  // 1, and if none does, a final stretch packs the children at the start.
  for (const bool top : {true, false}) {
    for (TControl* c : controls_) {
      if (!c->Widget() || c->Widget()->parentWidget() != client) continue;
      if ((c->Align() == TAlign::alTop) != top) continue;
      const bool fill = c->Align() == TAlign::alClient;
      filled = filled || fill;
      box->addWidget(c->Widget(), fill ? 1 : 0);
    }
  }
  if (!filled) box->addStretch(1);
}
