#pragma once
// An icon in the desktop's notification area, with a hint, a popup menu,
// click and double click. It can keep the main form in the tray: hiding the
// main form there, and (MinimizeToTray) when the application is minimised.
// Where the desktop has no tray, or the icon is not shown, the main form is
// minimised instead of hidden, so that it stays reachable. A main form
// brought back from the tray comes back with the place and size it had.
#include <string>

#include "platform/vcl/Components.h"

class QSystemTrayIcon;
class TPopupMenu;

class TTrayIcon : public TComponent {
 public:
  explicit TTrayIcon(TComponent* owner, const std::string& name = {});
  ~TTrayIcon() override;
  std::string ClassName() const override { return "TTrayIcon"; }

  bool IconVisible() const { return iconVisible_; }
  void SetIconVisible(bool value);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  // A resource (":/...") or a file in system form, or a folder of them
  // holding the picture at several sizes; empty: the program's icon (the
  // application's, Application.h).
  void SetIcon(const std::string& source);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  bool MinimizeToTray() const { return minimizeToTray_; }
  void SetMinimizeToTray(bool value) { minimizeToTray_ = value; }
  // The application starts without showing its main form.
  bool StartMinimized() const { return startMinimized_; }
  void SetStartMinimized(bool value);

  void ShowMainForm();
  void HideMainForm();

  // The icon is shown in a tray that exists: the main form can live there.
  bool InTray() const;
  static bool SystemTrayAvailable();
  // Tests pretend a desktop with (1) or without (0) a tray; -1: the real one.
  static void SetTrayAvailableForTests(int available);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

 protected:
  // Tests look at the icon shown.
  QSystemTrayIcon* Tray() const { return tray_; }

 private:
  friend class TApplication;
  friend struct TUserInput;
  void ApplicationMinimized();
  void Activated(int reason);

  QSystemTrayIcon* tray_;
  TPopupMenu* popupMenu_ = nullptr;
  std::string hint_;
  bool iconVisible_ = false;
  bool minimizeToTray_ = false;
  bool startMinimized_ = false;
};
