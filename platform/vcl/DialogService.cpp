#include "platform/vcl/DialogService.h"

#include <cstdio>

#include "platform/text/Cp1251.h"

namespace {

class TConsoleDialogs : public TDialogService {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int flags) override {
    std::fprintf(stderr, "[%s] %s\n", Cp1251ToUtf8(caption).c_str(), Cp1251ToUtf8(text).c_str());
    return DefaultButtonOf(flags);
  }
};

TConsoleDialogs g_console;
TDialogService* g_service = nullptr;

}  // namespace

TDialogService& Dialogs() { return g_service ? *g_service : g_console; }

void SetDialogService(TDialogService* service) { g_service = service; }

int DefaultButtonOf(int flags) {
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},          {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},     {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL}};
  const int kind = flags & 0xF;
  const int def = (flags & 0xF00) == MB_DEFBUTTON3 ? 2 : (flags & 0xF00) == MB_DEFBUTTON2 ? 1 : 0;
  if (kind > 5) return IDOK;
  return kButtons[kind][def];
}
