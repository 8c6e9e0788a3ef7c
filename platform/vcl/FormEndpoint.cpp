/*
 * Registers a window endpoint whose callback leads to Dispatch, and keeps the endpoint's title in
 * step with the caption. Dispatch lets only WM_USER through and runs WMUser at the event boundary.
 * A handle of 0 means no endpoint exists, and every path then does nothing.
 */
#include "platform/vcl/FormEndpoint.h"

#include "platform/vcl/EventBoundary.h"

TEndpointForm::TEndpointForm(TComponent* owner, const std::string& name,
                             const std::string& windowClass)
    : TForm(owner, name), windowClass_(windowClass) {
  handle_ = RegisterWindowEndpoint(
      windowClass_, Caption(),
      [this](unsigned msg, std::int64_t w, std::int64_t l) { return Dispatch(msg, w, l); });
}

TEndpointForm::~TEndpointForm() { UnregisterEndpoint(); }

void TEndpointForm::UnregisterEndpoint() {
  if (handle_ == 0) return;
  const HWND handle = handle_;
  // The handle is cleared before unregistering, so a message that arrives meanwhile gets 0 from
  // Dispatch and a second call does nothing.
  handle_ = 0;
  UnregisterWindowEndpoint(handle);
}

void TEndpointForm::SetText(const std::string& text) {
  TForm::SetText(text);
  if (handle_ != 0) SetWindowEndpointTitle(handle_, Caption());
}

void TEndpointForm::WMUser(TMessage&) {}

std::int64_t TEndpointForm::Dispatch(unsigned msg, std::int64_t wParam, std::int64_t lParam) {
  if (handle_ == 0 || msg != WM_USER) return 0;
  TMessage message{msg, wParam, lParam, 0};
  // Result stays 0 unless WMUser sets it; an exception shows the error box and returns whatever
  // was set.
  RunGuarded([&] { WMUser(message); });
  return message.Result;
}
