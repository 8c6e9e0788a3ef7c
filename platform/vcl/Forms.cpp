#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "platform/os/Paths.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/FileDrops.h"
#include "platform/vcl/FormPlacement.h"
#include "platform/vcl/ModalScope.h"
#include "platform/vcl/qt/QtCaption.h"
#include "platform/vcl/qt/QtText.h"

// The window of a form: hands the window's events to the form.
class TFormWidget : public QWidget {
 public:
  explicit TFormWidget(TForm* form) : QWidget(nullptr), form_(form) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    client = new QWidget(this);
    outer->addWidget(client, 1);
  }

  QWidget* client;

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::WindowActivate: form_->WindowActivated(); break;
      case QEvent::WindowDeactivate: form_->WindowDeactivated(); break;
      case QEvent::Move:
        if (isVisible() && !isMinimized()) {
          form_->left_ = x();
          form_->top_ = y();
        }
        break;
      default: break;
    }
    return QWidget::event(e);
  }

  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (!e->spontaneous()) form_->WindowShown();
  }

  void hideEvent(QHideEvent* e) override {
    QWidget::hideEvent(e);
    if (!e->spontaneous()) form_->WindowHidden();
  }

  void closeEvent(QCloseEvent* e) override {
    // The form decides: it hides, frees or ends the application itself.
    e->ignore();
    form_->Close();
  }

  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
      auto* change = static_cast<QWindowStateChangeEvent*>(e);
      form_->WindowStateChanged(change->oldState() & Qt::WindowMinimized);
    }
  }

  void dragEnterEvent(QDragEnterEvent* e) override {
    if (form_->acceptFiles_ && IsLocalFileList(e->mimeData())) e->acceptProposedAction();
  }

  void dropEvent(QDropEvent* e) override {
    if (!form_->acceptFiles_ || !IsLocalFileList(e->mimeData())) return;
    e->acceptProposedAction();
    form_->FilesDropped(LocalFileNames(e->mimeData()));
  }

 private:
  friend class TForm;
  TForm* form_;
};

namespace {

// The modal window open now stays above a window of the program that is
// shown or brought forward meanwhile.
void KeepModalAbove(const QWidget* shown) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != shown && modal->isVisible()) modal->raise();
}

}  // namespace

TForm::TForm(TComponent* owner, const std::string& name) : TWinControl(owner, nullptr, name) {
  form_ = new TFormWidget(this);
  client_ = form_->client;
  form_->setAttribute(Qt::WA_DeleteOnClose, false);
  SetWidget(form_);
  TControl::SetVisible(false);
  RebuildLayout();
  RouteFileDropsToForms();
}

TForm* TForm::FromWidget(const QWidget* widget) {
  const auto* window = dynamic_cast<const TFormWidget*>(widget);
  return window ? window->form_ : nullptr;
}

TForm::~TForm() {
  if (modalLoop_) modalLoop_->quit();
  // The controls go before the window that holds their widgets.
  DestroyComponents();
  Application->FormDestroyed(this);
}

void TForm::DoCreate() {
  if (created_) return;
  created_ = true;
  Fire(OnCreate);
}

QWidget* TForm::ClientWidget() const { return client_; }

void TForm::ApplyText() { form_->setWindowTitle(ToQString(text_)); }

void TForm::SetVisible(bool value) {
  // Shown or hidden by code, it is no longer away with the application.
  hiddenWithApplication_ = false;
  if (value && !form_->isVisible()) {
    // Size first: the place depends on it.
    if (!Sizeable()) FixSize();
    PlaceOnShow();
    if (showMinimized_) SetWindowState(TWindowState::wsMinimized);
  }
  TControl::SetVisible(value);
  if (value && WindowState() != TWindowState::wsMinimized) {
    form_->raise();
    KeepModalAbove(form_);
  }
}

void TForm::ShowMinimized() {
  if (form_->isVisible()) {
    SetWindowState(TWindowState::wsMinimized);
    return;
  }
  showMinimized_ = true;
  Show();
  showMinimized_ = false;
}

