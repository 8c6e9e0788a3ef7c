#pragma once
// Every message box and dialog of both programs goes through one service, so
// that tests (and whole programs, through QX_SCRIPTED_DIALOGS) can answer
// them from a script. Flag and result values are the platform's.
#include <string>

inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  // Modal box; returns the identifier of the button pressed.
  virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
};

// The service in force. Until the window layer installs its own, boxes go to
// the standard error stream and take their default button.
TDialogService& Dialogs();
// nullptr restores the default.
void SetDialogService(TDialogService* service);

// The button a box takes when nobody answers it: its first button, or the
// one that MB_DEFBUTTON2/3 names.
int DefaultButtonOf(int flags);
