// Saves pictures of the shell's small secondary windows into a folder:
// about.png, about-credits.png, splash.png, tips.png, password.png,
// unlock.png and other-toolset.png. Nothing is read or written but the
// pictures.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <string>

#include "platform/vcl/Application.h"
#include "shell/windows/AboutWin.h"
#include "shell/windows/EnterPasswordWin.h"
#include "shell/windows/PasswordWin.h"
#include "shell/windows/PrefWin.h"
#include "shell/windows/SetOtherKVRTwin.h"
#include "shell/windows/StartupWin.h"

namespace {

// Runs 30 rounds of event processing, so pending show, layout and paint events are handled before
// a grab.
void Settle() {
  for (int i = 0; i < 30; ++i) QApplication::processEvents();
}

// The shown top-level window with this title.
bool Save(const std::string& utf8Title, const std::string& file) {
  Settle();
  // Finds the window by its visible title, not through the form object. Only the first visible
  // match is saved. With none, it prints a message and returns false.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QString::fromUtf8(utf8Title.c_str()))
      return w->grab().save(QString::fromLocal8Bit(file.c_str()));
  std::fprintf(stderr, "secwinshot: no window \"%s\"\n", utf8Title.c_str());
  return false;
}

// Hides the form again after the picture, whether or not it was saved.
template <class Form>
bool Shot(Form* form, const std::string& utf8Title, const std::string& file) {
  form->Show();
  const bool saved = Save(utf8Title, file);
  form->Hide();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: secwinshot FOLDER\n");
    return 2;
  }
  // Offscreen only when neither a platform nor DISPLAY is set. With a display, the windows open on
  // screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize(argc, argv);
  // The trailing slash lets each file name be appended directly.
  const std::string folder = std::string(argv[1]) + "/";
  auto* prefWin = new TPrefWin;
  auto* about = new TAboutWin;
  auto* tips = new TStartupWin;
  auto* password = new TPasswordWin;
  auto* unlock = new TEnterPasswordWin;
  auto* other = new TSetOtherKVRTwin;
  // Both password fields get the same text before the picture.
  password->PasswordEdit->SetText("secret");
  password->PasswordReedit->SetText("secret");

  // Each later result is joined with "&& ok" on the right, so every picture is attempted even
  // after a failure.
  bool ok = Shot(about, "О программе", folder + "about.png");
  about->AboutPages->SetActivePage(about->PageAutors);
  // Advances the credits banner 60 steps before the credits picture.
  for (int i = 0; i < 60; ++i) about->Autors->TimerTick();
  ok = Shot(about, "О программе", folder + "about-credits.png") && ok;
  about->AboutPages->SetActivePage(about->PageSplash);
  // As the splash shows it.
  about->SetBorderStyle(TBorderStyle::bsNone);
  // Sizes the form to 395 × 296. The splash control is then moved onto the form itself and the
  // page control hidden. The new caption is the title that Save searches for.
  about->SetBounds(about->Left(), about->Top(), 395, 296);
  about->Splash->SetParent(about);
  about->AboutPages->SetVisible(false);
  about->SetCaption("KVRT SHELL Professional");
  ok = Shot(about, "KVRT SHELL Professional", folder + "splash.png") && ok;
  ok = Shot(tips, "Добро пожаловать в KVRT SHELL PRO!", folder + "tips.png") && ok;
  ok = Shot(password, "Временная блокировка доступа к KVRT SHELL", folder + "password.png") && ok;
  ok = Shot(unlock, "Разблокировка KVRT SHELL", folder + "unlock.png") && ok;
  ok = Shot(other, "Настройка KVRT SHELL для нового дрована", folder + "other-toolset.png") && ok;

  // Deleted in reverse order of creation.
  delete other;
  delete unlock;
  delete password;
  delete tips;
  delete about;
  delete prefWin;
  Application->Finalize();
  return ok ? 0 : 1;
}