namespace {

TFrameRect FrameRectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The frame a window manager puts around a window: the window's own once
// it was shown, else that of another shown window with a frame.
QMargins FrameMargins(const QWidget* window, const QWidget* other) {
  auto margins = [](const QWidget* w) {
    const QRect frame = w->frameGeometry(), client = w->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
  };
  if (window->testAttribute(Qt::WA_WState_ExplicitShowHide) && window->windowHandle() &&
      !(window->windowFlags() & Qt::FramelessWindowHint)) {
    const QMargins own = margins(window);
    if (!own.isNull()) return own;
  }
  if (window->windowFlags() & Qt::FramelessWindowHint) return {};
  if (other && other->isVisible()) return margins(other);
  // Nothing shown yet to learn from: a title bar of the usual height,
  // where a window manager draws frames at all. The window manager draws
  // in the display's pixels, whatever scale the program's own windows take.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return {};
  const qreal ratio = window->devicePixelRatioF();
  const int side = qRound(4 / ratio);
  return QMargins(side, qRound(28 / ratio), side, side);
}

// A window mapped minimised, or brought back from it, may come up without
// the window manager's "above" state; the flag is given afresh. While a
// modal window is open the form keeps to the others' level instead.
void KeepOnTop(const TForm* form, QWidget* widget) {
  QWindow* window = widget->windowHandle();
  if (!window || !(widget->windowFlags() & Qt::WindowStaysOnTopHint)) return;
  const Qt::WindowFlags flags = window->flags() & ~Qt::WindowStaysOnTopHint;
  window->setFlags(flags);
  if (!Application->TopMostsNormalized() || form->Modal())
    window->setFlags(flags | Qt::WindowStaysOnTopHint);
}

}  // namespace

void TForm::ApplyTopMost() {
  if (formStyle_ == TFormStyle::fsStayOnTop && form_->isVisible()) KeepOnTop(this, form_);
}

void TForm::PlaceOnShow() {
  const bool place = position_ == TPosition::poMainFormCenter ||
                     (position_ != TPosition::poDesigned && !shownOnce_);
  if (!place) return;
  const TForm* main = Application->MainForm();
  const QWidget* mainWindow = main && main != this && main->Showing() ? main->form_ : nullptr;
  QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const TFrameRect area = FrameRectOf(screen->availableGeometry());
  const QMargins frame = FrameMargins(form_, mainWindow);
  const QSize size = form_->size();
  const int width = size.width() + frame.left() + frame.right();
  const int height = size.height() + frame.top() + frame.bottom();
  TFrameRect owner = area;
  if (position_ == TPosition::poMainFormCenter && mainWindow)
    owner = FrameRectOf(mainWindow->frameGeometry());
  int left = 0, top = 0;
  CentredFramePosition(owner, width, height, area, left, top);
  // The frame's corner, not the client's, so that the title bar stays on
  // the screen: a move places the frame, once it is known or before the
  // window is made; a window made without a known frame yet places its
  // client, inside the frame it is expected to get.
  const bool frameUnknown =
      form_->testAttribute(Qt::WA_WState_Created) && form_->frameGeometry() == form_->geometry();
  if (frameUnknown)
    form_->move(left + frame.left(), top + frame.top());
  else
    form_->move(left, top);
  left_ = left;
  top_ = top;
}

bool TForm::Sizeable() const {
  return borderStyle_ == TBorderStyle::bsSizeable || borderStyle_ == TBorderStyle::bsSizeToolWin;
}

void TForm::FixSize() {
  // The layout has its say as the window is shown: never smaller than its
  // contents then, and no other size while it stays shown.
  if (QLayout* outer = form_->layout()) outer->activate();
  if (!form_->testAttribute(Qt::WA_Resized)) form_->adjustSize();
  QSize size = form_->size().expandedTo(form_->minimumSizeHint());
  // Wide enough for its whole title on the title bar.
  if (borderStyle_ != TBorderStyle::bsNone)
    size.setWidth(std::max(size.width(), CaptionWidth(form_->windowTitle())));
  if (QLayout* outer = form_->layout()) outer->setSizeConstraint(QLayout::SetNoConstraint);
  form_->setFixedSize(size);
  width_ = size.width();
  height_ = size.height();
  sizeFixed_ = true;
}

bool TForm::Showing() const { return form_->isVisible(); }

void TForm::BringToFront() {
  if (!form_->isVisible()) return;
  form_->raise();
  // Behind an open modal window the form neither covers it nor takes the
  // focus from it.
  if (QApplication::activeModalWidget() && !Modal()) {
    KeepModalAbove(form_);
    return;
  }
  form_->activateWindow();
}

void TForm::KeepPlace() {
  const QRect client = form_->geometry();
  keptLeft_ = client.x();
  keptTop_ = client.y();
  keptWidth_ = client.width();
  keptHeight_ = client.height();
}

