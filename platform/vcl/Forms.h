#pragma once
// A form: a top-level window and the owner of its controls. Handlers run at
// the event boundary. OnActivate also runs for the first show when the
// window manager never activates the window (no window manager, offscreen).
// While a modal window is open, a form shown or brought to the front stays
// behind it.
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

class QEventLoop;
class QWidget;
class TFileDropRoute;
class TFormWidget;
class TMainMenu;

// Modal results (the platform's values).
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TBorderStyle { bsSizeable, bsSingle, bsDialog, bsToolWindow, bsSizeToolWin, bsNone };
enum class TFormStyle { fsNormal, fsStayOnTop };
// poScreenCenter places the window at its first showing in the middle of the
// screen's work area; poMainFormCenter at every showing, over the main form
// while that is shown. The title bar always stays on the screen.
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };
// The buttons of the title bar, combined as bits. A dialog or tool window
// has at most the close button (the system menu).
inline constexpr int biSystemMenu = 1;
inline constexpr int biMinimize = 2;
inline constexpr int biMaximize = 4;
inline constexpr int biAll = biSystemMenu | biMinimize | biMaximize;

using TCloseQueryEvent = std::function<void(TComponent* Sender, bool& CanClose)>;
using TCloseEvent = std::function<void(TComponent* Sender, TCloseAction& Action)>;
// Files: the dropped names in Windows form, in the order they came.
using TDropFilesEvent =
    std::function<void(TComponent* Sender, const std::vector<std::string>& Files)>;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner = nullptr, const std::string& name = {});
  ~TForm() override;
  std::string ClassName() const override { return "TForm"; }

  // Runs OnCreate once; TApplication::CreateForm calls it after construction.
  void DoCreate();

  void SetVisible(bool value) override;
  bool Showing() const override;
  void BringToFront();
  // Shown minimised, placed as a show places it. The minimised state is
  // set only after the place: a window given its place after that state
  // is mapped normal by the window manager.
  void ShowMinimized();
  // Hidden and shown again as the platform hides a window into the tray and
  // brings it back: it comes back with the place and size it had (Show
  // would measure and place it anew); ShowInPlace of a form not hidden so
  // is Show.
  void HideKeepingPlace();
  void ShowInPlace();
  // Draws the shown window on the screen now, before the caller blocks:
  // the window manager is given a short while to map it, with no input or
  // window messages handled meanwhile.
  void PaintNow();
  // The main form's close ends the application; other forms run their
  // close action (hidden by default). OnCloseQuery may refuse.
  void Close();
  // Shows the form modally until ModalResult becomes non-zero (Close gives
  // mrCancel) and the form agrees to close; returns the result. The form
  // is open inside a modal scope (ModalScope.h).
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result);
  bool Modal() const { return modalLoop_ != nullptr; }
  // Frees the form once the current handler has returned.
  void Release();

  bool Active() const { return active_; }

  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);

  void SetBounds(int left, int top, int width, int height) override;
  void SetBorderStyle(TBorderStyle style);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetFormStyle(TFormStyle style);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetPosition(TPosition position) { position_ = position; }
  TPosition Position() const { return position_; }
  void SetBorderIcons(int icons);
  int BorderIcons() const { return borderIcons_; }
  // Only a sizeable border (bsSizeable, bsSizeToolWin) lets the user
  // resize; the others take their size as they are shown (never less than
  // their contents need) and keep it while shown, whatever their contents
  // ask for later.
  bool Sizeable() const;
  // 0 leaves a bound free.
  void SetConstraints(int minWidth, int minHeight, int maxWidth, int maxHeight);

  TMainMenu* Menu() const { return menu_; }

  bool AcceptFiles() const { return acceptFiles_; }
  void SetAcceptFiles(bool value);

  // The form whose window widget is widget, if any.
  static TForm* FromWidget(const QWidget* widget);

  TNotifyEvent OnCreate;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TDropFilesEvent OnDropFiles;

 protected:
  void ApplyText() override;
  QWidget* ClientWidget() const override;

 private:
  friend class TFormWidget;
  friend class TFileDropRoute;
  friend class TMainMenu;
  friend class TApplication;
  friend struct TUserInput;

  bool CloseQuery();
  void ApplyWindowFlags();
  void WindowActivated();
  void WindowDeactivated();
  void WindowShown();
  void WindowHidden();
  void WindowStateChanged(bool wasMinimized);
  void FilesDropped(const std::vector<std::string>& nativeNames);
  void SetMenu(TMainMenu* menu, QWidget* bar);
  // A shown stay-on-top form takes the level the application's state asks
  // for (TApplication::NormalizeTopMosts).
  void ApplyTopMost();
  // The application minimised: the form is hidden with it and comes back
  // with it as it was, without the events of a showing (the platform hides
  // its windows so), a modal form still modal.
  void HideWithApplication();
  void ShowWithApplication();
  void KeepPlace();
  void BackInPlace();
  void PlaceOnShow();
  void FixSize();

  TFormWidget* form_ = nullptr;
  QWidget* client_ = nullptr;
  TMainMenu* menu_ = nullptr;
  QEventLoop* modalLoop_ = nullptr;
  int modalResult_ = mrNone;
  bool created_ = false;
  bool active_ = false;
  bool everActivated_ = false;
  bool shownOnce_ = false;
  bool acceptFiles_ = false;
  bool sizeFixed_ = false;
  bool placeKept_ = false;
  bool hiddenWithApplication_ = false;
  bool quietShowHide_ = false;
  bool showMinimized_ = false;
  int keptLeft_ = 0, keptTop_ = 0, keptWidth_ = 0, keptHeight_ = 0;  // the client area
  int borderIcons_ = biAll;
  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDesigned;
};
