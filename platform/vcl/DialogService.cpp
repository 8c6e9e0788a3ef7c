/*
 * Routes every box and dialog through two layers: Dialogs() always hands out a modal wrapper, and
 * each wrapper call opens a TModalScope and forwards to the installed service, or to a console
 * fallback while none is installed. SetDialogService only swaps the pointer that each forwarded
 * call reads, so a change affects the very next box. The console fallback prints to standard
 * error, answers boxes with DefaultButtonOf and cancels every dialog. DefaultButtonOf and
 * ClosedBoxButton compute a box's answer from its flags alone, and InputBox wraps InputQuery.
 */
#include "platform/vcl/DialogService.h"

#include <cstdio>

#include "platform/text/Cp1251.h"
#include "platform/vcl/ModalScope.h"

namespace {

class TConsoleDialogs : public TDialogService {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    // Caption and text are CP1251, so they are turned into UTF-8 before going to the stream.
    std::fprintf(stderr, "[%s] %s\n", Cp1251ToUtf8(caption).c_str(), Cp1251ToUtf8(text).c_str());
    return DefaultButtonOf(flags);
  }
  bool OpenDialog(const TFileDialogOptions& options, TFileDialogResult&) override {
    // Returns false without touching the result, which the service contract requires of a
    // cancelled dialog.
    return Cancelled("open", options.Title);
  }
  bool SaveDialog(const TFileDialogOptions& options, TFileDialogResult&) override {
    return Cancelled("save", options.Title);
  }
  bool BrowseForFolder(const std::string& prompt, std::string&) override {
    return Cancelled("folder", prompt);
  }
  bool FontDialog(TCharFormat&) override { return Cancelled("font", {}); }
  bool ColorDialog(TColor&) override { return Cancelled("color", {}); }
  bool InputQuery(const std::string& caption, const std::string&, std::string&) override {
    return Cancelled("input", caption);
  }

 private:
  static bool Cancelled(const char* kind, const std::string& text) {
    std::fprintf(stderr, "[%s dialog cancelled] %s\n", kind, Cp1251ToUtf8(text).c_str());
    return false;
  }
};

TConsoleDialogs g_console;
TDialogService* g_service = nullptr;

// Looked up on every call, not cached, so SetDialogService(nullptr) falls straight back to the
// console service.
TDialogService& Installed() { return g_service ? *g_service : g_console; }

// Every box and dialog is open inside a modal scope, whichever service
// shows it.
class TModalDialogs : public TDialogService {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    // The scope lives until the forwarded call returns, so it covers the whole time the box is
    // open.
    TModalScope scope;
    return Installed().MessageBox(text, caption, flags);
  }
  bool OpenDialog(const TFileDialogOptions& options, TFileDialogResult& result) override {
    TModalScope scope;
    return Installed().OpenDialog(options, result);
  }
  bool SaveDialog(const TFileDialogOptions& options, TFileDialogResult& result) override {
    TModalScope scope;
    return Installed().SaveDialog(options, result);
  }
  bool BrowseForFolder(const std::string& prompt, std::string& folder) override {
    TModalScope scope;
    return Installed().BrowseForFolder(prompt, folder);
  }
  bool FontDialog(TCharFormat& font) override {
    TModalScope scope;
    return Installed().FontDialog(font);
  }
  bool ColorDialog(TColor& color) override {
    TModalScope scope;
    return Installed().ColorDialog(color);
  }
  bool InputQuery(const std::string& caption, const std::string& prompt,
                  std::string& value) override {
    TModalScope scope;
    return Installed().InputQuery(caption, prompt, value);
  }
};

TModalDialogs g_modal;

}  // namespace

TDialogService& Dialogs() { return g_modal; }

void SetDialogService(TDialogService* service) { g_service = service; }

int DefaultButtonOf(int flags) {
  // Rows are indexed by the box kind (MB_OK to MB_RETRYCANCEL) and columns by the default button.
  // Short rows repeat their last button, so DEFBUTTON3 on a two-button box still gives its second
  // button.
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL}};
  const int kind = flags & 0xF;
  // Example: MB_YESNOCANCEL | MB_DEFBUTTON2 = 0x103 gives kind 3 and def 1, hence IDNO. Any other
  // value in 0xF00, such as 0x300, counts as the first button.
  const int def = (flags & 0xF00) == MB_DEFBUTTON3 ? 2 : (flags & 0xF00) == MB_DEFBUTTON2 ? 1 : 0;
  if (kind > 5) return IDOK;
  return kButtons[kind][def];
}

int ClosedBoxButton(int flags) {
  switch (flags & 0xF) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue) {
  std::string value = defaultValue;
  // Returning defaultValue on false does not depend on the service leaving value untouched.
  return Dialogs().InputQuery(caption, prompt, value) ? value : defaultValue;
}
