/*
 * An event filter on the whole application catches drag-enter, drag-move and drop events aimed at
 * the child widgets of forms. When the data names a local file, it looks for the nearest form
 * within the same window that takes files and accepts the drag for that form, passing the native
 * names on drop. If no such form exists, or the list holds anything but local files, the drag is
 * refused and consumed, so the control never receives the names as text. Drags without local
 * files, and windows that belong to no form, pass through untouched.
 */
#include "platform/vcl/FileDrops.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "platform/vcl/Forms.h"

namespace {

// True when any URL is local, unlike IsLocalFileList, which needs all of them. One local file plus
// a web link passes here but is refused later.
bool NamesAFile(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return false;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) return true;
  return false;
}

// The nearest form around the widget that takes files, within the widget's
// window; found says whether the window is a form's at all.
TForm* FormTakingFiles(QWidget* widget, bool& found) {
  found = false;
  // The search starts at the parent because the widget itself was already found to be no form's
  // window.
  for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (TForm* form = TForm::FromWidget(w)) {
      found = true;
      if (form->AcceptFiles()) return form;
    }
    // The search stops at the window, so a form owning a separate dialog is never chosen.
    if (w->isWindow()) break;
  }
  return nullptr;
}

}  // namespace

class TFileDropRoute : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Returning false lets every other event reach its target as usual.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    // A form's own window handles its drops; plain text and web links stay
    // the control's.
    if (!widget || widget->isWindow() || TForm::FromWidget(widget)) return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!NamesAFile(drop->mimeData())) return false;
    bool inForm = false;
    TForm* form = FormTakingFiles(widget, inForm);
    if (!inForm) return false;  // a dialog of the toolkit's own
    // Returning true consumes the event even when it is refused, which keeps file names out of
    // text controls.
    if (!form || !IsLocalFileList(drop->mimeData())) {
      drop->ignore();
      return true;
    }
    drop->acceptProposedAction();
    // Enter and move only accept; the names go to the form on the drop alone.
    if (type == QEvent::Drop) form->FilesDropped(LocalFileNames(drop->mimeData()));
    return true;
  }
};

bool IsLocalFileList(const QMimeData* mime) {
  if (!mime || !mime->hasUrls()) return false;
  const QList<QUrl> urls = mime->urls();
  if (urls.isEmpty()) return false;
  for (const QUrl& url : urls)
    if (!url.isLocalFile()) return false;
  return true;
}

std::vector<std::string> LocalFileNames(const QMimeData* mime) {
  std::vector<std::string> names;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) names.push_back(url.toLocalFile().toUtf8().toStdString());
  return names;
}

void RouteFileDropsToForms() {
  // The guarded pointer empties if the filter is destroyed with its application, so a later call
  // installs a new one; while it lives, further calls do nothing.
  static QPointer<TFileDropRoute> route;
  QCoreApplication* app = QCoreApplication::instance();
  if (route || !app) return;
  route = new TFileDropRoute(app);
  app->installEventFilter(route);
}