void TForm::BackInPlace() {
  // The client's own place: the window manager puts it there whatever
  // frame it draws, also while it is still mapping the window.
  if (sizeFixed_) form_->setFixedSize(keptWidth_, keptHeight_);
  form_->setGeometry(keptLeft_, keptTop_, keptWidth_, keptHeight_);
}

void TForm::HideKeepingPlace() {
  if (form_->isVisible()) {
    KeepPlace();
    placeKept_ = true;
  }
  Hide();
}

void TForm::ShowInPlace() {
  const bool back = placeKept_ && !form_->isVisible();
  placeKept_ = false;
  if (back) {
    // Hidden while minimised, the window would be mapped minimised again:
    // Qt keeps the state it had for its next showing.
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    if (QWindow* window = form_->windowHandle())
      window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
  }
  Show();
  if (back) BackInPlace();
}

void TForm::HideWithApplication() {
  if (!form_->isVisible()) return;
  KeepPlace();
  quietShowHide_ = true;
  form_->hide();
  quietShowHide_ = false;
  hiddenWithApplication_ = true;
}

void TForm::ShowWithApplication() {
  if (!hiddenWithApplication_) return;
  hiddenWithApplication_ = false;
  quietShowHide_ = true;
  form_->show();
  BackInPlace();
  quietShowHide_ = false;
}

void TForm::PaintNow() {
  if (!form_->isVisible()) return;
  // No input, no window messages (their sockets) and no timers (a close
  // request polled by one would run inside the caller).
  constexpr QEventLoop::ProcessEventsFlags kPaintOnly = QEventLoop::ExcludeUserInputEvents |
                                                        QEventLoop::ExcludeSocketNotifiers |
                                                        QEventLoop::X11ExcludeTimers;
  // A window manager that never maps the window must not hold the caller.
  constexpr int kMapWaitMs = 2000;
  QElapsedTimer waited;
  waited.start();
  QWindow* window = form_->windowHandle();
  while (window && !window->isExposed() && waited.elapsed() < kMapWaitMs) {
    QCoreApplication::processEvents(kPaintOnly);
    QThread::msleep(5);
  }
  form_->repaint();
  // The drawn picture goes out to the display server.
  QCoreApplication::processEvents(kPaintOnly);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) RunGuarded([&] { OnCloseQuery(this, canClose); });
  return canClose;
}

void TForm::Close() {
  if (modalLoop_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  const bool isMain = Application->MainForm() == this;
  TCloseAction action = isMain ? TCloseAction::caFree : TCloseAction::caHide;
  if (OnClose) RunGuarded([&] { OnClose(this, action); });
  if (action == TCloseAction::caNone) return;
  if (isMain) {
    Hide();
    Application->Terminate();
    return;
  }
  switch (action) {
    case TCloseAction::caHide: Hide(); break;
    case TCloseAction::caMinimize: SetWindowState(TWindowState::wsMinimized); break;
    case TCloseAction::caFree:
      Hide();
      Release();
      break;
    case TCloseAction::caNone: break;
  }
}

int TForm::ShowModal() {
  if (Showing()) throw Exception("Cannot make a visible window modal");
  const TModalScope scope;
  modalResult_ = mrNone;
  QEventLoop loop;
  modalLoop_ = &loop;
  form_->setWindowModality(Qt::ApplicationModal);
  Show();
  for (;;) {
    if (modalResult_ == mrNone && !Application->Terminated()) loop.exec();
    if (Application->Terminated()) {
      if (modalResult_ == mrNone) modalResult_ = mrCancel;
      break;
    }
    if (modalResult_ == mrNone) continue;
    // The result asks the form to close; it may still refuse.
    if (!CloseQuery()) {
      modalResult_ = mrNone;
      continue;
    }
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) RunGuarded([&] { OnClose(this, action); });
    if (action == TCloseAction::caNone) {
      modalResult_ = mrNone;
      continue;
    }
    if (action == TCloseAction::caFree) Release();
    break;
  }
  modalLoop_ = nullptr;
  Hide();
  form_->setWindowModality(Qt::NonModal);
  return modalResult_;
}

void TForm::SetModalResult(int result) {
  modalResult_ = result;
  if (modalLoop_ && result != mrNone) modalLoop_->quit();
}

void TForm::Release() {
  QTimer::singleShot(0, form_, [this] { delete this; });
}

