#include "platform/vcl/Forms.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "platform/os/Paths.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/FileDrops.h"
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
      case QEvent::WindowActivate:
        form_->WindowActivated();
        break;
      case QEvent::WindowDeactivate:
        form_->WindowDeactivated();
        break;
      case QEvent::Move:
        if (isVisible() && !isMinimized()) {
          form_->left_ = x();
          form_->top_ = y();
        }
        break;
      default:
        break;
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
  if (value && !shownOnce_ && position_ == TPosition::poScreenCenter) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      const QSize size = form_->size().isValid() ? form_->size() : form_->sizeHint();
      form_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
    }
  }
  TControl::SetVisible(value);
  if (value) form_->raise();
}

bool TForm::Showing() const { return form_->isVisible(); }

void TForm::BringToFront() {
  if (!form_->isVisible()) return;
  form_->raise();
  form_->activateWindow();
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
    case TCloseAction::caHide:
      Hide();
      break;
    case TCloseAction::caMinimize:
      SetWindowState(TWindowState::wsMinimized);
      break;
    case TCloseAction::caFree:
      Hide();
      Release();
      break;
    case TCloseAction::caNone:
      break;
  }
}

int TForm::ShowModal() {
  if (Showing()) throw Exception("Cannot make a visible window modal");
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
  if (width > 0 && height > 0) form_->resize(width, height);
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
  formStyle_ = style;
  ApplyWindowFlags();
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  switch (borderStyle_) {
    case TBorderStyle::bsToolWindow:
    case TBorderStyle::bsSizeToolWin:
      flags = Qt::Tool;
      break;
    case TBorderStyle::bsDialog:
      flags = Qt::Dialog;
      break;
    case TBorderStyle::bsNone:
      flags = Qt::Window | Qt::FramelessWindowHint;
      break;
    default:
      break;
  }
  if (formStyle_ == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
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
  const bool first = !shownOnce_;
  shownOnce_ = true;
  // A single border is not sizeable: the window keeps the size it first
  // showed with, as its fixed layout was made for.
  if (first && borderStyle_ == TBorderStyle::bsSingle) form_->setFixedSize(form_->size());
  Fire(OnShow);
  if (first) {
    // Without a window manager the window is never activated; the first
    // activation comes anyway, once the show has been handled.
    QTimer::singleShot(0, form_, [this] {
      if (!everActivated_ && form_->isVisible()) WindowActivated();
    });
  }
}

void TForm::WindowHidden() { Fire(OnHide); }

void TForm::WindowStateChanged(bool wasMinimized) {
  const bool minimized = form_->windowState() & Qt::WindowMinimized;
  if (minimized == wasMinimized) return;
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
