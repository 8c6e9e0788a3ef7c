/*
 * Wraps a QSystemTrayIcon and registers it with Application, which calls ApplicationMinimized when
 * the program is minimised. Activation reasons from Qt pass through Activated to OnClick or
 * OnDblClick, and TUserInput calls Activated directly. Hiding the main form depends on InTray:
 * with a visible icon in an existing tray the form is hidden in place; otherwise it is minimised.
 */
#include "platform/vcl/TrayIcon.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>

#include "platform/vcl/Application.h"
#include "platform/vcl/EventBoundary.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/qt/QtGlyph.h"
#include "platform/vcl/qt/QtText.h"

namespace {
// -1 asks Qt for the real tray, while 0 and 1 are the answer tests set.
int g_trayForTests = -1;

QIcon ProgramIcon() {
  QIcon icon = QApplication::windowIcon();
  // Used when the application has no window icon, so the tray never shows an empty icon.
  if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
  return icon;
}
}  // namespace

TTrayIcon::TTrayIcon(TComponent* owner, const std::string& name)
    : TComponent(owner, name), tray_(new QSystemTrayIcon) {
  tray_->setIcon(ProgramIcon());
  QObject::connect(
      tray_, &QSystemTrayIcon::activated, tray_,
      [this](QSystemTrayIcon::ActivationReason reason) { Activated(static_cast<int>(reason)); });
  Application->AddTray(this);
}

TTrayIcon::~TTrayIcon() {
  // Unregistered first, so Application no longer reaches this icon while it is being torn down.
  Application->RemoveTray(this);
  tray_->hide();
  delete tray_;
}

bool TTrayIcon::SystemTrayAvailable() {
  if (g_trayForTests >= 0) return g_trayForTests == 1;
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void TTrayIcon::SetTrayAvailableForTests(int available) { g_trayForTests = available; }

bool TTrayIcon::InTray() const { return iconVisible_ && SystemTrayAvailable(); }

void TTrayIcon::SetIconVisible(bool value) {
  iconVisible_ = value;
  tray_->setVisible(value);
}

void TTrayIcon::SetHint(const std::string& hint) {
  hint_ = hint;
  tray_->setToolTip(ToQString(hint));
}

void TTrayIcon::SetIcon(const std::string& source) {
  const QIcon icon = LoadIcon(source);
  // A null icon, from an empty source or a picture that failed to load, falls back to the
  // program's icon.
  tray_->setIcon(icon.isNull() ? ProgramIcon() : icon);
}

void TTrayIcon::SetPopupMenu(TPopupMenu* menu) {
  popupMenu_ = menu;
  // A null menu removes the context menu.
  tray_->setContextMenu(menu ? menu->menu_ : nullptr);
}

void TTrayIcon::SetStartMinimized(bool value) {
  startMinimized_ = value;
  // The setting goes straight to Application: a true value means the main form is not shown at
  // start.
  Application->SetShowMainForm(!value);
}

void TTrayIcon::ShowMainForm() {
  TForm* form = Application->MainForm();
  if (!form) return;
  Application->Restore();
  // Back from the tray as it went there, not measured and placed anew.
  form->ShowInPlace();
  form->BringToFront();
}

void TTrayIcon::HideMainForm() {
  TForm* form = Application->MainForm();
  if (!form) return;
  // This branch is taken only when the icon is visible and the tray exists.
  if (InTray()) {
    form->HideKeepingPlace();
    return;
  }
  // Nowhere to hide to: the window stays reachable, minimised.
  if (!form->Showing()) form->ShowMinimized();
  Application->Minimize();
}

void TTrayIcon::ApplicationMinimized() {
  // Without MinimizeToTray, or without a tray, the minimised form is left as it is.
  if (minimizeToTray_ && InTray())
    if (TForm* form = Application->MainForm()) form->HideKeepingPlace();
}

void TTrayIcon::Activated(int reason) {
  switch (static_cast<QSystemTrayIcon::ActivationReason>(reason)) {
    case QSystemTrayIcon::Trigger:
      if (OnClick) RunGuarded([this] { OnClick(this); });
      break;
    case QSystemTrayIcon::DoubleClick:
      if (OnDblClick) RunGuarded([this] { OnDblClick(this); });
      break;
    // All other reasons are ignored.
    default: break;
  }
}
