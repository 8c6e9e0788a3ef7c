#pragma once
// Every message box and dialog of both programs goes through one service, so
// that tests (and whole programs, through QX_SCRIPTED_DIALOGS) can answer
// them from a script. Flag and result values are the platform's. Texts and
// file names are the system's (CP1251, file names in Windows form).
#include <string>
#include <vector>

#include "platform/vcl/CharFormat.h"

inline constexpr int MB_OK = 0x0;
inline constexpr int MB_OKCANCEL = 0x1;
inline constexpr int MB_ABORTRETRYIGNORE = 0x2;
inline constexpr int MB_YESNOCANCEL = 0x3;
inline constexpr int MB_YESNO = 0x4;
inline constexpr int MB_RETRYCANCEL = 0x5;
inline constexpr int MB_ICONERROR = 0x10;
inline constexpr int MB_ICONHAND = 0x10;
inline constexpr int MB_ICONSTOP = 0x10;
inline constexpr int MB_ICONQUESTION = 0x20;
inline constexpr int MB_ICONWARNING = 0x30;
inline constexpr int MB_ICONEXCLAMATION = 0x30;
inline constexpr int MB_ICONINFORMATION = 0x40;
inline constexpr int MB_ICONASTERISK = 0x40;
inline constexpr int MB_DEFBUTTON1 = 0x0;
inline constexpr int MB_DEFBUTTON2 = 0x100;
inline constexpr int MB_DEFBUTTON3 = 0x200;
inline constexpr int MB_APPLMODAL = 0x0;
inline constexpr int MB_SYSTEMMODAL = 0x1000;
inline constexpr int MB_TASKMODAL = 0x2000;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// What an open or save dialog is shown with.
struct TFileDialogOptions {
  std::string Title;  // empty: the platform's own
  // The framework's form: description and mask alternate, separated by '|'
  // ("Карты (*.map)|*.map|Все файлы(*.*)|*.*"); a mask may hold several
  // patterns separated by ';'.
  std::string Filter;
  int FilterIndex = 1;            // the entry selected at first, from 1
  std::string InitialDir;         // empty: the current folder
  std::string FileName;           // the proposed name; may hold a folder
  bool AllowMultiSelect = false;  // open: several files may be chosen
  bool FileMustExist = false;     // open: only existing files
  bool OverwritePrompt = false;   // save: asks before replacing a file
};

struct TFileDialogResult {
  std::vector<std::string> Files;  // full paths, in the order chosen
  int FilterIndex = 1;             // the entry in force when confirmed
};

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  // Modal box; returns the identifier of the button pressed.
  virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
  // The dialogs return true when confirmed; a cancelled one leaves its
  // result as it was.
  virtual bool OpenDialog(const TFileDialogOptions& options, TFileDialogResult& result) = 0;
  virtual bool SaveDialog(const TFileDialogOptions& options, TFileDialogResult& result) = 0;
  // The chosen folder without a trailing backslash (a drive root keeps it).
  virtual bool BrowseForFolder(const std::string& prompt, std::string& folder) = 0;
  // Opens on font and colour, and returns the chosen ones in them.
  virtual bool FontDialog(TCharFormat& font) = 0;
  virtual bool ColorDialog(TColor& color) = 0;
  // A single-line input box opened on value.
  virtual bool InputQuery(const std::string& caption, const std::string& prompt,
                          std::string& value) = 0;
};

// The service in force, each box and dialog inside a modal scope
// (ModalScope.h). Until the window layer installs its own, boxes go to the
// standard error stream and take their default button, and dialogs are
// cancelled.
TDialogService& Dialogs();
// nullptr restores the default.
void SetDialogService(TDialogService* service);

// The button a box takes when nobody answers it: its first button, or the
// one that MB_DEFBUTTON2/3 names.
int DefaultButtonOf(int flags);

// The answer of a box closed without a click (Esc, its close button, or the
// program ending while it is open): Cancel where the box has it, else No
// where it has No; a lone OK gives OK and Abort/Retry/Ignore gives Abort.
// It is never Yes.
int ClosedBoxButton(int flags);

// The framework's input box: the typed text, or defaultValue on Cancel.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue);
