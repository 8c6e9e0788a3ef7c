#pragma once
// A form that other programs find and message as a window of a class: it
// registers a window endpoint when it is made, publishes its caption as the
// endpoint's title whenever the caption changes, hands WM_USER to WMUser and
// unregisters when it goes. Handle() is the form's own window handle.
#include <cstdint>
#include <string>

#include "platform/os/WindowMessages.h"
#include "platform/vcl/Forms.h"

// One window message as the handler sees it; Result answers a send.
struct TMessage {
  unsigned Msg = 0;
  std::int64_t WParam = 0;
  std::int64_t LParam = 0;
  std::int64_t Result = 0;
};

class TEndpointForm : public TForm {
 public:
  // windowClass: the class others look the window up by ("TQXWin").
  TEndpointForm(TComponent* owner, const std::string& name, const std::string& windowClass);
  ~TEndpointForm() override;

  // 0 when the endpoint could not be set up (then nobody finds the window).
  HWND Handle() const { return handle_; }
  const std::string& WindowClass() const { return windowClass_; }

  void SetText(const std::string& text) override;

  // Takes the window away before the form goes; derived forms call it first
  // in their destructor so no message reaches a half-destroyed form.
  void UnregisterEndpoint();

 protected:
  // Runs at the event boundary for every WM_USER that arrives.
  virtual void WMUser(TMessage& Message);

 private:
  std::int64_t Dispatch(unsigned msg, std::int64_t wParam, std::int64_t lParam);

  std::string windowClass_;
  HWND handle_ = 0;
};