TWindowState TForm::WindowState() const {
  const Qt::WindowStates s = form_->windowState();
  if (s & Qt::WindowMinimized) return TWindowState::wsMinimized;
  if (s & Qt::WindowMaximized) return TWindowState::wsMaximized;
  return TWindowState::wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  Qt::WindowStates s = form_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == TWindowState::wsMinimized) s |= Qt::WindowMinimized;
  if (state == TWindowState::wsMaximized) s |= Qt::WindowMaximized;
  form_->setWindowState(s);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  form_->move(left, top);
  if (width > 0 && height > 0) {
    if (sizeFixed_) form_->setFixedSize(width, height);
    form_->resize(width, height);
  }
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(int icons) {
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  bool small = false;  // a dialog or tool window: a close button at most
  switch (borderStyle_) {
    case TBorderStyle::bsToolWindow:
    case TBorderStyle::bsSizeToolWin:
      flags = Qt::Tool;
      small = true;
      break;
    case TBorderStyle::bsDialog:
      flags = Qt::Dialog;
      small = true;
      break;
    case TBorderStyle::bsNone: flags = Qt::Window | Qt::FramelessWindowHint; break;
    default: break;
  }
  if (borderStyle_ != TBorderStyle::bsNone) {
    // The title bar's buttons as the form names them, not the window
    // manager's defaults.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!small && (borderIcons_ & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
    if (!small && (borderIcons_ & biMaximize)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (formStyle_ == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  if (sizeFixed_ && Sizeable()) {
    form_->setMinimumSize(0, 0);
    form_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout* outer = form_->layout()) outer->setSizeConstraint(QLayout::SetDefaultConstraint);
    sizeFixed_ = false;
  }
  const bool shown = form_->isVisible();
  form_->setWindowFlags(flags);
  if (shown) form_->show();
}

void TForm::SetConstraints(int minWidth, int minHeight, int maxWidth, int maxHeight) {
  form_->setMinimumSize(minWidth, minHeight);
  form_->setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX,
                        maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
}

void TForm::SetAcceptFiles(bool value) {
  acceptFiles_ = value;
  form_->setAcceptDrops(value);
}

void TForm::SetMenu(TMainMenu* menu, QWidget* bar) {
  menu_ = menu;
  if (auto* outer = static_cast<QVBoxLayout*>(form_->layout())) outer->setMenuBar(bar);
}

void TForm::WindowActivated() {
  everActivated_ = true;
  if (active_) return;
  active_ = true;
  Fire(OnActivate);
}

void TForm::WindowDeactivated() {
  if (!active_) return;
  active_ = false;
  Fire(OnDeactivate);
}

void TForm::WindowShown() {
  if (quietShowHide_) {
    QTimer::singleShot(0, form_, [this] {
      if (form_->isVisible()) KeepOnTop(this, form_);
    });
    return;
  }
  const bool first = !shownOnce_;
  shownOnce_ = true;
  if (!sizeFixed_ && !Sizeable()) FixSize();
  QTimer::singleShot(0, form_, [this] {
    if (!form_->isVisible()) return;
    KeepOnTop(this, form_);
    // The window manager may have put the new window over the modal one.
    KeepModalAbove(form_);
  });
  Fire(OnShow);
  if (first) {
    // Without a window manager the window is never activated; the first
    // activation comes anyway, once the show has been handled.
    QTimer::singleShot(0, form_, [this] {
      if (!everActivated_ && form_->isVisible()) WindowActivated();
    });
  }
}

void TForm::WindowHidden() {
  if (!quietShowHide_) Fire(OnHide);
}

void TForm::WindowStateChanged(bool wasMinimized) {
  const bool minimized = form_->windowState() & Qt::WindowMinimized;
  // A window hidden (into the tray) comes back only by a show: the window
  // manager's word on a window it no longer shows is not a restore.
  if (minimized == wasMinimized || !form_->isVisible()) return;
  if (!minimized) KeepOnTop(this, form_);
  if (Application->MainForm() == this) Application->MainFormStateChanged(minimized);
}

void TForm::FilesDropped(const std::vector<std::string>& nativeNames) {
  RunGuarded([&] {
    // A name CP1251 cannot hold refuses the whole drop (ToWindowsPath raises).
    std::vector<std::string> files;
    for (const std::string& name : nativeNames) files.push_back(ToWindowsPath(name));
    if (OnDropFiles) OnDropFiles(this, files);
  });
}
