/*
 * Keeps exceptions from leaving event handlers. A std::exception escaping the body is shown in an
 * error box under the application's title, and anything else is shown with a fixed text. An
 * exception thrown by the box itself is swallowed, so nothing leaves RunGuarded.
 */
#include "platform/vcl/EventBoundary.h"

#include <string>

#include "platform/text/CpLiteral.h"
#include "platform/text/Exception.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DialogService.h"

namespace {

void ShowErrorText(const std::string& text) {
  Dialogs().MessageBox(text, Application->Title(), MB_OK | MB_ICONERROR);
}

}  // namespace

void ShowException(const std::exception& e) {
  // The library's own Exception is shown by its Message() rather than by what().
  if (auto* own = dynamic_cast<const Exception*>(&e)) {
    ShowErrorText(own->Message());
    return;
  }
  ShowErrorText(e.what());
}

void RunGuarded(const std::function<void()>& body) {
  // An empty function does nothing and shows no box.
  if (!body) return;
  try {
    body();
  } catch (const std::exception& e) {
    try {
      ShowException(e);
    } catch (...) {
      // A failing box must not unwind into the event loop either.
    }
  } catch (...) {
    try {
      ShowErrorText("Неизвестная ошибка"_cp);
    } catch (...) {
    }
  }
}
