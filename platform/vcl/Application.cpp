#include "platform/vcl/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <clocale>

#include "platform/os/WindowMessages.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/TrayIcon.h"
#include "platform/vcl/qt/QtGlyph.h"

namespace {
TApplication g_application;

// Words of Qt's file dialog that its Russian catalogue lacks.
class TMissingRussian : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    const bool iconProvider = qstrcmp(context, "QAbstractFileIconProvider") == 0 ||
                              qstrcmp(context, "QFileIconProvider") == 0;
    if (iconProvider && qstrcmp(source, "Folder") == 0) return QString::fromUtf8("Папка");
    if (iconProvider && qstrcmp(source, "Drive") == 0) return QString::fromUtf8("Диск");
    return {};
  }
};
}  // namespace

TApplication* const Application = &g_application;

TApplication::TApplication() : TComponent(nullptr, "Application") {}

TApplication::~TApplication() { Finalize(); }

void TApplication::Initialize(int& argc, char** argv) {
  if (!QApplication::instance()) {
    // Qt's file dialogs write sizes and dates by the system locale, which Qt
    // takes from the environment as the application is made: it is made
    // under a Russian one, then the user's comes back, for the C library's
    // locale and for the programs started later.
    const QByteArray userLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    ownApp_ = new QApplication(argc, argv);
    (void)QLocale::system().name();
    if (userLocale.isNull())
      qunsetenv("LC_ALL");
    else
      qputenv("LC_ALL", userLocale);
    std::setlocale(LC_ALL, "");
  }
  // The interface is Russian whatever the locale: Qt's own dialogs and
  // buttons too, and the sizes, dates and file types the file dialogs
  // write. The system's own numbers never go through a locale.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  static QTranslator qtRussian;
  if (qtRussian.isEmpty() && qtRussian.load(QStringLiteral("qtbase_ru"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtRussian);
  static TMissingRussian missingRussian;
  QCoreApplication::installTranslator(&missingRussian);
  const QIcon icon = LoadIcon(":/MAINICON");
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  // Windows hide into the tray; the application ends when the main form
  // closes or Terminate is called, never because no window is left.
  QApplication::setQuitOnLastWindowClosed(false);
  // A message handler that throws is an event like any other: its error
  // goes into the application's error box.
  SetWindowMessageExceptionHook(
      [](std::exception_ptr error) { RunGuarded([error] { std::rethrow_exception(error); }); });
}

void TApplication::AddForm(TForm* form) {
  forms_.push_back(form);
  if (!mainForm_) mainForm_ = form;
}

void TApplication::FormDestroyed(TForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (activeAlong_ == form) activeAlong_ = nullptr;
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Run() {
  if (terminated_) return;
  if (QApplication* app = qApp) app->setQuitOnLastWindowClosed(false);
  if (mainForm_) {
    if (showMainForm_) {
      mainForm_->Show();
    } else {
      bool inTray = false;
      for (TTrayIcon* tray : trays_) inTray = inTray || tray->InTray();
      // Without a tray to live in, the window stays reachable minimised.
      if (!inTray) mainForm_->ShowMinimized();
    }
  }
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  // Every running loop returns once the current handler is done.
  QCoreApplication::exit(0);
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Minimize() {
  if (!mainForm_) return;
  // The handlers and the trays first: a main form that goes into a tray is
  // only hidden, never minimised on its way there, or the window manager
  // would minimise it again as it comes back.
  MainFormStateChanged(true);
  if (mainForm_->Showing() && mainForm_->WindowState() != TWindowState::wsMinimized)
    mainForm_->SetWindowState(TWindowState::wsMinimized);
}

void TApplication::Restore() {
  if (!mainForm_) return;
  if (mainForm_->WindowState() == TWindowState::wsMinimized)
    mainForm_->SetWindowState(TWindowState::wsNormal);
  MainFormStateChanged(false);
}

void TApplication::MainFormStateChanged(bool minimized) {
  if (minimized == minimized_) return;
  minimized_ = minimized;
  if (minimized) {
    TakeFormsAlong();
    // The handlers may show a tray icon first; the trays then decide
    // whether the main form can go into one.
    if (OnMinimize) RunGuarded([&] { OnMinimize(this); });
    for (TTrayIcon* tray : std::vector<TTrayIcon*>(trays_)) tray->ApplicationMinimized();
  } else {
    if (OnRestore) RunGuarded([&] { OnRestore(this); });
    BringFormsBack();
  }
}

// The application goes away as a whole, as on the platform: the other shown
// windows go with the main form (the lock's window too, and the message
// window that stays on top). Hidden, not minimised: no task-bar entry is
// left, and an open modal window blocks nothing meanwhile, so that the
// tray's icon can bring the application back.
void TApplication::TakeFormsAlong() {
  // All found before any is hidden: a hide hands the activation on.
  std::vector<TForm*> along;
  activeAlong_ = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    TForm* form = TForm::FromWidget(widget);
    if (!form || form == mainForm_ || !form->Showing()) continue;
    along.push_back(form);
    if (form->Active()) activeAlong_ = form;
  }
  for (TForm* form : along) form->HideWithApplication();
}

// They come back with it; the modal window, else the window that was active,
// has the focus again where it was.
void TApplication::BringFormsBack() {
  // Each form knows whether it went with the application.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (TForm* form = TForm::FromWidget(widget)) form->ShowWithApplication();
  TForm* active = TForm::FromWidget(QApplication::activeModalWidget());
  if (!active) active = activeAlong_;
  activeAlong_ = nullptr;
  if (active && active->Showing()) active->BringToFront();
}

// Every shown form, also those not made through CreateForm.
void TApplication::ApplyTopMosts() {
  if (!qApp) return;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (TForm* form = TForm::FromWidget(widget)) form->ApplyTopMost();
}

void TApplication::NormalizeTopMosts() {
  if (topMostLevel_++ == 0) ApplyTopMosts();
}

void TApplication::RestoreTopMosts() {
  if (topMostLevel_ == 0) return;
  if (--topMostLevel_ == 0) ApplyTopMosts();
}

void TApplication::AddTray(TTrayIcon* tray) { trays_.push_back(tray); }

void TApplication::RemoveTray(TTrayIcon* tray) {
  trays_.erase(std::remove(trays_.begin(), trays_.end(), tray), trays_.end());
}

void TApplication::Finalize() {
  while (!forms_.empty()) delete forms_.back();
  if (ownApp_) {
    delete ownApp_;
    ownApp_ = nullptr;
  }
}

void TApplication::ResetForTests() {
  while (!forms_.empty()) delete forms_.back();
  mainForm_ = nullptr;
  title_.clear();
  helpFile_.clear();
  showMainForm_ = true;
  if (terminated_ && QCoreApplication::instance()) {
    // Terminate leaves every later event loop ending at once; only a new
    // run of the application's loop clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  terminated_ = false;
  minimized_ = false;
  topMostLevel_ = 0;
  activeAlong_ = nullptr;
  OnMinimize = nullptr;
  OnRestore = nullptr;
}
